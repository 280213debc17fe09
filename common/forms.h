#pragma once

#include <QDialog>
#include <QMainWindow>

#include <functional>
#include <vector>

namespace common {

class FrameCentring;

// Where a form stands at its first showing; later showings keep its last place. A centred form is
// centred as a whole, its frame and title bar included.
enum class Placement { AsIs, ScreenCenter, MainFormCenter };

// The window a message box shown now belongs to and stands centred over: the modal form that is
// open, else the program's main window.
QWidget *boxOwner();

// Window managers may minimise any window, whatever buttons it asked for. A minimised modal window
// would leave the main window taking no input with nothing to show why, and the main window learns
// nothing of a person coming back to it while it is blocked: the modal window comes straight back.
void keepUnminimised(QWidget &modalWindow);

// A program's main window. It raises firstActivated() once per run, when it first becomes the
// active window; returning from a modal form or from another application does not raise it again.
class MainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit MainForm(QWidget *parent = nullptr);

    // Only the screen's centre applies to a main window.
    void setPlacement(Placement placement) { m_placement = placement; }

signals:
    void firstActivated();

protected:
    bool event(QEvent *event) override;

private:
    Placement m_placement = Placement::AsIs;
    FrameCentring *m_centring;
    bool m_shown = false;
    bool m_activated = false;
};

// A form shown modally by a handler of the main form, hidden between showings, never left minimised.
class SecondaryForm : public QDialog {
    Q_OBJECT
public:
    explicit SecondaryForm(QWidget *parent = nullptr, Qt::WindowFlags flags = {});

    void setPlacement(Placement placement) { m_placement = placement; }
    // Shows the form and returns when it closes, with its result.
    int showModal();

    // Ends the showing by hiding the form, whatever closed it: its buttons, its keys or its close
    // box. Closed, it would give up its native window and make a new one at the next showing.
    void done(int result) override;

protected:
    // Some window managers give every window a close command, whatever buttons it asked for: a
    // form without a close box ignores it.
    void closeEvent(QCloseEvent *event) override;
    // Escape cancels, and none of these forms offers to cancel: it leaves the form up.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void placeAtFirstShowing();

    Placement m_placement = Placement::AsIs;
    FrameCentring *m_centring;
    bool m_placed = false;
};

// While one lives, a modal showing shows the form without a modal loop, runs the callback (which
// may look at the form or press its buttons), then hides it, so that no test blocks on it.
class ScopedModalRecorder {
public:
    explicit ScopedModalRecorder(std::function<void(QDialog &)> whileShown = {});
    ~ScopedModalRecorder();
    ScopedModalRecorder(const ScopedModalRecorder &) = delete;
    ScopedModalRecorder &operator=(const ScopedModalRecorder &) = delete;

    // The objectName of each form shown, in order.
    const std::vector<QString> &shown() const { return m_shown; }

private:
    friend class SecondaryForm;
    std::function<void(QDialog &)> m_whileShown;
    std::vector<QString> m_shown;
    ScopedModalRecorder *m_previous;
};

} // namespace common
