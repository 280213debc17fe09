#include "common/controls.h"
#include "common/string_grid.h"
#include "common/text_box.h"
#include "support/context_menu.h"
#include "support/focus_away.h"
#include "support/typing.h"

#include <QComboBox>
#include <QMainWindow>
#include <QMenuBar>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>

using common::GridOption;
using common::StringGrid;
using test_support::pressKey;
using test_support::pressKeyOnTop;
using test_support::typeStrokes;
using test_support::typeText;

namespace {

// A main window with a menu and a grid between two boxes, as the forms have them.
class TypingKept : public testing::Test {
protected:
    void SetUp() override
    {
        QMenu *file = window.menuBar()->addMenu("&Файл");
        file->addAction("&Ничего", [] {});
        file->addAction("&Строки", [this] { grid->cells().setRowCount(grid->cells().rowCount() + 1); });
        window.menuBar()->addAction("О программе");
        auto *central = new QWidget;
        auto *layout = new QVBoxLayout(central);
        edit = common::makeEdit(central, "Edit1", "", {});
        grid = new StringGrid(3, 3);
        grid->setObjectName("StringGrid1");
        combo = new QComboBox;
        combo->setEditable(true);
        common::setUpTextBox(combo->lineEdit());
        for (QWidget *control : std::initializer_list<QWidget *>{edit, grid, combo})
            layout->addWidget(control);
        window.setCentralWidget(central);
        window.resize(320, 260);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Puts "12" into a box of that kind and starts typing there: the box that takes the keys.
    QLineEdit *startTyping(const std::string &kind)
    {
        if (kind == "edit box" || kind == "combo box") {
            QLineEdit *box = kind == "edit box" ? edit : combo->lineEdit();
            box->setText("12");
            box->setFocus();
            // A combo box holds the focus for its field.
            holder = QApplication::focusWidget();
            return box;
        }
        grid->setOptions(kind == "always-shown cell editor" ? GridOption::Editing | GridOption::AlwaysShowEditor
                                                             : GridOption::Editing);
        grid->cells().setCell(1, 1, "12");
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(0, 0));
        pressKey(Qt::Key_F2);
        holder = QApplication::focusWidget();
        return test_support::shownCellEditor(*grid);
    }

    void TearDown() override
    {
        while (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
    }

    QMainWindow window;
    QLineEdit *edit = nullptr;
    StringGrid *grid = nullptr;
    QComboBox *combo = nullptr;
    QWidget *holder = nullptr; // the control that has the focus while the box takes the keys
};

// Each kind of box, in a window of its own.
class TypingKeptIn : public TypingKept, public testing::WithParamInterface<std::string> {
protected:
    bool inGrid() const { return GetParam().find("cell") != std::string::npos; }
};

// The text, the caret, the selection and the undo of what is being typed outlast a visit to the
// menu bar or to another window: the keys go on where they left off.
TEST_P(TypingKeptIn, TypingGoesOnWhereItWasAfterTheMenuOrAnotherWindow)
{
    struct Typing {
        const char *name;
        std::vector<test_support::Stroke> strokes; // after "12" with the whole text selected
        const char *typedAfter;
        const char *shown;
        const char *undone; // by as many Ctrl+Z as it takes to reach the text before the typing
    };
    const Typing typings[] = {
        {"at the caret", {Qt::Key_End, "5"}, "7", "1257", "12"},
        {"over a selection", {Qt::Key_Home, {Qt::Key_Right, Qt::ShiftModifier}}, "9", "92", "12"},
    };
    for (const test_support::WayAway &way : test_support::waysAwayAndBack("&Файл")) {
        for (const Typing &typing : typings) {
            SCOPED_TRACE(way.name + ", " + typing.name);
            QLineEdit *box = startTyping(GetParam());
            ASSERT_NE(box, nullptr);
            typeStrokes(typing.strokes);
            const int caret = box->cursorPosition();
            const QString selected = box->selectedText();

            way.go(window);
            ASSERT_EQ(test_support::focused(), holder);
            EXPECT_EQ(box->cursorPosition(), caret);
            EXPECT_EQ(box->selectedText(), selected);

            typeText(typing.typedAfter);
            EXPECT_EQ(box->text(), typing.shown);
            pressKey(Qt::Key_Z, Qt::ControlModifier);
            if (box->text() != typing.undone)
                pressKey(Qt::Key_Z, Qt::ControlModifier);
            EXPECT_EQ(box->text(), typing.undone);
            pressKey(Qt::Key_Escape);
        }
    }
}

// A command chosen by the keyboard runs with the keyboard given back: to the box where the command
// leaves it open, else to its grid.
TEST_P(TypingKeptIn, AfterAMenuCommandTheKeysGoBackToTheBoxOrItsGrid)
{
    struct Case {
        const char *command;
        std::vector<Qt::Key> keys; // from the menu bar
        bool closesCellEditors;
    };
    const Case cases[] = {
        {"one that changes nothing", {Qt::Key_Down, Qt::Key_Return}, false},
        {"one that adds a row to the grid", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.command);
        QLineEdit *box = startTyping(GetParam());
        ASSERT_NE(box, nullptr);
        typeStrokes({Qt::Key_End, "5"});
        pressKeyOnTop(Qt::Key_F10);
        test_support::pressKeysOnTop(c.keys);
        ASSERT_EQ(QApplication::activePopupWidget(), nullptr);

        if (inGrid() && c.closesCellEditors) {
            EXPECT_TRUE(grid->isAncestorOf(test_support::focused()) || test_support::focused() == grid);
            EXPECT_EQ(grid->cells().cell(1, 1), "125");
            continue;
        }
        ASSERT_EQ(test_support::focused(), holder);
        typeText("7");
        EXPECT_EQ(box->text(), "1257");
        pressKey(Qt::Key_Escape);
    }
}

// The keyboard delivers a letter with its text, which an access key takes before any box sees it.
TEST_P(TypingKeptIn, AnAccessLetterOpensItsMenuAndTypesNothing)
{
    QLineEdit *box = startTyping(GetParam());
    typeStrokes({Qt::Key_End, "5"});
    QTest::sendKeyEvent(QTest::Click, holder, Qt::Key(u'Ф'), "ф", Qt::AltModifier);
    ASSERT_NE(test_support::shownMenu(), nullptr);
    EXPECT_EQ(test_support::shownMenu()->title(), "&Файл");
    EXPECT_EQ(box->text(), "125");
}

INSTANTIATE_TEST_SUITE_P(Boxes, TypingKeptIn,
                         testing::Values("cell editor", "always-shown cell editor", "edit box", "combo box"),
                         [](const testing::TestParamInfo<std::string> &info) {
                             std::string name;
                             for (const char ch : info.param)
                                 if (std::isalpha(static_cast<unsigned char>(ch)))
                                     name += ch;
                             return name;
                         });

// Between edits the grid takes a typed letter as the start of the cell's new text, but not one
// typed with Alt.
TEST_F(TypingKept, AGridTakesNoLetterTypedWithAlt)
{
    grid->setOptions(GridOption::Editing);
    grid->cells().setCell(1, 1, "12");
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, 0));
    QTest::sendKeyEvent(QTest::Click, grid, Qt::Key_F, "f", Qt::AltModifier);
    EXPECT_EQ(test_support::shownCellEditor(*grid), nullptr);
    EXPECT_EQ(grid->cells().cell(1, 1), "12");
}

// The menu bar has the keyboard, and a click takes it to another control: the cell's edit ends
// there, with the text typed, as it would have on a click straight from the editor.
TEST_F(TypingKept, AnEditLeftForTheMenuBarEndsWhereTheKeyboardGoesElsewhere)
{
    for (const char *kind : {"cell editor", "always-shown cell editor"}) {
        SCOPED_TRACE(kind);
        startTyping(kind);
        typeStrokes({Qt::Key_End, "5"});
        pressKeyOnTop(Qt::Key_Alt);
        QTest::mouseClick(edit, Qt::LeftButton);
        EXPECT_EQ(test_support::focused(), edit);
        EXPECT_EQ(test_support::shownCellEditor(*grid), nullptr);
        EXPECT_EQ(grid->cells().cell(1, 1), "125");
    }
}

// The program ends while a cell is being typed: the editor's focus goes as the grid goes.
TEST(TypingKeptTillTheEnd, AWindowClosedWhileACellIsBeingTypedGoesCleanly)
{
    auto window = std::make_unique<QWidget>();
    auto *grid = new StringGrid(3, 3, window.get());
    grid->setOptions(GridOption::Editing);
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    grid->setFocus();
    typeText("5");
    ASSERT_NE(test_support::shownCellEditor(*grid), nullptr);
    window.reset();
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
}

} // namespace
