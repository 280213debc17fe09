#include "common/forms.h"

#include "common/window_placement.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QScopeGuard>
#include <QScreen>
#include <QTimer>

#include <utility>

namespace common {
namespace {

ScopedModalRecorder *g_modalRecorder = nullptr;
// The innermost form whose modal showing runs, also while a recorder stands in for it.
QPointer<SecondaryForm> g_openForm;

QWidget *mainWindow()
{
    QWidget *hidden = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<MainForm *>(widget)) {
            if (widget->isVisible())
                return widget;
            hidden = widget;
        }
    }
    return hidden;
}

// Brings a modal window back as soon as the window manager minimises it.
class Unminimiser : public QObject {
public:
    explicit Unminimiser(QWidget &window)
        : QObject(&window)
        , m_window(window)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &m_window && event->type() == QEvent::WindowStateChange && m_window.isMinimized())
            QTimer::singleShot(0, this, [this] { bringBack(); }); // not inside the window manager's change
        return QObject::eventFilter(watched, event);
    }

private:
    void bringBack()
    {
        if (!m_window.isVisible() || !m_window.isMinimized())
            return;
        m_window.showNormal();
        m_window.raise();
        m_window.activateWindow();
    }

    QWidget &m_window;
};

// The area a form is centred on, or none.
QRect placementArea(Placement placement, const QWidget *form)
{
    switch (placement) {
    case Placement::ScreenCenter:
        return form->screen()->availableGeometry();
    case Placement::MainFormCenter:
        if (const QWidget *main = mainWindow())
            return main->frameGeometry();
        return {};
    case Placement::AsIs:
        return {};
    }
    return {};
}

} // namespace

void keepUnminimised(QWidget &modalWindow)
{
    new Unminimiser(modalWindow);
}

QWidget *boxOwner()
{
    if (g_openForm)
        return g_openForm;
    return mainWindow();
}

MainForm::MainForm(QWidget *parent)
    : QMainWindow(parent)
    , m_centring(new FrameCentring(this))
{
}

bool MainForm::event(QEvent *event)
{
    if (event->type() == QEvent::Show && !m_shown) {
        m_shown = true;
        // Sent before the window reaches the screen, so it appears in its place.
        if (m_placement == Placement::ScreenCenter)
            m_centring->centreOn(placementArea(m_placement, this));
        // A bare X server has no window manager to activate the first window.
        QTimer::singleShot(0, this, [this] { activateWindow(); });
    } else if (event->type() == QEvent::WindowActivate && !m_activated) {
        m_activated = true;
        // Queued, so that a modal form opened by the handler does not run inside Qt's activation.
        QTimer::singleShot(0, this, &MainForm::firstActivated);
    }
    return QMainWindow::event(event);
}

SecondaryForm::SecondaryForm(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , m_centring(new FrameCentring(this))
{
    keepUnminimised(*this);
}

int SecondaryForm::showModal()
{
    if (!m_placed) {
        placeAtFirstShowing();
        m_placed = true;
    }
    const QPointer<SecondaryForm> enclosing = std::exchange(g_openForm, this);
    const auto closed = qScopeGuard([&] { g_openForm = enclosing; });
    if (!g_modalRecorder) {
        // A bare X server has no window manager to hand the activation back when the form closes.
        const QPointer<QWidget> previous = QApplication::activeWindow();
        const int result = exec();
        if (previous && previous->isVisible())
            previous->activateWindow();
        return result;
    }

    g_modalRecorder->m_shown.push_back(objectName());
    setResult(0);
    show();
    if (g_modalRecorder->m_whileShown)
        g_modalRecorder->m_whileShown(*this);
    hide();
    return result();
}

void SecondaryForm::done(int result)
{
    setResult(result);
    // Hiding ends the modal loop as closing does.
    hide();
    if (result == Accepted)
        emit accepted();
    else if (result == Rejected)
        emit rejected();
    emit finished(result);
}

void SecondaryForm::closeEvent(QCloseEvent *event)
{
    // Ignored, so that the form is only hidden, as by any other way it closes.
    event->ignore();
    if (event->spontaneous() && !(windowFlags() & Qt::WindowCloseButtonHint))
        return;
    reject();
}

void SecondaryForm::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Cancel)) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

void SecondaryForm::placeAtFirstShowing()
{
    if (const QRect area = placementArea(m_placement, this); area.isValid())
        m_centring->centreOn(area);
}

ScopedModalRecorder::ScopedModalRecorder(std::function<void(QDialog &)> whileShown)
    : m_whileShown(std::move(whileShown))
    , m_previous(g_modalRecorder)
{
    g_modalRecorder = this;
}

ScopedModalRecorder::~ScopedModalRecorder()
{
    g_modalRecorder = m_previous;
}

} // namespace common
