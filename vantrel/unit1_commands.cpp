#include "vantrel/unit1.h"

#include "common/colors.h"
#include "common/dialogs.h"
#include "common/numeric_text.h"
#include "vantrel/graph.h"
#include "vantrel/simplex.h"
#include "vantrel/table_height.h"
#include "vantrel/unit3.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScrollBar>

#include <array>
#include <span>

namespace vantrel {
namespace {

using SampleRow = std::array<double, 3>; // free term, Xe, Xi

// Maximise 3 Xe + 2 Xi under Xe + 2 Xi <= 6, 2 Xe + Xi <= 8, -Xe + Xi <= 1, Xi <= 2.
constexpr std::array<SampleRow, 5> paintsSample{{{0, -3, -2}, {6, 1, 2}, {8, 2, 1}, {1, -1, 1}, {2, 0, 1}}};
// Maximise 700 Xe + 450 Xi under 5 Xe + 2 Xi <= 505, 3 Xe + 3 Xi <= 393, 2 Xe + 3 Xi <= 348.
constexpr std::array<SampleRow, 4> variant1Sample{{{0, -700, -450}, {505, 5, 2}, {393, 3, 3}, {348, 2, 3}}};

// Column by column from row 1 on, whatever the table's height: lower rows may be hidden.
void writeSample(common::CellStore &table, std::span<const SampleRow> sample)
{
    for (int col = 1; col <= 3; ++col) {
        for (std::size_t r = 0; r < sample.size(); ++r)
            table.setCell(col, int(r) + 1, common::floatToStr(sample[r][std::size_t(col - 1)]));
    }
}

void lock(common::StringGrid *table)
{
    table->setColor(common::clInactiveCaption());
    table->setEnabled(false);
}

// The column headers and "W"; then "y1" to "y" N in rows 2 to N + 1, the last one a row past
// the table, where it stays hidden.
void writeHeaders(common::CellStore &table, const std::string &heightText)
{
    table.setCell(1, 0, "Св.коэф");
    table.setCell(2, 0, "Xe");
    table.setCell(3, 0, "Xi");
    table.setCell(0, 1, "W");
    const int n = readTableHeight(heightText);
    for (int row = 2; row <= n + 1; ++row)
        table.setCell(0, row, "y" + common::intToStr(row - 1));
}

} // namespace

std::string TForm1::heightText() const
{
    return Edit3->text().toStdString();
}

void TForm1::scrollToOrigin()
{
    // The scroll box shows a bar its grown content needs only a moment later, and the bar takes
    // room from the view. Laid out now, the box has the range it keeps, and 1000 is its bottom.
    QEvent layoutNow(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(ScrollBox1, &layoutNow);
    ScrollBox1->verticalScrollBar()->setValue(1000);
}

void TForm1::FormCreat()
{
    m_splash->showModal();
    N2Click();
}

void TForm1::N2Click()
{
    lock(StringGrid1);
    lock(StringGrid2);
    common::setDataColor(ListBox1, common::clInactiveCaption());
    ListBox1->setEnabled(false);

    QImage canvas(1000, 1000, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    Image1->setPicture(canvas);
    scrollToOrigin();
    drawAxes(Image1->canvas());
}

void TForm1::Button4Click()
{
    StringGrid1->cells().setRowCount(readTableHeight(heightText()) + 1);
    StringGrid1->setColor(common::clWhite);
    StringGrid2->setColor(common::clWhite);
    StringGrid2->cells().setRowCount(readTableHeight(heightText()) + 1);
    StringGrid1->setEnabled(true);
    StringGrid2->setEnabled(true);
    writeHeaders(StringGrid1->cells(), heightText());
    writeHeaders(StringGrid2->cells(), heightText());
}

void TForm1::Button2Click()
{
    writeSample(StringGrid1->cells(), paintsSample);
}

void TForm1::Button3Click()
{
    writeSample(StringGrid1->cells(), variant1Sample);
}

void TForm1::Button1Click()
{
    const int n = readTableHeight(heightText());
    for (int col = 0; col <= 3; ++col) {
        for (int row = 0; row <= n; ++row)
            StringGrid2->cells().setCell(col, row, StringGrid1->cells().cell(col, row));
    }
    common::setDataColor(ListBox1, common::clWhite);
    ListBox1->setEnabled(true);

    const SimplexResult result =
        solveSimplex(StringGrid2->cells(), heightText(), ComboBox1->currentText().toStdString());
    for (const std::string &line : result.answerLines)
        ListBox1->addItem(QString::fromStdString(line));
    if (result.outcome != SimplexOutcome::Solved)
        common::showMessage(outcomeMessage(result.outcome));
    DrawGraph();
}

void TForm1::DrawGraph()
{
    drawGraph({
        StringGrid1->cells(),
        [this] { return heightText(); },
        [this] { return Edit1->text().toStdString(); },
        *Image1,
        [this] { scrollToOrigin(); },
        [this](const std::string &caption) {
            Label6->setText(QString::fromStdString(caption));
            Label6->adjustSize();
        },
    });
}

void TForm1::Edit1Change()
{
    // Byte by byte, as unsigned characters, a prefix first: "", "0", "05", "-3" and " 2" sort
    // before "1" and make no scale. std::string compares its characters as unsigned.
    if (Edit1->text().toStdString() < std::string("1"))
        Edit1->setText("1");
    else
        DrawGraph();
}

void TForm1::N1Click()
{
    m_splash->BitBtn1->setText("OK");
    m_splash->showModal();
}

void TForm1::Button5Click()
{
    ListBox1->clear();
}

void TForm1::N4Click()
{
    close();
}

} // namespace vantrel
