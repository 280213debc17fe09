#include "common/colors.h"
#include "common/controls.h"
#include "common/string_grid.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

// A focus mark a person can see: along the line, every pixel stands out clearly from its
// neighbour, as dots do from the ground between them.
bool dottedAlong(const QImage &image, QPoint from, QPoint step, int length)
{
    for (int i = 0; i + 1 < length; ++i) {
        const QPoint here = from + step * i;
        if (std::abs(qGray(image.pixel(here)) - qGray(image.pixel(here + step))) < 100)
            return false;
    }
    return true;
}

// The four edges of rect, each without its corners.
bool dottedAround(const QImage &image, const QRect &rect)
{
    return dottedAlong(image, rect.topLeft() + QPoint(1, 0), {1, 0}, rect.width() - 2) &&
           dottedAlong(image, rect.bottomLeft() + QPoint(1, 0), {1, 0}, rect.width() - 2) &&
           dottedAlong(image, rect.topLeft() + QPoint(0, 1), {0, 1}, rect.height() - 2) &&
           dottedAlong(image, rect.topRight() + QPoint(0, 1), {0, 1}, rect.height() - 2);
}

// Somewhere inside rect a row of dots at least as long as a short caption.
bool dottedRowWithin(const QImage &image, const QRect &rect)
{
    constexpr int captionLength = 20;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x + captionLength <= rect.right(); ++x) {
            if (dottedAlong(image, {x, y}, {1, 0}, captionLength))
                return true;
        }
    }
    return false;
}

void showActive(QWidget &window)
{
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

// On the navy ground of a form the style's own focus outline disappears; the dots inside the face
// do not.
TEST(ClassicStyle, AFocusedButtonShowsDotsInsideItsFaceOnANavyGround)
{
    QWidget form;
    form.resize(200, 100);
    form.setAutoFillBackground(true);
    QPalette navy = form.palette();
    navy.setColor(QPalette::Window, common::clNavy);
    form.setPalette(navy);
    QPushButton *accept = common::makeButton(&form, "Button1", "Принять", {8, 8, 75, 25});
    QPushButton *test = common::makeButton(&form, "Button2", "Тест...", {8, 48, 75, 25});
    showActive(form);
    accept->setFocus();

    const QRect inside = accept->rect().adjusted(3, 3, -3, -3);
    EXPECT_TRUE(dottedAround(accept->grab().toImage(), inside));
    EXPECT_FALSE(dottedAround(test->grab().toImage(), inside));
}

// A page control that has the focus rings the caption of the page in front.
TEST(ClassicStyle, TheFocusedTabShowsDotsAroundItsCaption)
{
    for (const bool focused : {true, false}) {
        SCOPED_TRACE(focused ? "focused" : "not focused");
        QWidget form;
        form.resize(300, 200);
        auto *pages = new QTabWidget(&form);
        pages->setGeometry(0, 0, 300, 150);
        pages->addTab(new QWidget, "Симплексная таблица");
        pages->addTab(new QWidget, "Графическое решение");
        pages->setCurrentIndex(1);
        auto *other = common::makeButton(&form, "Button1", "OK", {0, 160, 75, 25});
        showActive(form);
        (focused ? static_cast<QWidget *>(pages) : other)->setFocus();

        QTabBar *tabs = pages->tabBar();
        const QImage bar = tabs->grab().toImage();
        EXPECT_EQ(dottedRowWithin(bar, tabs->tabRect(1)), focused);
        EXPECT_FALSE(dottedRowWithin(bar, tabs->tabRect(0)));
    }
}

// A grid's focused cell is ringed by dots that stand out from its colour, selected or not; a
// grid without the focus marks none.
TEST(ClassicStyle, TheFocusedCellOfAGridIsRingedByDots)
{
    struct Case {
        const char *name;
        bool gridFocused;
        QItemSelectionModel::SelectionFlags selection;
        bool dotted;
    };
    const Case cases[] = {
        {"selected", true, QItemSelectionModel::ClearAndSelect, true},
        {"not selected", true, QItemSelectionModel::Clear, true},
        {"grid without the focus", false, QItemSelectionModel::ClearAndSelect, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QWidget form;
        form.resize(300, 200);
        auto *grid = new common::StringGrid(4, 4, &form);
        grid->setGeometry(0, 0, 300, 150);
        grid->setOptions(common::GridOption::Editing | common::GridOption::RangeSelect);
        auto *other = common::makeButton(&form, "Button1", "OK", {0, 160, 75, 25});
        showActive(form);
        (c.gridFocused ? static_cast<QWidget *>(grid) : other)->setFocus();
        const QModelIndex cell = grid->model()->index(1, 1);
        grid->selectionModel()->setCurrentIndex(cell, c.selection);

        const QImage view = grid->viewport()->grab().toImage();
        EXPECT_EQ(dottedAround(view, grid->visualRect(cell)), c.dotted);
    }
}

// After Alt or F10 the keyboard drives the menu bar: the item it has reached is highlighted
// before any menu opens, and the highlight follows the arrows; the same key again gives the
// keyboard back.
TEST(ClassicStyle, TheMenuBarItemTheKeysReachedIsHighlighted)
{
    struct Case {
        const char *name;
        Qt::Key menuKey;
        std::vector<Qt::Key> then; // pressed on the menu bar
        int reached;               // none when the bar gave the keyboard back
    };
    constexpr int none = -1;
    const Case cases[] = {
        {"Alt alone", Qt::Key_Alt, {}, 0},
        {"Alt, then Right", Qt::Key_Alt, {Qt::Key_Right}, 1},
        {"Alt, then Right and Left", Qt::Key_Alt, {Qt::Key_Right, Qt::Key_Left}, 0},
        {"F10 alone", Qt::Key_F10, {}, 0},
        {"F10, then Right", Qt::Key_F10, {Qt::Key_Right}, 1},
        {"F10 twice", Qt::Key_F10, {Qt::Key_F10}, none},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QMainWindow window;
        QMenu *file = window.menuBar()->addMenu("&Файл");
        file->addAction("&Создать");
        window.menuBar()->addAction("О программе");
        auto *field = new QWidget;
        field->setFocusPolicy(Qt::StrongFocus);
        window.setCentralWidget(field);
        window.resize(300, 200);
        showActive(window);
        field->setFocus();

        QTest::keyClick(field, c.menuKey);
        for (Qt::Key key : c.then)
            QTest::keyClick(window.menuBar(), key);
        ASSERT_FALSE(file->isVisible());

        const QList<QAction *> items = window.menuBar()->actions();
        ASSERT_EQ(window.menuBar()->activeAction(), c.reached == none ? nullptr : items[c.reached]);
        EXPECT_EQ(field->hasFocus(), c.reached == none);
        const QImage bar = window.menuBar()->grab().toImage();
        const QColor highlight = window.menuBar()->palette().color(QPalette::Active, QPalette::Highlight);
        for (int item = 0; item < items.size(); ++item) {
            SCOPED_TRACE(item);
            // Beside the caption, clear of the item's edges.
            const QRect place = window.menuBar()->actionGeometry(items[item]);
            const QColor shown = bar.pixelColor(place.left() + 2, place.center().y());
            EXPECT_EQ(shown == highlight, item == c.reached) << qPrintable(shown.name());
        }
    }
}

} // namespace
