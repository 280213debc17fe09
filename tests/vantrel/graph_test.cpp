/*
 * Calls vantrel::drawGraph directly with a cell table, height and scale callbacks, a 1000 by 1000
 * image box, and scroll and caption callbacks. It then reads the recorded canvas ops back as
 * purple constraint polylines, a green objective polyline and the best vertex's TextOut labels,
 * alongside the vertex candidates the search reports. With the origin at pixel (40, 960), one unit
 * of x1 or x2 is as many pixels as the scale. The cases cover two worked tables, rounding, the
 * separator, ties and edge rows, errors that stop the drawing part way, heights up to thirty, far
 * positions and redrawing.
 */
#include "vantrel/graph.h"

#include "common/colors.h"
#include "common/dialogs.h"
#include "common/errors.h"
#include "common/numeric_text.h"
#include "support/separator_scope.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

using common::CanvasOp;
using vantrel::VertexCandidate;

namespace {

using Row = std::array<std::string, 3>; // free term, Xe coefficient, Xi coefficient
using Pixel = std::pair<std::int64_t, std::int64_t>;

const Row kraskyObjective{"0", "-3", "-2"};
// Four constraint rows after the objective, so the five rows fill the fixture's default height of
// 5.
const std::vector<Row> krasky{kraskyObjective, {"6", "1", "2"}, {"8", "2", "1"}, {"1", "-1", "1"}, {"2", "0", "1"}};
const std::vector<Row> variant1{{"0", "-700", "-450"}, {"505", "5", "2"}, {"393", "3", "3"}, {"348", "2", "3"}};
const QString wrongData = QString::fromUtf8("Возможно данные введены неверно.");
// How far from the origin far pixel positions are held, as
// FarPositionsAreHeldAtTwoToTheSixtySecond checks.
constexpr std::int64_t farthest = std::int64_t(1) << 62;

// A polyline as drawn: the point moved to, then the end of each line drawn from it.
struct Polyline {
    Pixel start;
    std::vector<Pixel> points;
};

struct Text {
    Pixel at;
    std::string text;
    bool operator==(const Text &) const = default;
    friend void PrintTo(const Text &text, std::ostream *out) { *out << text.text << " at (" << text.at.first << ", " << text.at.second << ")"; }
};

// The input table, the two edit boxes' texts and a 1000 x 1000 image box, as the main form
// hands them over; the caption starts as an earlier drawing left it.
class GraphTest : public testing::Test {
protected:
    GraphTest() { image.resize(1000, 1000); }

    // Fills columns 1 to 3 from row 1 and sets the height to the row count, so every row given,
    // the objective included, is read.
    void setTable(const std::vector<Row> &rows)
    {
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t c = 0; c < 3; ++c)
                table.setCell(int(c) + 1, int(r) + 1, rows[r][c]);
        height = std::to_string(rows.size());
    }

    // The callbacks read the fields at call time, so a test may change the height or the scale
    // between drawings.
    vantrel::GraphControls controls()
    {
        return {table, [this] { return height; }, [this] { return scale; }, image, [this] { ++scrolls; },
                [this](const std::string &text) { caption = text; }};
    }

    // Passing candidates makes drawGraph append each vertex it tries, accepted or not.
    void draw() { vantrel::drawGraph(controls(), &candidates); }

    // The message of the error that ended the drawing, or "" when it ran to its end.
    std::string drawForError()
    {
        // Only common::Exception becomes a message; any other exception escapes and fails the
        // test.
        try {
            draw();
        } catch (const common::Exception &error) {
            return error.what();
        }
        return {};
    }

    const std::vector<CanvasOp> &ops() { return image.canvas().ops(); }

    // A MoveTo in the colour opens a polyline and one in any other colour closes it, so LineTo ops
    // in the colour after a foreign MoveTo are dropped.
    std::vector<Polyline> lines(const QColor &color)
    {
        std::vector<Polyline> found;
        bool open = false;
        for (const CanvasOp &op : ops()) {
            if (op.kind == CanvasOp::Kind::MoveTo) {
                open = op.pen.color == color;
                if (open)
                    found.push_back({{op.x, op.y}, {}});
            } else if (op.kind == CanvasOp::Kind::LineTo && open && op.pen.color == color) {
                found.back().points.emplace_back(op.x, op.y);
            }
        }
        return found;
    }

    std::vector<Text> texts()
    {
        std::vector<Text> found;
        for (const CanvasOp &op : ops())
            if (op.kind == CanvasOp::Kind::TextOut)
                found.push_back({{op.x, op.y}, op.text.toStdString()});
        return found;
    }

    common::CellStore table{4, 6};
    std::string height = "5";
    std::string scale = "10";
    common::ImageBox image;
    int scrolls = 0;
    std::string caption = "W=earlier";
    std::vector<VertexCandidate> candidates;
    common::ScopedBoxRecorder boxes;
};

struct ExpectedLine {
    Pixel start;
    Pixel end;
    std::size_t points;
};

// An ASSERT here returns only from this helper, so a count mismatch skips the point checks but not
// the caller's later ones; the expected count includes that first LineTo.
void expectLines(const std::vector<Polyline> &drawn, const std::vector<ExpectedLine> &expected)
{
    ASSERT_EQ(drawn.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("line " + std::to_string(i + 1));
        EXPECT_EQ(drawn[i].start, expected[i].start);
        ASSERT_EQ(drawn[i].points.size(), expected[i].points);
        EXPECT_EQ(drawn[i].points.front(), expected[i].start) << "the first line goes to the point moved to";
        EXPECT_EQ(drawn[i].points.back(), expected[i].end);
    }
}

struct ExpectedCandidate {
    std::string x1;
    std::string x2;
    bool accepted;
    std::string value;
};

// Values are compared as floatToStr texts and only for accepted candidates; a rejected one's value
// goes unchecked.
void expectCandidates(const std::vector<VertexCandidate> &tried, const std::vector<ExpectedCandidate> &expected)
{
    ASSERT_EQ(tried.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("candidate " + std::to_string(i + 1));
        EXPECT_EQ(common::floatToStr(tried[i].x1), expected[i].x1);
        EXPECT_EQ(common::floatToStr(tried[i].x2), expected[i].x2);
        EXPECT_EQ(tried[i].accepted, expected[i].accepted);
        if (expected[i].accepted) {
            EXPECT_EQ(common::floatToStr(tried[i].value), expected[i].value);
        }
    }
}

TEST_F(GraphTest, KraskyAtScaleTen)
{
    setTable(krasky);
    draw();

    EXPECT_EQ(scrolls, 1);
    // The first four ops are the axes: a horizontal one ending at (1000, 960) and a black vertical
    // one, 2 wide, ending at (40, 1000), which puts the origin at (40, 960).
    const std::vector<CanvasOp> axes(ops().begin(), ops().begin() + 4);
    EXPECT_EQ(axes[0].kind, CanvasOp::Kind::MoveTo);
    EXPECT_EQ(Pixel(axes[1].x, axes[1].y), Pixel(1000, 960));
    EXPECT_EQ(Pixel(axes[3].x, axes[3].y), Pixel(40, 1000));
    EXPECT_EQ(axes[3].pen.color, common::clBlack);
    EXPECT_EQ(axes[3].pen.width, 2);

    // Each row is sampled at every unit of x1 from −2 while its x2 stays at or above −2, pixel row
    // 980. The first row, x1 + 2x2 = 6, starts at x2 = 4, pixel (20, 920), and stops at x1 = 10,
    // x2 = −2; the third never falls and runs to x1 = 1000, 1003 points.
    expectLines(lines(common::clPurple), {
                                             {{20, 920}, {140, 980}, 13},
                                             {{20, 840}, {90, 980}, 8},
                                             {{20, 970}, {10040, -9050}, 1003},
                                             {{20, 940}, {10040, 940}, 1003},
                                         });
    // Tried in order: the origin, then for each row its x2-axis and x1-axis crossings and its
    // crossing with each later row. The fourth row's Xe is 0, so it has no x1-axis crossing: 1 + 4
    // + 3 + 6 = 14. A value is the free term less the weighted sum: 0 − (−3 × 3.333 − 2 × 1.333) =
    // 12.667.
    expectCandidates(candidates, {
                                     {"0", "0", true, "0"},
                                     {"0", "3", false, ""},
                                     {"6", "0", false, ""},
                                     {"3.33333333333333", "1.33333333333333", true, "12.6666666666667"},
                                     {"1.33333333333333", "2.33333333333333", false, ""},
                                     {"2", "2", true, "10"},
                                     {"0", "8", false, ""},
                                     {"4", "0", true, "12"},
                                     {"2.33333333333333", "3.33333333333333", false, ""},
                                     {"3", "2", false, ""},
                                     {"0", "1", true, "2"},
                                     {"-1", "0", false, ""},
                                     {"1", "2", true, "7"},
                                     {"0", "2", false, ""},
                                 });
    // The labels at 40 + 10 × 3.333 ≈ 73 and 960 − 10 × 1.333 ≈ 947.
    EXPECT_EQ(texts(), (std::vector<Text>{{{73, 970}, "3.33333333333333"}, {{30, 947}, "1.33333333333333"}}));
    // The objective line starts 20 units left of the best vertex, 40 + 10 × (3.333 − 20) ≈ −127,
    // and steps one unit of x1 per point.
    expectLines(lines(common::clGreen), {{{-127, 647}, {203, 1142}, 34}});
    EXPECT_EQ(caption, "W=12.6666666666667");
    EXPECT_TRUE(boxes.boxes().empty());

    EXPECT_EQ(image.picture().pixelColor(30, 925), common::clPurple) << "line y1 at (-1, 3.5)";
    EXPECT_EQ(image.picture().pixelColor(23, 872), common::clGreen) << "objective line at 5 units left";
}

TEST_F(GraphTest, PixelPositionsRoundHalvesToTheEvenNeighbour)
{
    setTable(krasky);
    scale = "1";
    draw();

    const std::vector<Polyline> drawn = lines(common::clPurple);
    ASSERT_FALSE(drawn.empty());
    // The first line drawn is at x1 = -2, so the point at x1 is the (x1 + 2)th.
    const auto at = [&](int x1) { return drawn[0].points.at(std::size_t(x1 + 2)); };
    // At scale one, 960 − 2.5 = 957.5 goes to 958, 959.5 and 960.5 both go to 960, and 961.5 goes
    // to 962.
    EXPECT_EQ(at(1), Pixel(41, 958)) << "x2 = 2.5";
    EXPECT_EQ(at(5), Pixel(45, 960)) << "x2 = 0.5";
    EXPECT_EQ(at(7), Pixel(47, 960)) << "x2 = -0.5";
    EXPECT_EQ(at(9), Pixel(49, 962)) << "x2 = -1.5";
    EXPECT_EQ(caption, "W=12.6666666666667");
}

TEST_F(GraphTest, RealTextsUseTheLocaleSeparator)
{
    // The comma parses "6,0" and also formats the labels and the caption; the scope puts the
    // previous separator back at the test's end.
    const testsupport::SeparatorScope comma(",");
    setTable({{"0", "-3", "-2"}, {"6,0", "1", "2"}, {"8", "2", "1"}});
    draw();
    EXPECT_EQ(texts(), (std::vector<Text>{{{73, 970}, "3,33333333333333"}, {{30, 947}, "1,33333333333333"}}));
    EXPECT_EQ(caption, "W=12,6666666666667");
}

TEST_F(GraphTest, Variant1)
{
    setTable(variant1);
    draw();

    EXPECT_EQ(lines(common::clPurple).size(), 3u);
    // The best vertex is (81, 50): 40 + 810 = 850, 960 − 500 = 460, and W = 700 × 81 + 450 × 50 =
    // 79200.
    EXPECT_EQ(texts(), (std::vector<Text>{{{850, 970}, "81"}, {{30, 460}, "50"}}));
    expectLines(lines(common::clGreen), {{{650, 149}, {970, 647}, 33}});
    EXPECT_EQ(caption, "W=79200");
}

TEST_F(GraphTest, Variant1AtHeightFiveFailsAtTheEmptyRowAfterItsLines)
{
    setTable(variant1);
    height = "5";

    // The fifth row is empty, and its free term fails only after the three constraint lines are
    // drawn, before any vertex search.
    EXPECT_EQ(drawForError(), "'' is not a valid floating point value");
    EXPECT_EQ(lines(common::clPurple).size(), 3u);
    EXPECT_TRUE(candidates.empty()) << "no vertex search";
    EXPECT_TRUE(texts().empty());
    EXPECT_EQ(caption, "W=earlier");
}

// Rows, the best vertex's texts and the caption of drawings that run to their end.
struct DrawingCase {
    const char *name;
    std::vector<Row> rows;
    std::vector<Text> texts;
    std::string caption;
};

TEST_F(GraphTest, BestVertex)
{
    // In the tie, (4, 0) and the crossing (1, 3) both give 4, and only a strictly greater value
    // replaces the best. With the free term −5, the origin scores −5 while (0, 4) scores −5 − 4 =
    // −9.
    const std::vector<DrawingCase> cases{
        {"tie: the vertex found first stays",
         {{"0", "-1", "-1"}, {"4", "1", "1"}, {"3", "0", "1"}},
         {{{80, 970}, "4"}, {{30, 960}, "0"}},
         "W=4"},
        {"a line starting below the margin still bounds the search",
         {kraskyObjective, {"6", "1", "2"}, {"1", "-2", "1"}, {"8", "2", "1"}},
         {{{73, 970}, "3.33333333333333"}, {{30, 947}, "1.33333333333333"}},
         "W=12.6666666666667"},
        {"a negative Xi coefficient bounds x2 from below",
         {{"0", "0", "-1"}, {"2", "1", "-1"}, {"6", "1", "1"}},
         {{{40, 970}, "0"}, {{30, 900}, "6"}},
         "W=6"},
        {"the origin is a candidate with its own value",
         {{"-5", "1", "1"}, {"4", "1", "1"}},
         {{{40, 970}, "0"}, {{30, 960}, "0"}},
         "W=-5"},
        {"no constraint row: the origin alone", {kraskyObjective}, {{{40, 970}, "0"}, {{30, 960}, "0"}}, "W=0"},
    };
    for (const DrawingCase &drawing : cases) {
        SCOPED_TRACE(drawing.name);
        table = common::CellStore(4, 6);
        image.clearPicture();
        setTable(drawing.rows);
        draw();
        EXPECT_EQ(texts(), drawing.texts);
        EXPECT_EQ(caption, drawing.caption);
        EXPECT_EQ(lines(common::clGreen).size(), 1u);
        EXPECT_TRUE(boxes.boxes().empty());
    }
}

TEST_F(GraphTest, ALineStartingBelowTheMarginStopsAllLaterLines)
{
    // The second row starts at x2 = 1 + 2 × (−2) = −3, pixel 990, below the margin, so neither it
    // nor the third row is moved to, yet BestVertex shows that the search still uses both.
    setTable({kraskyObjective, {"6", "1", "2"}, {"1", "-2", "1"}, {"8", "2", "1"}});
    draw();
    expectLines(lines(common::clPurple), {{{20, 920}, {140, 980}, 13}});
}

TEST_F(GraphTest, WithoutAFeasibleVertexNothingIsMarked)
{
    // The row's crossings lie at −1 on each axis and the origin is rejected too, so nothing is
    // accepted and the caption's value is empty.
    setTable({kraskyObjective, {"-1", "1", "1"}});
    draw();

    EXPECT_EQ(lines(common::clPurple).size(), 1u);
    expectCandidates(candidates, {{"0", "0", false, ""}, {"0", "-1", false, ""}, {"-1", "0", false, ""}});
    EXPECT_TRUE(texts().empty());
    EXPECT_TRUE(lines(common::clGreen).empty());
    EXPECT_EQ(caption, "W=");
}

TEST_F(GraphTest, ObjectiveLineSteeperThanOneIsOnlyMovedTo)
{
    // With w2 = 2 the value is 3x1 − 2x2, best 12 at (4, 0); the green line gets its MoveTo but no
    // segment.
    setTable({{"0", "-3", "2"}, {"6", "1", "2"}, {"8", "2", "1"}});
    draw();

    EXPECT_EQ(texts(), (std::vector<Text>{{{80, 970}, "4"}, {{30, 960}, "0"}}));
    const std::vector<Polyline> objective = lines(common::clGreen);
    ASSERT_EQ(objective.size(), 1u);
    EXPECT_TRUE(objective[0].points.empty());
    EXPECT_EQ(caption, "W=12");
}

TEST_F(GraphTest, HorizontalObjectiveLineRunsToThreeThousandUnits)
{
    // With w1 = 0 the best is (0, 3), W = 0 − (−2 × 3) = 6, and the line runs along pixel row 930
    // from x1 = −20, pixel −160, to x1 = 3000, pixel 30040.
    setTable({{"0", "0", "-2"}, {"6", "1", "2"}, {"8", "2", "1"}});
    draw();

    EXPECT_EQ(texts(), (std::vector<Text>{{{40, 970}, "0"}, {{30, 930}, "3"}}));
    expectLines(lines(common::clGreen), {{{-160, 930}, {30040, 930}, 3021}});
    EXPECT_EQ(caption, "W=6");
}

TEST_F(GraphTest, ParallelRowsEndTheDrawingWithTheMessage)
{
    // Both rows have slope −1, so their crossing divides by a zero slope difference; only the
    // origin and the first row's axis crossings were recorded before the message.
    setTable({kraskyObjective, {"4", "1", "1"}, {"6", "1", "1"}});
    draw();

    EXPECT_EQ(lines(common::clPurple).size(), 2u);
    expectCandidates(candidates, {{"0", "0", true, "0"}, {"0", "4", true, "8"}, {"4", "0", true, "12"}});
    EXPECT_EQ(boxes.texts(), std::vector<QString>{wrongData});
    EXPECT_TRUE(texts().empty());
    EXPECT_TRUE(lines(common::clGreen).empty());
    EXPECT_EQ(caption, "W=earlier");
}

TEST_F(GraphTest, ZeroFreeTermEndsTheDrawingBeforeTheSearch)
{
    // The line x2 = x1 runs from (−2, −2), pixel 980, up to x1 = 1000, pixel −9040, and the
    // message comes before any candidate.
    setTable({kraskyObjective, {"0", "1", "-1"}});
    draw();

    expectLines(lines(common::clPurple), {{{20, 980}, {10040, -9040}, 1003}});
    EXPECT_EQ(boxes.texts(), std::vector<QString>{wrongData});
    EXPECT_TRUE(candidates.empty());
    EXPECT_EQ(caption, "W=earlier");
}

// Errors end the drawing where they arise; what was drawn stays and the caption is kept.
struct ErrorCase {
    const char *name;
    std::vector<Row> rows;
    std::string height;
    std::string scale;
    std::string message;
    // Constraint polylines that drew at least one segment.
    std::size_t constraintLines;
    std::size_t texts;
};

TEST_F(GraphTest, ErrorsEndTheDrawingWhereTheyArise)
{
    // At x1 = −2, row {5, 1, 0} gives 7 / 0, a division by zero, and {2, −1, 0} gives (2 − 2) / 0,
    // an invalid operation. 1E4000 / 1E-4000 is 1E8000, past the extended range.
    const std::vector<ErrorCase> cases{
        {"zero Xi coefficient met by the lines", {kraskyObjective, {"6", "1", "2"}, {"5", "1", "0"}}, "3", "10",
         "Floating point division by zero", 1, 0},
        {"zero Xi coefficient, zero first point", {kraskyObjective, {"6", "1", "2"}, {"2", "-1", "0"}}, "3", "10",
         "Invalid floating point operation", 1, 0},
        {"zero w2 on the objective line", {{"0", "-3", "0"}, {"6", "1", "2"}, {"8", "2", "1"}}, "3", "10",
         "Floating point division by zero", 2, 2},
        {"zero w1 and w2 on the objective line", {{"0", "0", "0"}, {"6", "1", "2"}, {"8", "2", "1"}}, "3", "10",
         "Invalid floating point operation", 2, 2},
        {"scale no integer, at the first point", krasky, "5", "1.5", "'1.5' is not a valid integer value", 0, 0},
        {"height no integer, right after the axes", krasky, "abc", "10", "'abc' is not a valid integer value", 0, 0},
        {"height above the table's limit", krasky, "31", "10", "Высота таблицы не может быть больше 30.", 0, 0},
        {"the free term, then the Xi coefficient, of a row the lines never reached",
         {kraskyObjective, {"1", "-2", "1"}, {"6", "x", "y"}}, "3", "10", "'y' is not a valid floating point value",
         0, 0},
        {"overflow of a line point", {kraskyObjective, {"1E4000", "1", "1E-4000"}}, "2", "10",
         "Floating point overflow", 0, 0},
    };
    for (const ErrorCase &error : cases) {
        SCOPED_TRACE(error.name);
        table = common::CellStore(4, 6);
        image.clearPicture();
        caption = "W=earlier";
        setTable(error.rows);
        height = error.height;
        scale = error.scale;
        EXPECT_EQ(drawForError(), error.message);
        // The fourth op ends the vertical axis at y = 1000, so each error came after the axes.
        EXPECT_EQ(ops().size() >= 4 ? ops()[3].y : 0, 1000) << "the axes stay";
        std::size_t drawnLines = 0;
        for (const Polyline &line : lines(common::clPurple))
            drawnLines += line.points.empty() ? 0 : 1;
        EXPECT_EQ(drawnLines, error.constraintLines);
        EXPECT_EQ(texts().size(), error.texts);
        EXPECT_EQ(caption, "W=earlier");
        EXPECT_TRUE(boxes.boxes().empty());
    }
}

TEST_F(GraphTest, EveryHeightUpToThirtyIsDrawn)
{
    struct HeightCase {
        std::string height;
        std::size_t constraintLines;
        std::size_t candidates;
    };
    std::vector<Row> rows{kraskyObjective};
    // Free terms 110 to 390, with Xe −1, 2, −3 and so on, so no two rows share a slope and none is
    // flat, and every crossing is tried.
    for (int i = 1; i <= 29; ++i)
        rows.push_back({std::to_string(100 + 10 * i), std::to_string(i % 2 ? -i : i), "30"});
    // The origin, then two axis crossings per row and one crossing per pair of rows.
    const std::vector<HeightCase> cases{{"-5", 0, 1}, {"0", 0, 1}, {"1", 0, 1}, {"30", 29, 1 + 2 * 29 + 29 * 28 / 2}};
    // Heights −5, 0 and 1 read no constraint row and try only the origin; 30 tries 1 + 58 + 406 =
    // 465.
    for (const HeightCase &heightCase : cases) {
        SCOPED_TRACE("height " + heightCase.height);
        image.clearPicture();
        candidates.clear();
        setTable(rows);
        height = heightCase.height;
        draw();
        EXPECT_EQ(lines(common::clPurple).size(), heightCase.constraintLines);
        EXPECT_EQ(candidates.size(), heightCase.candidates);
        EXPECT_TRUE(boxes.boxes().empty());
    }
    // These are the candidates of the last case, height 30; the search for the best starts from
    // the origin's value.
    long double best = candidates.front().value;
    for (const VertexCandidate &candidate : candidates)
        if (candidate.accepted && candidate.value > best)
            best = candidate.value;
    EXPECT_EQ(caption, "W=" + common::floatToStr(best));
}

TEST_F(GraphTest, FarPositionsAreHeldAtTwoToTheSixtySecond)
{
    // At scale ten the row's points lie about 1E301 pixels off, so the start and the x1 label are
    // held 2^62 from the origin; W = 3 × 1E300 at (1E300, 0).
    setTable({kraskyObjective, {"1E300", "1", "1"}});
    draw();

    const std::vector<Polyline> drawn = lines(common::clPurple);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].start, Pixel(20, 960 - farthest));
    EXPECT_EQ(drawn[0].points.size(), 1003u);
    EXPECT_EQ(texts(), (std::vector<Text>{{{farthest + 40, 970}, "1E300"}, {{30, 960}, "0"}}));
    EXPECT_EQ(caption, "W=3E300");
}

TEST_F(GraphTest, EachDrawingStartsFromAnEmptyPicture)
{
    setTable(krasky);
    draw();
    ASSERT_EQ(image.picture().pixelColor(30, 925), common::clPurple);

    // Height 1 reads only the objective row, so no purple line passes (30, 925) this time.
    height = "1";
    draw();
    EXPECT_EQ(image.picture().pixelColor(30, 925), common::clWhite);
    EXPECT_EQ(scrolls, 2);
    EXPECT_EQ(ops().front().kind, CanvasOp::Kind::MoveTo) << "a new canvas records only this drawing";
    // Four axis ops, two labels, and the objective line's MoveTo and 34 points.
    EXPECT_EQ(ops().size(), 4u + 2u + 1u + 34u);
}

} // namespace
