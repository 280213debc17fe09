#include "common/forms.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QTimer>

namespace common {
namespace {

ScopedModalRecorder *g_modalRecorder = nullptr;

QWidget *mainWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<MainForm *>(widget))
            return widget;
    }
    return nullptr;
}

} // namespace

MainForm::MainForm(QWidget *parent)
    : QMainWindow(parent)
{
}

bool MainForm::event(QEvent *event)
{
    if (event->type() == QEvent::Show && !m_shown) {
        m_shown = true;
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
{
}

int SecondaryForm::showModal()
{
    if (!m_placed) {
        placeAtFirstShowing();
        m_placed = true;
    }
    if (!g_modalRecorder)
        return exec();

    g_modalRecorder->m_shown.push_back(objectName());
    setResult(0);
    show();
    if (g_modalRecorder->m_whileShown)
        g_modalRecorder->m_whileShown(*this);
    hide();
    return result();
}

void SecondaryForm::placeAtFirstShowing()
{
    QRect area;
    if (m_placement == Placement::ScreenCenter) {
        area = screen()->availableGeometry();
    } else if (m_placement == Placement::MainFormCenter) {
        if (QWidget *main = mainWindow())
            area = main->frameGeometry();
    }
    if (area.isValid())
        move(area.center() - QPoint(width() / 2, height() / 2));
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
