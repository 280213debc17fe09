/*
 * Tests that arrangements made with the mouse in the sorvath form's tables survive its buttons.
 * These are grid1's column widths and row heights across button1, grid2's widened result columns
 * across a run by button3, and dragged grid2 rows, which the next run puts back in order. The form
 * is shown and exposed in SetUp, because the drags are real mouse events on header viewports. The
 * helpers find the points to press from the header's section geometry, and shownLadder reads grid2
 * in the order the rows are shown.
 */
#include "form_fixture.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>

namespace {

// What a person arranges in the tables by mouse: the sizes of columns and rows, the order of rows.
class SorvathArrangement : public sorvath_test::SorvathForm {
protected:
    void SetUp() override
    {
        form.show();
        // The mouse events need an exposed window. The ASSERT ends the test here if the window
        // never appears.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    // Drags the line after a header's section by offset pixels, as a person widens a column or
    // heightens a row.
    static void dragSectionEnd(QHeaderView *header, int section, int offset)
    {
        const bool horizontal = header->orientation() == Qt::Horizontal;
        // end is the last pixel of the section, on the boundary that a press grabs to resize it.
        const int end = header->sectionViewportPosition(section) + header->sectionSize(section) - 1;
        // Pressing midway across the header's thickness keeps the point inside the header.
        const int across = (horizontal ? header->height() : header->width()) / 2;
        const QPoint from = horizontal ? QPoint(end, across) : QPoint(across, end);
        const QPoint to = from + (horizontal ? QPoint(offset, 0) : QPoint(0, offset));
        QTest::mousePress(header->viewport(), Qt::LeftButton, {}, from);
        QTest::mouseMove(header->viewport(), to);
        QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, to);
    }

    // Drags a row by its header from where it is shown to where another row is shown.
    static void dragRow(QHeaderView *header, int fromVisual, int toVisual)
    {
        // logicalIndex turns a shown position into a section, because after a move the two no
        // longer match.
        auto middle = [header](int visual) {
            const int section = header->logicalIndex(visual);
            return QPoint(header->width() / 2,
                          header->sectionViewportPosition(section) + header->sectionSize(section) / 2);
        };
        const QPoint from = middle(fromVisual);
        const QPoint to = middle(toVisual);
        QTest::mousePress(header->viewport(), Qt::LeftButton, {}, from);
        QTest::mouseMove(header->viewport(), (from + to) / 2);
        QTest::mouseMove(header->viewport(), to);
        QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, to);
    }

    // The capacities down the result table as it shows them.
    std::vector<QString> shownLadder()
    {
        QHeaderView *rows = grid2->verticalHeader();
        std::vector<QString> ladder;
        // Rows are read in visual order, so the result follows what the user sees after a drag.
        for (int visual = 0; visual < rows->count(); ++visual)
            ladder.push_back(cell(grid2, 0, rows->logicalIndex(visual) + 1));
        return ladder;
    }

    static std::vector<int> sectionSizes(QHeaderView *header)
    {
        std::vector<int> sizes;
        for (int section = 0; section < header->count(); ++section)
            sizes.push_back(header->sectionSize(section));
        return sizes;
    }
};

TEST_F(SorvathArrangement, AcceptKeepsTheColumnWidthsAndRowHeightsThatThePersonDragged)
{
    button2->click();
    button1->click();
    QHeaderView *columns = grid1->horizontalHeader();
    QHeaderView *rows = grid1->verticalHeader();
    dragSectionEnd(columns, 0, -100);
    dragSectionEnd(columns, 2, 30);
    // Row 1 grows from the default height of 24 by the 15-pixel drag, to 39.
    dragSectionEnd(rows, 1, 15);
    const std::vector<int> widths = sectionSizes(columns);
    const std::vector<int> heights = sectionSizes(rows);
    ASSERT_EQ(widths, (std::vector<int>{144, 91, 111}));
    ASSERT_EQ(heights, (std::vector<int>{24, 39, 24}));

    button1->click();
    EXPECT_EQ(sectionSizes(columns), widths);
    EXPECT_EQ(sectionSizes(rows), heights);
    EXPECT_EQ(row(grid1, 2), (std::vector<QString>{"2", "тип В", "2", "9"}));

    // A new count keeps them too; the rows it adds come at the default height.
    edit2->setText("5");
    button1->click();
    EXPECT_EQ(sectionSizes(columns), widths);
    // Rows 0 and 1 keep their heights, and the three added rows come at the default of 24.
    EXPECT_EQ(sectionSizes(rows), (std::vector<int>{24, 39, 24, 24, 24}));
    edit2->setText("2");
    button1->click();
    // Shrinking the count to 2 drops the later rows but keeps the first two heights.
    EXPECT_EQ(sectionSizes(rows), (std::vector<int>{24, 39}));
}

TEST_F(SorvathArrangement, ARunKeepsTheResultColumnsThatThePersonWidened)
{
    runSample("5");
    pages->setCurrentIndex(1);
    dragSectionEnd(grid2->horizontalHeader(), 1, 40);
    // Column 1 grows from 100 by the 40-pixel drag, to 140.
    ASSERT_EQ(grid2->horizontalHeader()->sectionSize(1), 140);
    edit1->setText("9");
    button3->click();
    // A run with a new value in edit1 keeps the widened column and the other columns at 100.
    EXPECT_EQ(sectionSizes(grid2->horizontalHeader()), (std::vector<int>{100, 140, 100, 100}));
}

TEST_F(SorvathArrangement, TheNextRunShowsTheLadderInOrderAfterRowsWereDragged)
{
    runSample("5");
    pages->setCurrentIndex(1);
    QHeaderView *rows = grid2->verticalHeader();
    // The spy counts section moves, so an undragged run must emit none.
    QSignalSpy moves(rows, &QHeaderView::sectionMoved);
    button3->click();
    EXPECT_EQ(moves.count(), 0) << "a run after no drag leaves the rows alone";

    const QModelIndex current = grid2->currentIndex();
    const QModelIndexList selected = grid2->selectionModel()->selectedIndexes();
    // Moving the row shown at position 1 to position 4 gives the ladder 0, 2, 3, 1, 4, 5.
    dragRow(rows, 1, 4);
    ASSERT_EQ(shownLadder(), (std::vector<QString>{"0", "2", "3", "1", "4", "5"}));
    EXPECT_EQ(row(grid2, 2), (std::vector<QString>{"1", "4", "1", "0", "0"})) << "a drag moves what is shown";
    EXPECT_EQ(grid2->currentIndex(), current) << "a header selects nothing";
    EXPECT_EQ(grid2->selectionModel()->selectedIndexes(), selected);

    button3->click();
    // The next run shows the ladder in order again.
    EXPECT_EQ(shownLadder(), (std::vector<QString>{"0", "1", "2", "3", "4", "5"}));
    dragRow(rows, 0, 2);
    edit1->setText("7");
    button3->click();
    // After another drag and a new value of 7, the run shows all eight rows, 0 to 7, in order.
    EXPECT_EQ(shownLadder(), (std::vector<QString>{"0", "1", "2", "3", "4", "5", "6", "7"}));
}

} // namespace
