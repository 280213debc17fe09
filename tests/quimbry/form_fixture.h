#pragma once

#include "common/numeric_text.h"
#include "common/string_grid.h"
#include "quimbry/bar_series.h"
#include "quimbry/unit1.h"
#include "quimbry/unit2.h"
#include "quimbry/unit3.h"
#include "support/typing.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quimbrytest {

using Texts = std::vector<std::string>;

inline const Texts step1 = {"0.2", "0.4", "0.3", "0.1"};
inline const Texts step3 = {"0.008", "0.076", "0.376", "0.54"};

// The three forms as main() makes them; a test that needs the focus shows the main form.
class QuimbryForms : public testing::Test {
public:
    QuimbryForms()
    {
        form.setSecondaryForms(&about, &charts);
        QObject::connect(&series(), &quimbry::BarSeries::redrawn, [this] { ++redraws; });
    }

    template<typename Widget>
    Widget &find(const char *name)
    {
        auto *widget = form.findChild<Widget *>(name);
        EXPECT_NE(widget, nullptr) << name;
        return *widget;
    }
    quimbry::BarSeries &series() { return find<quimbry::BarSeries>("Series1"); }
    QComboBox &shag() { return find<QComboBox>("Shag"); }
    QScrollBar &shagS() { return find<QScrollBar>("ShagS"); }
    common::StringGrid &grid() { return find<common::StringGrid>("dan"); }
    common::CellStore &dan() { return grid().cells(); }
    void click(const char *button) { find<QPushButton>(button).click(); }

    Texts bars()
    {
        Texts values;
        for (const quimbry::BarSeries::Point &point : series().points())
            values.push_back(common::floatToStr(point.value));
        return values;
    }

    // The user picks an item from the open list.
    void pick(int item)
    {
        shag().showPopup();
        QAbstractItemView *list = shag().view();
        const QModelIndex index = list->model()->index(item, 0);
        list->scrollTo(index);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
    }

    // The user replaces the field's text by typing.
    void type(const QString &text)
    {
        QLineEdit *field = shag().lineEdit();
        field->setFocus();
        field->selectAll();
        if (text.isEmpty())
            QTest::keyClick(field, Qt::Key_Backspace);
        else
            QTest::keyClicks(field, text);
    }

    void scrollTo(QAbstractSlider::SliderAction action) { shagS().triggerAction(action); }

    // The main form on the screen and active, so that keys reach the focused control.
    void showActive()
    {
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    void clickCell(int col, int row)
    {
        common::StringGrid &view = grid();
        const QModelIndex cell = view.model()->index(row - 1, col - 1);
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(cell).center());
    }

    // A click on the cell, the text typed, and Return, as a person enters a number.
    void typeIntoCell(int col, int row, const QString &text)
    {
        clickCell(col, row);
        ASSERT_NE(test_support::focused(), nullptr) << "keys need an active window";
        test_support::typeText(text);
        test_support::pressKey(Qt::Key_Return);
    }

    quimbry::TForm1 form;
    quimbry::TForm2 about{&form};
    quimbry::TForm3 charts{&form};
    int redraws = 0;
};

} // namespace quimbrytest
