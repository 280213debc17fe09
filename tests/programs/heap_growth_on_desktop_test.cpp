#include "program_windows.h"

#include "support/desktop.h"
#include "support/menu_bar.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QStyleOptionComboBox>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

// Every way a person opens and closes each program's secondary windows, menus and step list, a
// few hundred times over, on a desktop whose window manager activates the windows: the heap stays
// where it was.
namespace {

using namespace programs_test;
using namespace test_support;

// What a person does in one visit, in the main window; run counts the visits, so that a choice
// can go back and forth.
using Job = std::function<void(QMainWindow &main, int run)>;
using Opening = std::function<void(QMainWindow &main)>;
using Closing = std::function<void(QWidget &window)>;

void pressInTurn(const std::vector<Qt::Key> &keys)
{
    for (Qt::Key key : keys)
        press(key);
}

Opening fromMenuBar(const char *item)
{
    return [item](QMainWindow &main) { clickMenuBarItem(main, item); };
}

Opening fromMenu(const char *menu, const char *item)
{
    return [menu, item](QMainWindow &main) {
        clickMenuBarItem(main, menu);
        clickMenuItem(item);
    };
}

Opening byKeys(std::vector<Qt::Key> keys)
{
    return [keys](QMainWindow &) { pressInTurn(keys); };
}

Opening fromButton(const char *name)
{
    return [name](QMainWindow &main) { clickButton(main, name); };
}

Closing byButton(const char *name)
{
    return [name](QWidget &window) { clickButton(window, name); };
}

void byReturn(QWidget &)
{
    press(Qt::Key_Return);
}

void byCloseBox(QWidget &window)
{
    closeByWindowManager(window);
}

// The menu or list has closed and the main window has the keyboard back.
void expectClosed(QMainWindow &main)
{
    EXPECT_TRUE(QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }));
    EXPECT_TRUE(waitUntilActive(main));
}

// A modal window opened, closed, and the main window active again.
Job modal(Opening open, Closing close)
{
    return [open, close](QMainWindow &main, int) {
        visitModalWindow([&] { open(main); }, close);
        EXPECT_TRUE(waitUntilActive(main));
    };
}

// A menu opened by a click on its title, the pointer passing over its items, closed by a click
// beside it.
Job menuByMouse(const char *title)
{
    return [title](QMainWindow &main, int) {
        clickMenuBarItem(main, title);
        pointAtMenuItems();
        clickBesideMenu(main);
        expectClosed(main);
    };
}

// A menu opened by the first keys, worked and closed by the others.
Job menuByKeys(std::vector<Qt::Key> opening, std::vector<Qt::Key> then)
{
    return [opening, then](QMainWindow &main, int) {
        pressInTurn(opening);
        if (openMenu())
            pressInTurn(then);
        expectClosed(main);
    };
}

Job chosenByMouse(const char *menu, const char *item)
{
    return [menu, item](QMainWindow &main, int) {
        fromMenu(menu, item)(main);
        expectClosed(main);
    };
}

// Quimbry's step list, opened by a click on its arrow.
void clickStepListArrow(QMainWindow &main)
{
    auto *steps = main.findChild<QComboBox *>("Shag");
    QStyleOptionComboBox option;
    option.initFrom(steps);
    option.editable = true;
    option.subControls = QStyle::SC_All;
    const QRect arrow = steps->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, steps);
    pointAndClick(steps, arrow.center());
}

void clickStepField(QMainWindow &main)
{
    QWidget *field = main.findChild<QComboBox *>("Shag")->lineEdit();
    pointAndClick(field, field->rect().center());
}

QAbstractItemView *shownStepList(QMainWindow &main)
{
    QAbstractItemView *list = main.findChild<QComboBox *>("Shag")->view();
    EXPECT_TRUE(QTest::qWaitFor([&] { return list->isVisible(); })) << "no list open";
    return list->isVisible() ? list : nullptr;
}

struct Visit {
    std::string name;
    std::function<std::unique_ptr<Program>()> program;
    Job job;
};

void PrintTo(const Visit &visit, std::ostream *out)
{
    *out << visit.name;
}

class OnDesktop : public testing::TestWithParam<Visit> {};

TEST_P(OnDesktop, VisitingAgainAndAgainKeepsNoMemory)
{
    if (!heapGrowthMeasurable())
        GTEST_SKIP() << heapNotMeasurable;
    const std::unique_ptr<Program> program = GetParam().program();
    program->start();
    ASSERT_FALSE(HasFailure());
    QMainWindow &main = program->mainForm();
    int run = 0;
    // After a failure every later run would fail the same way, slowly.
    const double growth = desktopHeapGrowthPerRun([&] {
        if (!HasFailure())
            GetParam().job(main, run++);
    });
    EXPECT_LE(growth, flatDesktopHeapBytesPerRun) << "bytes kept a visit";
}

INSTANTIATE_TEST_SUITE_P(
    EveryWay, OnDesktop,
    testing::Values(
        // Secondary windows, by every way each closes.
        Visit{"VantrelSplashByItsButton", make<Vantrel>, modal(fromMenuBar("О программе"), byButton("BitBtn1"))},
        Visit{"VantrelSplashFromTheKeyboardByReturn", make<Vantrel>,
              modal(byKeys({Qt::Key_F10, Qt::Key_Right, Qt::Key_Return}), byReturn)},
        Visit{"SorvathAboutByOk", make<Sorvath>, modal(fromMenuBar("О программе"), byButton("OKBtn"))},
        Visit{"SorvathAboutByReturn", make<Sorvath>, modal(fromMenuBar("О программе"), byReturn)},
        Visit{"SorvathAboutByCloseBox", make<Sorvath>, modal(fromMenuBar("О программе"), byCloseBox)},
        Visit{"MellorinAboutByCloseBox", make<Mellorin>, modal(fromMenu("Справка", "О программе"), byCloseBox)},
        Visit{"QuimbryAboutByExit", make<Quimbry>, modal(fromButton("About"), byButton("BitBtn1"))},
        Visit{"QuimbryAboutByCloseBox", make<Quimbry>, modal(fromButton("About"), byCloseBox)},
        Visit{"QuimbryChartsByExit", make<Quimbry>, modal(fromButton("BitBtn1"), byButton("BitBtn1"))},
        // Menus, by the mouse and by keys.
        Visit{"VantrelFileMenuByMouse", make<Vantrel>, menuByMouse("Файл")},
        Visit{"VantrelFileMenuByKeys", make<Vantrel>,
              menuByKeys({Qt::Key_F10, Qt::Key_Down}, {Qt::Key_Down, Qt::Key_Escape, Qt::Key_Escape})},
        Visit{"SorvathFileMenuByMouse", make<Sorvath>, menuByMouse("Файл")},
        Visit{"SorvathFileMenuByKeys", make<Sorvath>,
              menuByKeys({Qt::Key_F10, Qt::Key_Down}, {Qt::Key_Down, Qt::Key_Escape, Qt::Key_Escape})},
        Visit{"MellorinFileMenuByMouse", make<Mellorin>, menuByMouse("Файл")},
        Visit{"MellorinHelpMenuByKeys", make<Mellorin>,
              menuByKeys({Qt::Key_F10, Qt::Key_Right, Qt::Key_Down}, {Qt::Key_Escape, Qt::Key_Escape})},
        // Each program's job on its menu.
        Visit{"VantrelCreateChosenByMouse", make<Vantrel>, chosenByMouse("Файл", "Создать")},
        Visit{"SorvathCreateChosenByMouse", make<Sorvath>, chosenByMouse("Файл", "Создать...")},
        Visit{"MellorinSolveChosenByMouse", make<Mellorin>, chosenByMouse("Файл", "Решение")},
        Visit{"MellorinSolveChosenByKeys", make<Mellorin>, menuByKeys({Qt::Key_F10, Qt::Key_Down}, {Qt::Key_Return})},
        // Quimbry's step list: a step picked by the mouse or by keys, back and forth, or none.
        Visit{"QuimbryStepPickedFromTheListByMouse", make<Quimbry>,
              [](QMainWindow &m, int run) {
                  clickStepListArrow(m);
                  QAbstractItemView *list = shownStepList(m);
                  ASSERT_NE(list, nullptr);
                  const QModelIndex step = list->model()->index(run % 2 ? 1 : 2, 0);
                  // The click comes once the item under the pointer is highlighted.
                  QTest::mouseMove(list->viewport(), list->visualRect(step).center());
                  ASSERT_TRUE(QTest::qWaitFor([&] { return list->currentIndex() == step; }));
                  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(step).center());
                  expectClosed(m);
              }},
        Visit{"QuimbryStepPickedFromTheListByKeys", make<Quimbry>,
              [](QMainWindow &m, int run) {
                  clickStepField(m);
                  press(Qt::Key_Down, Qt::AltModifier);
                  ASSERT_NE(shownStepList(m), nullptr);
                  press(run % 2 ? Qt::Key_Up : Qt::Key_Down);
                  press(Qt::Key_Return);
                  expectClosed(m);
              }},
        Visit{"QuimbryStepListClosedByEscape", make<Quimbry>,
              [](QMainWindow &m, int) {
                  clickStepField(m);
                  press(Qt::Key_F4);
                  ASSERT_NE(shownStepList(m), nullptr);
                  press(Qt::Key_Escape);
                  expectClosed(m);
              }}),
    [](const testing::TestParamInfo<Visit> &info) { return info.param.name; });

} // namespace
