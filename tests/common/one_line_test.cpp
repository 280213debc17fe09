/*
 * Checks edit boxes made by common::makeEdit. Text pasted by Ctrl+V, Shift+Insert or the context
 * menu, or dropped by drag and drop, keeps only what comes before its first line break. Typing and
 * undo behave as in a plain QLineEdit. Each paste case runs once per paste way: keystrokes first
 * place the caret or select text, then the text and the caret are both checked.
 */
#include "common/controls.h"
#include "common/one_line.h"
#include "support/typing.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

using test_support::Stroke;

namespace {

// A named way of pasting, so that every paste case is tried through each one.
struct PasteWay {
    const char *name;
    std::function<void(QLineEdit &)> paste; // pastes what the clipboard holds
};

const PasteWay pasteWays[] = {
    {"Ctrl+V", [](QLineEdit &) { test_support::pressKey(Qt::Key_V, Qt::ControlModifier); }},
    {"Shift+Insert", [](QLineEdit &) { test_support::pressKey(Qt::Key_Insert, Qt::ShiftModifier); }},
    {"the context menu", [](QLineEdit &box) {
         // createStandardContextMenu returns a menu the caller owns; unique_ptr deletes it when
         // the lambda returns.
         const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
         const QList<QAction *> actions = menu->actions();
         // The menu is translated: its paste item is found by the text Qt translates.
         const QString pasteText = QLineEdit::tr("&Paste");
         const auto paste = std::find_if(actions.begin(), actions.end(),
                                         [&](const QAction *action) { return action->text().startsWith(pasteText); });
         // An ASSERT inside this void lambda returns from the lambda only. The case then fails
         // without pasting, and the loop goes on.
         ASSERT_NE(paste, actions.end());
         ASSERT_TRUE((*paste)->isEnabled());
         (*paste)->trigger();
     }},
};

// One paste: the text before, the keys that place the caret or select, the clipboard text, and the
// expected text and caret.
struct PasteCase {
    const char *name;
    const char *before;
    std::vector<Stroke> strokes; // place the caret or select
    QString pasted;
    const char *after;
    int caret;
};

// A shown window with one edit box as a form makes it.
class OneLineBox : public testing::Test {
protected:
    // makeEdit places the box at (8, 8), 160 by 21, in window. The window must be active so that
    // key presses from test_support reach the focused box.
    void SetUp() override
    {
        box = common::makeEdit(&window, "Edit1", "", {8, 8, 160, 21});
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        box->setFocus();
    }

    QWidget window;
    QLineEdit *box = nullptr;
};

TEST_F(OneLineBox, APastedTextKeepsWhatComesBeforeItsFirstLineBreak)
{
    // The break that cuts can be LF, CR LF, a lone CR or U+2029. A text starting with a break
    // pastes nothing, so "12" stays with the caret at 0. Pasting over the selected "2" puts "ж" in
    // its place with the caret after it.
    const std::vector<PasteCase> cases = {
        {"a spreadsheet cell over the whole text", "5", {{Qt::Key_A, Qt::ControlModifier}}, "10\n", "10", 2},
        {"a line ended by CR LF at the end", "5", {Qt::Key_End}, "10\r\n", "510", 3},
        {"several lines in the middle", "abc", {Qt::Key_Home, Qt::Key_Right}, "x\ny\nz", "axbc", 2},
        {"a text that starts with a line break", "12", {Qt::Key_Home}, "\n34", "12", 0},
        {"over a part selected", "12345", {Qt::Key_Home, Qt::Key_Right, {Qt::Key_Right, Qt::ShiftModifier}}, "ж\r7",
         "1ж345", 2},
        {"a paragraph separator", "0,", {Qt::Key_End}, u"25\u2029next"_qs, "0,25", 4},
        {"a line without a break", "ab", {Qt::Key_Home}, "xy", "xyab", 2},
    };
    for (const PasteWay &way : pasteWays) {
        for (const PasteCase &c : cases) {
            SCOPED_TRACE(std::string(way.name) + ", " + c.name);
            // Each case starts from its own text, whatever the case before left in the box.
            box->setText(c.before);
            test_support::typeStrokes(c.strokes);
            QApplication::clipboard()->setText(c.pasted);
            way.paste(*box);
            EXPECT_EQ(box->text().toStdString(), c.after);
            EXPECT_EQ(box->cursorPosition(), c.caret);
        }
    }
}

TEST_F(OneLineBox, ADroppedTextKeepsWhatComesBeforeItsFirstLineBreak)
{
    box->setText("5");
    QMimeData dragged;
    dragged.setText("10\nsecond line");
    // The drag comes in over the end of the text and is dropped there.
    const QPoint end(box->width() - 2, box->height() / 2);
    QDragEnterEvent enter(end, Qt::CopyAction, &dragged, Qt::LeftButton, {});
    QApplication::sendEvent(box, &enter);
    QDragMoveEvent move(end, Qt::CopyAction, &dragged, Qt::LeftButton, {});
    QApplication::sendEvent(box, &move);
    // Enter, move and drop are sent in the order a real drag delivers them; the drop is offered as
    // a copy.
    QDropEvent drop(end, Qt::CopyAction, &dragged, Qt::LeftButton, {});
    QApplication::sendEvent(box, &drop);
    EXPECT_EQ(box->text(), "510");
}

TEST_F(OneLineBox, TypingAndUndoWorkAsInAnyBox)
{
    // Backspace at the end removes the '2' of "ж12". One Ctrl+Z brings it back, so undo keeps
    // edits made by separate keys.
    test_support::typeStrokes({"12", Qt::Key_Home, "ж", Qt::Key_End, Qt::Key_Backspace});
    EXPECT_EQ(box->text(), "ж1");
    test_support::pressKey(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box->text(), "ж12");
}

} // namespace
