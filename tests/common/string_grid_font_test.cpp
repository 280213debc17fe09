#include "common/fonts.h"
#include "common/string_grid.h"

#include <QHeaderView>

#include <gtest/gtest.h>

namespace {

// A form sets its font after its controls are made, or a grid comes to its form inside a
// container made apart: either way the headers show the form's font, as the cells do.
TEST(StringGridFont, HeadersTakeTheFontTheFormGivesLater)
{
    QWidget form;
    auto *container = new QWidget;
    auto *grid = new common::StringGrid(4, 6, container);
    grid->cells().setCell(1, 0, "Св.коэф");
    container->setParent(&form);
    const QFont formFont = common::sansFont(11);
    form.setFont(formFont);

    EXPECT_EQ(grid->font(), formFont);
    for (const QHeaderView *header : {grid->horizontalHeader(), grid->verticalHeader()}) {
        SCOPED_TRACE(header->orientation() == Qt::Horizontal ? "top header" : "left header");
        EXPECT_EQ(header->font(), formFont);
    }
}

} // namespace
