#include "common/colors.h"
#include "common/string_grid.h"

#include <QHeaderView>

#include <gtest/gtest.h>

using common::StringGrid;

namespace {

TEST(StringGrid, ShowsTheFixedRowAndColumnAsHeaders)
{
    StringGrid grid(4, 3);
    grid.cells().setCell(0, 0, "C1");
    grid.cells().setCell(1, 0, "Xe");
    grid.cells().setCell(0, 1, "W");
    grid.cells().setCell(1, 1, "5");
    const QAbstractItemModel *model = grid.model();
    EXPECT_EQ(model->rowCount(), 2);
    EXPECT_EQ(model->columnCount(), 3);
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), "Xe");
    EXPECT_EQ(model->headerData(0, Qt::Vertical).toString(), "W");
    EXPECT_EQ(model->data(model->index(0, 0)).toString(), "5");
    EXPECT_EQ(grid.gridModel().cellText(0, 0), "C1");
}

TEST(StringGrid, RowsPastTheCountShowOnceTheGridGrows)
{
    StringGrid grid(4, 2);
    grid.cells().setCell(1, 4, "hidden");
    EXPECT_EQ(grid.model()->rowCount(), 1);
    grid.cells().setRowCount(6);
    EXPECT_EQ(grid.model()->data(grid.model()->index(3, 0)).toString(), "hidden");
}

TEST(StringGrid, ASingleRowTurnsTheHeaderRowIntoData)
{
    StringGrid grid(4, 5);
    grid.setOptions(common::GridOption::Editing);
    grid.cells().setCell(1, 0, "Св.коэф");
    grid.cells().setRowCount(1);
    EXPECT_TRUE(grid.horizontalHeader()->isHidden());
    EXPECT_EQ(grid.model()->data(grid.model()->index(0, 0)).toString(), "Св.коэф");
    EXPECT_TRUE(grid.model()->flags(grid.model()->index(0, 0)) & Qt::ItemIsEditable);
    grid.cells().setRowCount(6);
    EXPECT_TRUE(grid.horizontalHeader()->isHidden());
    EXPECT_EQ(grid.model()->rowCount(), 6);
}

TEST(StringGrid, EditsReachTheStoreOnlyWhenEditable)
{
    StringGrid grid(3, 3);
    QAbstractItemModel *model = grid.model();
    EXPECT_FALSE(model->setData(model->index(0, 0), "typed", Qt::EditRole));
    grid.setOptions(common::GridOption::Editing);
    EXPECT_TRUE(model->setData(model->index(0, 0), "typed", Qt::EditRole));
    EXPECT_EQ(grid.cells().cell(1, 1), "typed");
}

TEST(StringGrid, PixelSizesAndColour)
{
    StringGrid grid(4, 6);
    grid.setDefaultColWidth(40);
    grid.setColWidth(1, 90);
    grid.setDefaultRowHeight(24);
    EXPECT_EQ(grid.verticalHeader()->width(), 40);
    EXPECT_EQ(grid.columnWidth(0), 90);
    EXPECT_EQ(grid.columnWidth(1), 40);
    EXPECT_EQ(grid.rowHeight(0), 24);
    grid.setColor(common::clInactiveCaption());
    grid.setEnabled(false);
    EXPECT_EQ(grid.color(), common::clInactiveCaption());
    EXPECT_EQ(grid.palette().color(QPalette::Disabled, QPalette::Base), common::clInactiveCaption());
}

// A model of a million rows is shown without one object per cell.
class MillionRows : public common::GridModel {
public:
    int gridColCount() const override { return 3; }
    int gridRowCount() const override { return 1'000'001; }
    int fixedCols() const override { return 1; }
    int fixedRows() const override { return 1; }
    QString cellText(int col, int row) const override { return QString::number(col * row); }
};

TEST(StringGrid, ShowsAnyGridModel)
{
    MillionRows rows;
    StringGrid grid(&rows);
    grid.resize(300, 200);
    grid.scrollToBottom();
    EXPECT_EQ(grid.model()->rowCount(), 1'000'000);
    EXPECT_EQ(grid.model()->headerData(999'999, Qt::Vertical).toString(), "0");
    EXPECT_EQ(grid.model()->data(grid.model()->index(999'999, 1)).toString(), "2000000");
}

} // namespace
