/*
 * Gives each test a fresh sorvath::TForm1 and finds its edits, buttons, grids, tab widget and pie
 * chart by object name. It also has helpers that copy grid cells and pie slices into plain
 * vectors, so whole tables can be compared at once. The member initialisers run in declaration
 * order. The form is built first, each child lookup runs on it, and the series is read from the
 * chart once the chart is found.
 */
#pragma once

#include "sorvath/pie_chart.h"
#include "sorvath/unit1.h"

#include "common/string_grid.h"

#include <QLineEdit>
#include <QPieSeries>
#include <QPieSlice>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

// Texts in failure messages as text, not as bytes.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

// The main window with its controls found by name, and the few steps a person repeats.
namespace sorvath_test {

using common::StringGrid;

class SorvathForm : public testing::Test {
protected:
    // Uses EXPECT rather than ASSERT because gtest's ASSERT macros only work in functions
    // returning void. A missing child therefore records a failure that names it and yields null.
    template<typename T>
    T *child(const char *name)
    {
        T *found = form.findChild<T *>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Takes the column first, then the row; row 0 and column 0 are the grid's header cells.
    static QString cell(StringGrid *grid, int col, int row) { return grid->gridModel().cellText(col, row); }

    // One text for each model column of the given row, left to right.
    std::vector<QString> row(StringGrid *grid, int rowIndex)
    {
        std::vector<QString> texts;
        for (int col = 0; col < grid->gridModel().gridColCount(); ++col)
            texts.push_back(cell(grid, col, rowIndex));
        return texts;
    }

    std::vector<std::vector<QString>> allCells(StringGrid *grid)
    {
        std::vector<std::vector<QString>> rows;
        for (int r = 0; r < grid->gridModel().gridRowCount(); ++r)
            rows.push_back(row(grid, r));
        return rows;
    }

    // Label and value of each slice, in the order the series holds them.
    std::vector<std::pair<QString, double>> piePoints()
    {
        std::vector<std::pair<QString, double>> points;
        for (QPieSlice *slice : series->slices())
            points.emplace_back(slice->label(), slice->value());
        return points;
    }

    // Writes straight into the cell store, bypassing the cell editor. Column 1 is the name, 2 the
    // weight and 3 the value; column 0 is left for the row number that Accept writes.
    void setType(int row, const char *name, const char *weight, const char *value)
    {
        grid1->cells().setCell(1, row, name);
        grid1->cells().setCell(2, row, weight);
        grid1->cells().setCell(3, row, value);
    }

    // "Тест...", "Принять", "Расчет..." with the given capacity.
    void runSample(const char *capacity)
    {
        // The sample goes in before Accept because Button3 stays disabled until Button1 has been
        // clicked.
        button2->click();
        button1->click();
        edit1->setText(capacity);
        button3->click();
    }

    // Must be declared before the pointers below, whose initialisers search it.
    sorvath::TForm1 form;
    QLineEdit *edit1 = child<QLineEdit>("Edit1");
    QLineEdit *edit2 = child<QLineEdit>("Edit2");
    QPushButton *button1 = child<QPushButton>("Button1");
    QPushButton *button2 = child<QPushButton>("Button2");
    QPushButton *button3 = child<QPushButton>("Button3");
    StringGrid *grid1 = child<StringGrid>("StringGrid1");
    StringGrid *grid2 = child<StringGrid>("StringGrid2");
    StringGrid *grid3 = child<StringGrid>("StringGrid3");
    QTabWidget *pages = child<QTabWidget>("PageControl1");
    sorvath::PieChartView *chart = child<sorvath::PieChartView>("Chart1");
    // Declared after chart, so chart is already set when this is read.
    QPieSeries *series = chart->series();
};

} // namespace sorvath_test
