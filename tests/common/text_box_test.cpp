/*
 * Runs one set of parameterized GoogleTest checks against three kinds of one-line text box: an
 * edit made by common::makeEdit, the cell editor a StringGrid opens on F2, and the field of an
 * editable QComboBox prepared with common::setUpTextBox. The OneLineBox fixture shows and
 * activates a window, builds the box with the BoxKind's make function and focuses it. The tests
 * then drive the box with simulated keys, clipboard pastes, synthetic drag-and-drop events and
 * context menu choices. They check its text, caret, selection and how many Ctrl+Z steps each
 * action takes.
 */
#include "common/controls.h"
#include "common/text_box.h"
#include "common/string_grid.h"
#include "support/context_menu.h"
#include "support/typing.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using test_support::pressKey;
using test_support::Stroke;
using test_support::typeStrokes;
using test_support::typeText;

namespace {

// Each kind of one-line box the forms have, made and shown in a shown window.
struct BoxKind {
    const char *name;
    // Receives the window, which is already shown and active, and returns the QLineEdit that takes
    // the keys; a null result fails SetUp.
    std::function<QLineEdit *(QWidget &window)> make;
};

const BoxKind boxKinds[] = {
    {"EditBox",
     [](QWidget &window) {
         QLineEdit *edit = common::makeEdit(&window, "Edit1", "", {8, 8, 160, 21});
         edit->show();
         return edit;
     }},
    {"CellEditor",
     [](QWidget &window) {
         auto *grid = new common::StringGrid(3, 3, &window);
         grid->setGeometry(8, 8, 200, 100);
         grid->setOptions(common::GridOption::Editing);
         grid->setDefaultColWidth(90);
         grid->show();
         // Focus and a current cell are set before F2 because the editor opens on the current
         // cell; the box under test is whatever editor shownCellEditor finds after that key.
         grid->setFocus();
         grid->setCurrentIndex(grid->model()->index(0, 0));
         pressKey(Qt::Key_F2);
         return test_support::shownCellEditor(*grid);
     }},
    {"ComboBoxField",
     [](QWidget &window) {
         auto *combo = new QComboBox(&window);
         combo->setGeometry(8, 8, 160, 21);
         combo->setEditable(true);
         common::setUpTextBox(combo->lineEdit());
         // Removing the completer keeps inline completion from adding to the text that the checks
         // compare.
         combo->setCompleter(nullptr);
         combo->show();
         return combo->lineEdit();
     }},
};

class OneLineBox : public testing::TestWithParam<BoxKind> {
protected:
    void SetUp() override
    {
        window.resize(240, 140);
        window.show();
        window.activateWindow();
        // An inactive window would not get the simulated keys; an ASSERT in SetUp stops the test
        // before its body runs.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        // The box is made only after activation, so that the focus calls inside make take effect.
        box = GetParam().make(window);
        ASSERT_NE(box, nullptr);
        box->setFocus();
    }

    void TearDown() override
    {
        // A menu left open, for example by a context-menu paste whose item was not found, would
        // otherwise take the next test's keys.
        if (QMenu *menu = test_support::shownMenu())
            menu->close();
    }

    // A drag of text that comes in over the end of the box's text and is dropped there.
    void dropText(const QString &text)
    {
        QMimeData dragged;
        dragged.setText(text);
        // The point is 2 pixels in from the right edge at half height, so with the 160-pixel edit
        // box it is x 158, past the end of the short test texts, and the drop lands after them.
        const QPoint end(box->width() - 2, box->height() / 2);
        QDragEnterEvent enter(end, Qt::CopyAction, &dragged, Qt::LeftButton, {});
        QApplication::sendEvent(box, &enter);
        QDragMoveEvent move(end, Qt::CopyAction, &dragged, Qt::LeftButton, {});
        QApplication::sendEvent(box, &move);
        // sendEvent delivers each event synchronously and in the order of a real drag (enter,
        // move, drop), so the box has handled the drop before dropText returns.
        QDropEvent drop(end, Qt::CopyAction, &dragged, Qt::LeftButton, {});
        QApplication::sendEvent(box, &drop);
    }

    QWidget window;
    // Owned by window through its parent chain, so the fixture never deletes it.
    QLineEdit *box = nullptr;
};

// Each pastes what the clipboard holds. A middle click pastes only where the platform has a
// mouse selection, which the tests' platform has not.
struct PasteWay {
    const char *name;
    // Takes the box only for the context-menu way, which needs a point to right-click.
    std::function<void(QLineEdit &)> paste;
};

const PasteWay pasteWays[] = {
    {"Ctrl+V", [](QLineEdit &) { pressKey(Qt::Key_V, Qt::ControlModifier); }},
    {"Shift+Insert", [](QLineEdit &) { pressKey(Qt::Key_Insert, Qt::ShiftModifier); }},
    {"the context menu",
     [](QLineEdit &box) {
         test_support::rightClick(&box, box.rect().center());
         // The menu is translated: its paste item is found by the text Qt translates.
         EXPECT_TRUE(test_support::chooseMenuItem(QLineEdit::tr("&Paste")));
     }},
};

struct PasteCase {
    const char *name;
    const char *before;
    std::vector<Stroke> strokes; // place the caret, select or type
    QString pasted;
    const char *after;
    // For example, "abc" with the caret after "a", pasting "x\ny\nz", gives "axbc" with the caret
    // at 2, right after the inserted "x".
    int caret;
    const char *undone; // after Ctrl+Z
};

TEST_P(OneLineBox, APastedTextKeepsWhatComesBeforeItsFirstLineBreakAndIsOneStepOfUndo)
{
    // For example, "over a part selected" sets "12345", moves to position 1 and shift-selects "2";
    // the clipboard "ж\r7" is cut at the CR to "ж", which gives "1ж345" with the caret at 2, and
    // one Ctrl+Z must bring back all of "12345".
    const std::vector<PasteCase> cases = {
        {"a spreadsheet cell over the whole text", "8", {{Qt::Key_A, Qt::ControlModifier}}, "12\n", "12", 2, "8"},
        {"a line ended by CR LF at the end", "5", {Qt::Key_End}, "10\r\n", "510", 3, "5"},
        {"several lines in the middle", "abc", {Qt::Key_Home, Qt::Key_Right}, "x\ny\nz", "axbc", 2, "abc"},
        {"a text that starts with a line break", "12", {Qt::Key_Home}, "\n34", "12", 0, "12"},
        {"over a part selected", "12345", {Qt::Key_Home, Qt::Key_Right, {Qt::Key_Right, Qt::ShiftModifier}}, "ж\r7",
         "1ж345", 2, "12345"},
        {"a paragraph separator", "0,", {Qt::Key_End}, u"25\u2029next"_qs, "0,25", 4, "0,"},
        {"right after typing", "8", {Qt::Key_End, "5"}, "12\nx", "8512", 4, "85"},
        {"a line without a break", "ab", {Qt::Key_Home}, "xy", "xyab", 2, "ab"},
    };
    for (const PasteWay &way : pasteWays) {
        for (const PasteCase &c : cases) {
            SCOPED_TRACE(std::string(way.name) + ", " + c.name);
            // QLineEdit::setText clears the undo history, so each case's single Ctrl+Z can only
            // undo its own strokes and paste, never an earlier case.
            box->setText(c.before);
            test_support::typeStrokes(c.strokes);
            QApplication::clipboard()->setText(c.pasted);
            way.paste(*box);
            EXPECT_EQ(box->text().toStdString(), c.after);
            EXPECT_EQ(box->cursorPosition(), c.caret);
            // A single Ctrl+Z must restore the text from before the paste. In "right after typing"
            // it gives "85", not "8", so the typed "5" stays a separate step.
            pressKey(Qt::Key_Z, Qt::ControlModifier);
            EXPECT_EQ(box->text().toStdString(), c.undone);
        }
    }
}

TEST_P(OneLineBox, TypingAfterAPasteIsAStepOfItsOwn)
{
    QApplication::clipboard()->setText("10\n");
    // "5", then a paste of "10\n" cut to "10", then "7" gives "5107"; the three undos must peel
    // these off one at a time.
    test_support::typeStrokes({"5", {Qt::Key_V, Qt::ControlModifier}, "7"});
    EXPECT_EQ(box->text(), "5107");
    const char *const afterEachUndo[] = {"510", "5", ""};
    for (const char *expected : afterEachUndo) {
        pressKey(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(box->text(), expected);
    }
}

TEST_P(OneLineBox, ADroppedTextKeepsWhatComesBeforeItsFirstLineBreak)
{
    box->setText("5");
    // The drop at the end of "5" keeps only "10", giving "510"; the later drop of "7" checks that
    // a plain drop still works after the undo.
    dropText("10\nsecond line");
    EXPECT_EQ(box->text(), "510");
    pressKey(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box->text(), "5");
    dropText("7");
    EXPECT_EQ(box->text(), "57");
}

// The issue's steps: the drop comes right after typing, at the caret.
TEST_P(OneLineBox, ADropRightAfterTypingIsAStepOfUndoOfItsOwn)
{
    // Ctrl+A then "5" replaces any text; Ctrl+A then "12" replaces the "5"; End puts the caret at
    // 2. The drop gives "1278", "9" gives "12789", and three undos go back through "1278", "12"
    // and "5".
    typeStrokes({{Qt::Key_A, Qt::ControlModifier}, "5", {Qt::Key_A, Qt::ControlModifier}, "12", Qt::Key_End});
    dropText("78");
    EXPECT_EQ(box->text(), "1278");
    typeText("9");
    const char *const afterEachUndo[] = {"1278", "12", "5"};
    for (const char *expected : afterEachUndo) {
        pressKey(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(box->text(), expected);
    }
}

// Every box opens with its whole text selected, which a paste of nothing would erase.
TEST_P(OneLineBox, APasteWithNoTextToPasteChangesNothing)
{
    // Neither clipboard holds any text.
    const struct {
        const char *name;
        std::function<void(QClipboard &)> fill;
    } clipboards[] = {
        {"an empty clipboard", [](QClipboard &clipboard) { clipboard.clear(); }},
        {"a picture alone",
         [](QClipboard &clipboard) {
             QImage picture(4, 4, QImage::Format_RGB32);
             picture.fill(Qt::red);
             clipboard.setImage(picture);
         }},
    };
    for (const auto &clipboard : clipboards) {
        // The clipboard is filled once per kind; it is expected to stay unchanged by the pastes
        // that follow.
        clipboard.fill(*QApplication::clipboard());
        for (const PasteWay &way : pasteWays) {
            SCOPED_TRACE(std::string(clipboard.name) + ", " + way.name);
            box->setText("8");
            // This leaves "85" wholly selected, with the typed "5" as the last undo step.
            typeStrokes({Qt::Key_End, "5", {Qt::Key_A, Qt::ControlModifier}});
            // The context menu cannot paste here, because its paste item is expected to be greyed,
            // so chooseMenuItem returns false and the menu is closed in this place instead of by
            // TearDown.
            if (std::string(way.name) == "the context menu") {
                test_support::rightClick(box, box->rect().center());
                EXPECT_FALSE(test_support::chooseMenuItem(QLineEdit::tr("&Paste"))) << "greyed";
                test_support::shownMenu()->close();
            } else {
                way.paste(*box);
            }
            EXPECT_EQ(box->text(), "85");
            EXPECT_EQ(box->selectedText(), "85");
            // Getting back "8" with one Ctrl+Z shows that the paste attempt added no undo step of
            // its own.
            pressKey(Qt::Key_Z, Qt::ControlModifier);
            EXPECT_EQ(box->text(), "8");
        }
    }
}

// Alt with a letter is for the menus and the buttons: a letter that none of them took types
// nothing. AltGr types the characters of the layout's third level; some platforms report it as
// Ctrl+Alt.
TEST_P(OneLineBox, AKeyPressedWithAltTypesNothingButAltGrStillTypes)
{
    const struct {
        const char *name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        const char *shown;
    } keys[] = {
        {"Alt+F", Qt::Key_F, Qt::AltModifier, "f", "5"},
        {"Alt+Shift+X", Qt::Key_X, Qt::AltModifier | Qt::ShiftModifier, "X", "5"},
        {"Alt with a Cyrillic letter", Qt::Key(0x0416), Qt::AltModifier, "ж", "5"},
        {"Alt with a digit", Qt::Key_7, Qt::AltModifier, "7", "5"},
        {"AltGr", Qt::Key(0x20AC), Qt::GroupSwitchModifier, "€", "5€"},
        {"AltGr as Ctrl+Alt", Qt::Key_At, Qt::ControlModifier | Qt::AltModifier, "@", "5@"},
    };
    for (const auto &key : keys) {
        SCOPED_TRACE(key.name);
        box->setText("5");
        // The caret goes after the "5", so any character that gets typed is appended, as in "5€".
        pressKey(Qt::Key_End);
        QKeyEvent press(QEvent::KeyPress, key.key, key.modifiers, key.text);
        // Sent to the control that test_support::focused() reports instead of straight to the box,
        // so a focus holder other than the box sees the event first.
        QApplication::sendEvent(test_support::focused(), &press);
        EXPECT_EQ(box->text(), key.shown);
    }
}

TEST_P(OneLineBox, TypingAndUndoWorkAsInAnyBox)
{
    // "12", Home and "ж" give "ж12"; End and Backspace give "ж1". One Ctrl+Z brings back "ж12", so
    // the deletion is its own step.
    test_support::typeStrokes({"12", Qt::Key_Home, "ж", Qt::Key_End, Qt::Key_Backspace});
    EXPECT_EQ(box->text(), "ж1");
    pressKey(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box->text(), "ж12");
}

// Each test runs once for each BoxKind, named after its name field, such as
// Boxes/OneLineBox.TypingAfterAPasteIsAStepOfItsOwn/EditBox.
INSTANTIATE_TEST_SUITE_P(Boxes, OneLineBox, testing::ValuesIn(boxKinds),
                         [](const testing::TestParamInfo<BoxKind> &info) { return std::string(info.param.name); });

} // namespace
