#pragma once

#include "mellorin/unit1.h"
#include "mellorin/unit3.h"

#include "common/string_grid.h"

#include <QAction>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace mellorintest {

// The program's two windows as main() makes them, the main one shown and through its first
// activation.
class FormFixture : public testing::Test {
protected:
    void SetUp() override
    {
        form.setAboutForm(about);
        form.show();
        ASSERT_TRUE(QTest::qWaitFor([this] { return capacities().cell(0, 0) == "C1"; }));
    }

    template<typename T>
    T *child(const char *name)
    {
        T *found = form.findChild<T *>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    void trigger(const char *action) { child<QAction>(action)->trigger(); }
    common::CellStore &capacities() { return child<common::StringGrid>("StringGrid1")->cells(); }
    common::CellStore &results() { return child<common::StringGrid>("StringGrid2")->cells(); }
    std::string flowText() { return child<QLineEdit>("Edit1")->text().toStdString(); }

    // The 16 data cells, rows from S, 1, 2, T, each row's cells joined by blanks and rows by "; ".
    static std::string dataCells(const common::CellStore &grid)
    {
        std::string text;
        for (int row = 1; row <= 4; ++row) {
            for (int col = 1; col <= 4; ++col)
                text += grid.cell(col, row) + (col < 4 ? "|" : "");
            if (row < 4)
                text += "; ";
        }
        return text;
    }

    mellorin::TForm1 form;
    mellorin::TForm3 about{&form};
};

} // namespace mellorintest
