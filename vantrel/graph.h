#pragma once

#include "common/canvas.h"
#include "common/cell_store.h"
#include "common/image_box.h"

#include <functional>
#include <string>
#include <vector>

namespace vantrel {

// The controls the graphical solution reads and writes, handed over by the main form. Numbers
// are read from their text at each use, so the order of reads decides which bad text is named.
struct GraphControls {
    const common::CellStore &inputTable;                     // StringGrid1
    std::function<std::string()> heightText;                 // Edit3: the table height
    std::function<std::string()> scaleText;                  // Edit1: pixels per unit
    common::ImageBox &image;                                 // Image1, the graph canvas
    std::function<void()> scrollToOrigin;                    // ScrollBox1 to vertical position 1000
    std::function<void(const std::string &)> setValueCaption; // Label6
};

// A point the vertex search tried, in the order tried; value is its objective value when accepted.
struct VertexCandidate {
    long double x1;
    long double x2;
    bool accepted;
    long double value;
};

// The axes of a fresh canvas: a 2-pixel solid pen along pixel row 960 and pixel column 40.
void drawAxes(common::Canvas &canvas);

// The whole drawing of the input table's problem. Conversion and arithmetic errors pass to the
// caller, leaving what was drawn. When given, candidates receives every point the search tried.
void drawGraph(const GraphControls &controls, std::vector<VertexCandidate> *candidates = nullptr);

} // namespace vantrel
