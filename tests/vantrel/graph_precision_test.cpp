#include "vantrel/graph.h"

#include "common/numeric_text.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace {

// The vertex search of the drawing for rows with positive Xi coefficients, in a chosen real type:
// the same operations in the same order, so that only the width of the reals differs.
template<typename Real>
struct Search {
    struct Vertex {
        Real x1, x2, value;
    };

    std::array<Real, 3> objective;
    std::vector<std::array<Real, 3>> rows; // free term, Xe coefficient, Xi coefficient
    std::vector<Real> slope, intercept;
    std::optional<Vertex> best;

    void tryVertex(Real x1, Real x2)
    {
        for (std::size_t j = 0; j < rows.size(); ++j)
            if (slope[j] * x1 + intercept[j] < x2 || x2 < 0 || x1 < 0)
                return;
        const Real value = objective[0] - (objective[2] * x2 + objective[1] * x1);
        if (!best || value > best->value)
            best = Vertex{x1, x2, value};
    }

    Vertex run()
    {
        for (const auto &row : rows) {
            slope.push_back(-row[1] / row[2]);
            intercept.push_back(row[0] / row[2]);
        }
        tryVertex(0, 0);
        for (std::size_t r = 0; r < rows.size(); ++r) {
            tryVertex(0, intercept[r]);
            if (slope[r] != 0)
                tryVertex(-intercept[r] / slope[r], 0);
            for (std::size_t j = r + 1; j < rows.size(); ++j) {
                const Real x = (intercept[j] - intercept[r]) / (slope[r] - slope[j]);
                tryVertex(x, slope[r] * x + intercept[r]);
            }
        }
        return *best;
    }
};

template<typename Real>
typename Search<Real>::Vertex kraskyBest()
{
    Search<Real> search{{0, -3, -2}, {{6, 1, 2}, {8, 2, 1}, {1, -1, 1}, {2, 0, 1}}, {}, {}, {}};
    return search.run();
}

// The vertex where "y1" and "y2" meet comes out a unit in the last place off one of its lines in
// 8-byte reals, and only the extended reals keep it on the right side.
TEST(GraphPrecision, EightByteRealsWouldLoseTheKraskyVertex)
{
    const auto narrow = kraskyBest<double>();
    EXPECT_EQ(narrow.value, 12.0);
    EXPECT_EQ(narrow.x1, 4.0);
    EXPECT_EQ(narrow.x2, 0.0);

    const auto extended = kraskyBest<long double>();
    EXPECT_EQ(common::floatToStr(extended.value), "12.6666666666667");
    EXPECT_EQ(common::floatToStr(extended.x1), "3.33333333333333");

    common::CellStore table(4, 6);
    const std::vector<std::array<std::string, 3>> krasky{
        {"0", "-3", "-2"}, {"6", "1", "2"}, {"8", "2", "1"}, {"1", "-1", "1"}, {"2", "0", "1"}};
    for (std::size_t r = 0; r < krasky.size(); ++r)
        for (std::size_t c = 0; c < 3; ++c)
            table.setCell(int(c) + 1, int(r) + 1, krasky[r][c]);
    common::ImageBox image;
    image.resize(1000, 1000);
    std::string caption;
    vantrel::drawGraph({table, [] { return std::string("5"); }, [] { return std::string("10"); }, image, [] {},
                        [&](const std::string &text) { caption = text; }});
    EXPECT_EQ(caption, "W=" + common::floatToStr(extended.value)) << "the drawing keeps the extended reals";
}

} // namespace
