/*
 * Checks how errors and messages reach the user as boxes. A handler wrapped by common::guarded
 * turns an uncaught conversion error into one error box. showErrorBox adds a full stop only under
 * the rule the tests pin. showMessage boxes take the application title and an owning window. A
 * ScopedBoxRecorder made before the calls collects each box's text, icon, caption and owner. The
 * last two tests instead show real boxes and answer them from timers.
 */
#include "common/application.h"
#include "common/dialogs.h"
#include "common/forms.h"
#include "common/guard.h"
#include "common/numeric_text.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

TEST(HandlerErrors, AnUncaughtErrorReachesTheErrorBoxWithItsFullStop)
{
    // The recorder is made before the button is connected, so the box the guarded handler shows is
    // recorded for the checks below.
    common::ScopedBoxRecorder recorder;
    QPushButton button;
    QString written;
    // guarded wraps the lambda so that an exception leaving it ends as a box. click() then returns
    // normally instead of the exception escaping through it.
    QObject::connect(&button, &QPushButton::clicked, &button, common::guarded([&] {
        written = "before the error";
        // strToInt throws EConvertError on "abc". The rest of the lambda must not run, as the
        // check on written shows.
        common::strToInt("abc");
        written = "never";
    }));
    button.click();

    ASSERT_EQ(recorder.boxes().size(), 1u);
    const common::Box &box = recorder.boxes().front();
    // The conversion error's own text has no full stop (the conversion tests expect it without
    // one); the box text gains it.
    EXPECT_EQ(box.text, "'abc' is not a valid integer value.");
    EXPECT_EQ(box.icon, common::BoxIcon::Error);
    EXPECT_EQ(box.caption, common::applicationTitle());
    // The assignment before the throw stays; the one after it never ran.
    EXPECT_EQ(written, "before the error");
}

// showErrorBox adds a full stop only when the last character sorts after '.'. A text ending in '.'
// or ',' (which sorts before it) keeps its ending, a Cyrillic ending gets one, and an empty text
// stays empty.
TEST(HandlerErrors, FullStopOnlyAfterACharacterSortingAfterIt)
{
    common::ScopedBoxRecorder recorder;
    common::showErrorBox("Ends with a stop.");
    common::showErrorBox("Ends with a comma,");
    common::showErrorBox("Кириллица");
    common::showErrorBox("");
    EXPECT_EQ(recorder.texts(),
              (std::vector<QString>{"Ends with a stop.", "Ends with a comma,", "Кириллица.", ""}));
}

// showMessage shows the text exactly as given, with no full stop added and no icon, under
// applicationTitle().
TEST(MessageBox, OneTextUnderTheApplicationTitle)
{
    common::ScopedBoxRecorder recorder;
    common::showMessage("Нет решений");
    ASSERT_EQ(recorder.boxes().size(), 1u);
    EXPECT_EQ(recorder.boxes()[0].text, "Нет решений");
    EXPECT_EQ(recorder.boxes()[0].icon, common::BoxIcon::None);
    EXPECT_EQ(recorder.boxes()[0].caption, common::applicationTitle());
}

// The owner is whichever modal form is open when the box appears. The boxes before and after the
// modal scope belong to main; the one shown while about is modal belongs to about.
TEST(MessageBox, BelongsToTheModalFormOpenAtThatMomentElseToTheMainWindow)
{
    common::MainForm main;
    common::SecondaryForm about;
    common::ScopedBoxRecorder recorder;
    common::showMessage("before");
    {
        // The lambda runs for the dialog that showModal opens, so the error box is shown while
        // about is the modal form.
        common::ScopedModalRecorder modal([](QDialog &) { common::showErrorBox("while open"); });
        about.showModal();
    }
    common::showMessage("after");
    // Three boxes in call order: before, while open, after.
    ASSERT_EQ(recorder.boxes().size(), 3u);
    EXPECT_EQ(recorder.boxes()[0].owner, &main);
    EXPECT_EQ(recorder.boxes()[1].owner, &about);
    EXPECT_EQ(recorder.boxes()[2].owner, &main);
}

// Right after a box closes no window is active; the next box must still stand over the main window.
TEST(MessageBox, TwoBoxesInARowBothStandCentredOverTheMainWindow)
{
    common::MainForm main;
    // A known geometry lets the box centres be compared with the main window's centre.
    main.setGeometry(20, 30, 400, 300);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    struct Seen {
        QWidget *parent;
        QPoint centre;
    };
    std::vector<Seen> seen;
    // Answers every box as it opens, so that nothing waits for a person.
    QTimer answer;
    // Each tick records every visible message box with its parent and centre, then accepts it,
    // which ends that box's wait.
    QObject::connect(&answer, &QTimer::timeout, [&] {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (auto *box = qobject_cast<QMessageBox *>(window); box && box->isVisible()) {
                seen.push_back({box->parentWidget(), box->geometry().center()});
                box->accept();
            }
        }
    });
    // Ticks every 10 ms. The boxes are modal, so the timer answers them while showMessage is still
    // waiting.
    answer.start(10);
    // Clearing the active window sets up the case where no window can serve as the box's parent.
    QApplication::setActiveWindow(nullptr);
    common::showMessage("Нет решений1");
    // After the first box closes, still no window is active, so the second box must find the main
    // window without one.
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    common::showMessage("Возможно данные введены неверно.");

    ASSERT_EQ(seen.size(), 2u);
    for (const Seen &box : seen) {
        EXPECT_EQ(box.parent, &main);
        // A tolerance of 2 in Manhattan length allows for rounding when centring: an offset of (1,
        // 1) passes, (2, 1) does not.
        EXPECT_LE((box.centre - main.geometry().center()).manhattanLength(), 2);
    }
}

// A box the user minimises must be restored. The single-shot timer runs once showMessage is
// waiting, finds the box as the active modal widget, minimises it, and waits for it to come back
// before accepting it.
TEST(MessageBox, AMinimisedBoxComesStraightBack)
{
    common::MainForm main;
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    bool minimised = false;
    bool broughtBack = false;
    QTimer::singleShot(0, [&] {
        QMessageBox *box = nullptr;
        // qWaitFor polls until the condition holds or its timeout passes. The assignment inside
        // yields the pointer, which converts to the condition.
        if (QTest::qWaitFor([&] { return box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()); })) {
            box->showMinimized();
            // minimised confirms the minimise took effect, so broughtBack cannot pass without the
            // box ever having been minimised.
            minimised = box->isMinimized();
            broughtBack = QTest::qWaitFor([&] { return !box->isMinimized(); });
            box->accept();
        }
    });
    common::showMessage("Нет решений");
    EXPECT_TRUE(minimised);
    EXPECT_TRUE(broughtBack);
}

} // namespace
