/*
 * Checks that MainForm raises firstActivated only once and is centred at its first showing. Checks
 * how SecondaryForm is placed, minimised, closed and hands back activation when shown modally
 * through showModal, observed through ScopedModalRecorder callbacks run while the form is up. Also
 * checks that centredClientPlace centres the whole frame.
 */
#include "common/forms.h"
#include "common/window_placement.h"
#include "support/title_bar.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace {

// Equal gaps on opposite sides, but for the odd pixel.
void expectCentred(const QRect &window, const QRect &area)
{
    // The gap on the left against the gap on the right, then the top against the bottom, may
    // differ by one pixel when the spare space is odd.
    EXPECT_LE(std::abs((window.left() - area.left()) - (area.right() - window.right())), 1) << window.x();
    EXPECT_LE(std::abs((window.top() - area.top()) - (area.bottom() - window.bottom())), 1) << window.y();
}

TEST(MainForm, FirstActivationIsRaisedOncePerRun)
{
    common::MainForm form;
    int activations = 0;
    QObject::connect(&form, &common::MainForm::firstActivated, [&] { ++activations; });
    form.show();
    // Waits for the first activation before the window is activated again.
    ASSERT_TRUE(QTest::qWaitFor([&] { return activations == 1; }));
    QWidget other;
    other.show();
    other.activateWindow();
    QTest::qWait(20);
    form.activateWindow();
    QTest::qWait(20);
    // Losing and regaining activation must not raise the signal a second time.
    EXPECT_EQ(activations, 1);
}

TEST(SecondaryForm, CentredAtItsFirstShowingAndKeptWhereItStoodLater)
{
    common::SecondaryForm form;
    form.setObjectName("About");
    form.resize(200, 100);
    form.setPlacement(common::Placement::ScreenCenter);
    QRect firstFrame;
    {
        // The recorder's callback receives each dialog while it is shown, and shown() lists their
        // object names.
        common::ScopedModalRecorder recorder([&](QDialog &shown) { firstFrame = shown.frameGeometry(); });
        form.showModal();
        EXPECT_EQ(recorder.shown(), std::vector<QString>{"About"});
    }
    // The offscreen platform, too, gives a decorated window a frame.
    EXPECT_GT(firstFrame.width(), 200);
    expectCentred(firstFrame, form.screen()->availableGeometry());

    form.move(10, 20);
    // At the second showing the form must stay where it was moved, not be centred again.
    common::ScopedModalRecorder recorder([&](QDialog &shown) { EXPECT_EQ(shown.pos(), QPoint(10, 20)); });
    form.showModal();
    EXPECT_FALSE(form.isVisible());
}

TEST(SecondaryForm, HandsTheActivationBackWhenItCloses)
{
    common::MainForm main;
    main.show();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    common::SecondaryForm form(&main);
    // A zero-delay timer runs only once showModal's event loop is going, so it acts on the shown
    // form.
    QTimer::singleShot(0, &form, [&] {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        form.accept();
    });
    form.showModal();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&main));
}

// Window managers offer minimise on every window; a modal form left minimised would leave the
// main window blocked with nothing to show why.
TEST(SecondaryForm, AMinimisedModalFormComesStraightBack)
{
    common::MainForm main;
    main.show();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    common::SecondaryForm form;
    bool minimised = false;
    bool broughtBack = false;
    QTimer::singleShot(0, &form, [&] {
        // If the form never becomes active, both flags stay false and the checks below fail.
        if (QTest::qWaitForWindowActive(&form)) {
            form.showMinimized();
            minimised = form.isMinimized();
            broughtBack = QTest::qWaitFor([&] { return !form.isMinimized() && form.isActiveWindow(); });
        }
        // Accepting in every case lets showModal return.
        form.accept();
    });
    form.showModal();
    EXPECT_TRUE(minimised);
    EXPECT_TRUE(broughtBack);
}

// The window manager's close command, which some offer whatever buttons a window asked for.
TEST(SecondaryForm, TheWindowManagersCloseClosesOnlyAFormWithACloseBox)
{
    struct Case {
        const char *form;
        Qt::WindowFlags flags;
        bool closes;
    };
    const Case cases[] = {
        {"dialog with a close box", Qt::Dialog, true},
        {"title bar without buttons", Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.form);
        common::SecondaryForm form(nullptr, c.flags);
        common::ScopedModalRecorder recorder([&](QDialog &shown) {
            test_support::closeAsTheWindowManagerDoes(shown);
            // The window manager's close hides the form only when its flags include a close box.
            EXPECT_EQ(shown.isVisible(), !c.closes);
            // A form without a close box must still close when the program calls close itself.
            shown.close();
            EXPECT_FALSE(shown.isVisible()) << "the program itself still closes it";
        });
        form.showModal();
    }
}

// Whatever closes a form, it is only hidden: its native window, which Qt would otherwise destroy
// and make anew at the next showing, stays; the result is the one the way gave.
TEST(SecondaryForm, EveryWayItClosesKeepsItsNativeWindow)
{
    struct Case {
        const char *way;
        std::function<void(QDialog &, QPushButton &ok)> close;
        int result;
    };
    const Case cases[] = {
        {"its OK button", [](QDialog &, QPushButton &ok) { QTest::mouseClick(&ok, Qt::LeftButton); }, QDialog::Accepted},
        {"Return", [](QDialog &, QPushButton &ok) { QTest::keyClick(&ok, Qt::Key_Return); }, QDialog::Accepted},
        {"the program's own close()", [](QDialog &form, QPushButton &) { form.close(); }, QDialog::Rejected},
        {"the close box", [](QDialog &form, QPushButton &) { test_support::closeAsTheWindowManagerDoes(form); },
         QDialog::Rejected},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.way);
        common::SecondaryForm form;
        auto *ok = new QPushButton("OK", &form);
        ok->setDefault(true);
        QObject::connect(ok, &QPushButton::clicked, &form, &QDialog::accept);
        // The native window id is taken before showing and must be the same after closing.
        const WId nativeWindow = form.winId();
        bool closed = false;
        common::ScopedModalRecorder recorder([&](QDialog &shown) {
            c.close(shown, *ok);
            closed = !shown.isVisible();
        });
        // OK and Return accept; both kinds of close reject.
        EXPECT_EQ(form.showModal(), c.result);
        EXPECT_TRUE(closed);
        EXPECT_EQ(form.winId(), nativeWindow);
    }
}

// The title bar lifts the client area by half its height, the side borders balance out.
TEST(CentredClientPlace, CentresTheWholeFrame)
{
    struct Case {
        const char *frame;
        QMargins margins;
        QPoint clientPlace;
    };
    // Worked numbers: with no margins, (1280-623)/2 = 328.5 gives 328 and (1024-386)/2 = 319. With
    // margins of 1, 20, 1 and 1 the frame is 625 by 407, so (1280-625)/2 = 327.5 gives 327, plus
    // the left border makes 328, and (1024-407)/2 = 308.5 gives 308, plus the title bar makes 328.
    // Halves are dropped.
    const QRect screen(0, 0, 1280, 1024);
    const Case cases[] = {
        {"none", {}, {328, 319}},
        {"title bar and thin borders", {1, 20, 1, 1}, {327 + 1, 308 + 20}},
        {"wide borders", {5, 30, 5, 5}, {323 + 5, 301 + 30}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.frame);
        EXPECT_EQ(common::centredClientPlace(screen, {623, 386}, c.margins), c.clientPlace);
    }
}

TEST(MainForm, CentredOnTheScreenWhenFirstShown)
{
    common::MainForm form;
    form.resize(300, 200);
    form.setPlacement(common::Placement::ScreenCenter);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    expectCentred(form.frameGeometry(), form.screen()->availableGeometry());
    // After a move, hiding and showing again must keep the new position rather than centre the
    // form again.
    form.move(5, 6);
    form.hide();
    form.show();
    EXPECT_EQ(form.pos(), QPoint(5, 6));
}

} // namespace
