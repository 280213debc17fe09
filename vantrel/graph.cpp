#include "vantrel/graph.h"

#include "vantrel/table_height.h"

#include "common/checked_real.h"
#include "common/colors.h"
#include "common/dialogs.h"
#include "common/errors.h"
#include "common/numeric_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace vantrel {
namespace {

const QString wrongDataMessage = QString::fromUtf8("Возможно данные введены неверно.");

constexpr int freeTermColumn = 1;
constexpr int xeColumn = 2;
constexpr int xiColumn = 3;
constexpr int objectiveRow = 1;
constexpr int firstConstraintRow = 2;

// Pixel column and row of the origin; the constraint lines start at x1 = -2 and end below x2 = -2,
// the objective line runs from 20 units left of the vertex and ends 20 units below it.
constexpr std::int64_t originColumn = 40;
constexpr std::int64_t originRow = 960;
constexpr std::int64_t abscissaTextRow = 970;   // just under the horizontal axis
constexpr std::int64_t ordinateTextColumn = 30; // across the vertical axis
constexpr long double lineMargin = -2;
constexpr long double lineEnd = 1000;
constexpr long double objectiveStart = -20;
constexpr long double objectiveEnd = 3000;
constexpr long double objectiveMargin = -20;

// Every height that passes readTableHeight indexes these, whatever it is when read.
using PerRow = std::array<long double, maxTableHeight + 1>;

// The extended arithmetic reports overflow instead of going on with an infinity; as the inputs
// are finite and divisions are checked, a value that is not finite can only come from an overflow.
long double finite(long double value)
{
    if (!std::isfinite(value))
        throw common::EOverflow();
    return value;
}

long double quotient(long double dividend, long double divisor)
{
    return finite(common::divide(finite(dividend), finite(divisor)));
}

// R(k * coordinate): rounding halves to even. A position beyond 2^62 pixels is held there: far off
// the canvas either way, and near enough that adding the axis offsets cannot overflow.
std::int64_t scaledPixels(std::int32_t scale, long double coordinate)
{
    constexpr long double farthest = 4611686018427387904.0L; // 2^62
    return common::roundHalfEven(std::clamp(scale * coordinate, -farthest, farthest));
}

// One run of the drawing. Cell texts, the height and the scale are read at each use; a cell's
// last conversion is kept with its text and reused only while the text is unchanged, which gives
// the same values and the same first error as converting anew, at a fraction of the cost.
class GraphDrawing {
public:
    GraphDrawing(const GraphControls &controls, std::vector<VertexCandidate> *candidates)
        : m_controls(controls)
        , m_candidates(candidates)
    {
    }

    void run()
    {
        m_controls.image.clearPicture();
        m_controls.scrollToOrigin();
        common::Canvas &canvas = m_controls.image.canvas();
        drawAxes(canvas);
        drawConstraintLines(canvas);
        if (!computeLineCoefficients() || !searchVertices())
            return;
        if (BestFound) {
            writeBestCoordinates(canvas);
            drawObjectiveLine(canvas);
        }
        m_controls.setValueCaption(BestFound ? "W=" + common::floatToStr(BestW) : "W=");
    }

private:
    struct ConvertedCell {
        std::string text;
        long double value = 0;
        bool valid = false;
    };

    int height() const { return readTableHeight(m_controls.heightText()); }

    long double cell(int column, int row)
    {
        const std::string &text = m_controls.inputTable.cell(column, row);
        ConvertedCell &converted = m_cells[std::size_t(row)][std::size_t(column)];
        if (!converted.valid || converted.text != text) {
            converted.valid = false;
            converted.value = common::strToFloat(text);
            converted.text = text;
            converted.valid = true;
        }
        return converted.value;
    }

    struct Pixel {
        std::int64_t column;
        std::int64_t row;
    };

    // The scale is read anew for every pixel position.
    Pixel pixel(long double x1, long double x2) const
    {
        const std::int32_t scale = common::strToInt(m_controls.scaleText());
        return {scaledPixels(scale, x1) + originColumn, originRow - scaledPixels(scale, x2)};
    }

    void moveTo(common::Canvas &canvas, long double x1, long double x2) const
    {
        const Pixel to = pixel(x1, x2);
        canvas.moveTo(to.column, to.row);
    }

    void lineTo(common::Canvas &canvas, long double x1, long double x2) const
    {
        const Pixel to = pixel(x1, x2);
        canvas.lineTo(to.column, to.row);
    }

    // x2 on the line of a constraint row: (b - a1 * x1) / a2, read in column order.
    long double constraintLinePoint(int row, long double x1)
    {
        const long double b = cell(freeTermColumn, row);
        const long double a1 = cell(xeColumn, row);
        const long double a2 = cell(xiColumn, row);
        return quotient(b - finite(a1 * x1), a2);
    }

    // A line starting below the margin ends the drawing of lines for every later row too.
    void drawConstraintLines(common::Canvas &canvas)
    {
        for (int row = firstConstraintRow; row <= height(); ++row) {
            canvas.pen.color = common::clPurple;
            long double x1 = lineMargin;
            const long double start = constraintLinePoint(row, x1);
            if (start < lineMargin)
                return;
            moveTo(canvas, x1, start);
            while (x1 <= lineEnd) {
                const long double x2 = constraintLinePoint(row, x1);
                if (x2 < lineMargin)
                    break;
                lineTo(canvas, x1, x2);
                x1 += 1;
            }
        }
    }

    // False after the message, which ends the drawing.
    bool computeLineCoefficients()
    {
        const int lastRow = height();
        for (int row = firstConstraintRow; row <= lastRow; ++row) {
            if (cell(freeTermColumn, row) == 0 || cell(xiColumn, row) == 0) {
                common::showMessage(wrongDataMessage);
                return false;
            }
            Slope[std::size_t(row)] = quotient(-cell(xeColumn, row), cell(xiColumn, row));
            Intercept[std::size_t(row)] = quotient(cell(freeTermColumn, row), cell(xiColumn, row));
            // With a negative Xi coefficient the row holds x2 at or above its line.
            BoundsFromBelow[std::size_t(row)] = cell(xiColumn, row) < 0;
        }
        return true;
    }

    // False after the message about parallel rows, which ends the drawing.
    bool searchVertices()
    {
        TryVertex(0, 0);
        const int lastRow = height();
        for (int row = firstConstraintRow; row <= lastRow; ++row) {
            const long double slope = Slope[std::size_t(row)];
            const long double intercept = Intercept[std::size_t(row)];
            TryVertex(0, intercept);
            if (slope != 0)
                TryVertex(quotient(-intercept, slope), 0);
            const int lastOther = height();
            for (int other = row + 1; other <= lastOther; ++other) {
                const long double otherSlope = Slope[std::size_t(other)];
                if (otherSlope == slope) {
                    common::showMessage(wrongDataMessage);
                    return false;
                }
                const long double x1 = quotient(Intercept[std::size_t(other)] - intercept, slope - otherSlope);
                TryVertex(x1, finite(finite(slope * x1) + intercept));
            }
        }
        return true;
    }

    void TryVertex(long double x1, long double x2)
    {
        if (!feasible(x1, x2)) {
            record({x1, x2, false, 0});
            return;
        }
        const long double w0 = cell(freeTermColumn, objectiveRow);
        const long double w1 = cell(xeColumn, objectiveRow);
        const long double w2 = cell(xiColumn, objectiveRow);
        const long double w = finite(w0 - finite(finite(w2 * x2) + finite(w1 * x1)));
        record({x1, x2, true, w});
        // Of equal values the vertex found first stays.
        if (!BestFound || w > BestW) {
            BestFound = true;
            BestW = w;
            BestX1 = x1;
            BestX2 = x2;
        }
    }

    // A point on a line or on an axis passes.
    bool feasible(long double x1, long double x2)
    {
        for (int row = firstConstraintRow; row <= height(); ++row) {
            const long double bound = finite(finite(Slope[std::size_t(row)] * x1) + Intercept[std::size_t(row)]);
            const bool outside = BoundsFromBelow[std::size_t(row)] ? bound > x2 : bound < x2;
            if (outside || x2 < 0 || x1 < 0)
                return false;
        }
        return true;
    }

    void record(const VertexCandidate &candidate)
    {
        if (m_candidates)
            m_candidates->push_back(candidate);
    }

    void writeBestCoordinates(common::Canvas &canvas)
    {
        canvas.pen.width = 2;
        canvas.pen.color = common::clGreen;
        canvas.fontColor = common::clWindowText();
        canvas.brushColor = common::clWhite;
        canvas.textOut(pixel(BestX1, 0).column, abscissaTextRow, QString::fromStdString(common::floatToStr(BestX1)));
        canvas.textOut(ordinateTextColumn, pixel(0, BestX2).row, QString::fromStdString(common::floatToStr(BestX2)));
    }

    // The level line of W through the best vertex: (-w1 * x) / w2 above it at x units to its right.
    long double objectiveLinePoint(long double x)
    {
        const long double w1 = cell(xeColumn, objectiveRow);
        const long double w2 = cell(xiColumn, objectiveRow);
        return quotient(-w1 * x, w2);
    }

    void drawObjectiveLine(common::Canvas &canvas)
    {
        long double x = objectiveStart;
        const long double startY = objectiveLinePoint(x);
        moveTo(canvas, finite(BestX1 + x), finite(BestX2 + startY));
        while (x <= objectiveEnd) {
            const long double y = objectiveLinePoint(x);
            if (y < objectiveMargin)
                return;
            lineTo(canvas, finite(BestX1 + x), finite(BestX2 + y));
            x += 1;
        }
    }

    const GraphControls &m_controls;
    std::vector<VertexCandidate> *m_candidates;
    std::array<std::array<ConvertedCell, xiColumn + 1>, maxTableHeight + 1> m_cells{};
    PerRow Slope{};
    PerRow Intercept{};
    std::array<bool, maxTableHeight + 1> BoundsFromBelow{};
    // The best vertex starts as none: the origin is tried like every other candidate.
    bool BestFound = false;
    long double BestW = 0;
    long double BestX1 = 0;
    long double BestX2 = 0;
};

} // namespace

void drawAxes(common::Canvas &canvas)
{
    canvas.pen.width = 2;
    canvas.pen.style = Qt::SolidLine;
    canvas.moveTo(0, 960);
    canvas.lineTo(1000, 960);
    canvas.moveTo(40, 0);
    canvas.lineTo(40, 1000);
}

void drawGraph(const GraphControls &controls, std::vector<VertexCandidate> *candidates)
{
    GraphDrawing(controls, candidates).run();
}

} // namespace vantrel
