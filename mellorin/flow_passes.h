#pragma once

#include "common/cell_store.h"
#include "common/errors.h"

#include <array>
#include <cstdint>

// The flow search on the network S, 1, 2, T: passes that walk from S along the largest remaining
// capacities towards higher nodes and push each walk's bottleneck along it.
namespace mellorin {

// Node numbers, 0-based: the grids hold node k in column k + 1 and row k + 1.
enum Node : int { S = 0, Node1 = 1, Node2 = 2, T = 3 };
constexpr int nodeCount = 4;

// cap[from][to]: the capacity from one node to another.
using CapacityMatrix = std::array<std::array<std::int32_t, nodeCount>, nodeCount>;

struct FlowResult {
    CapacityMatrix cap{};      // the residual capacities after the last pass
    std::uint16_t passes = 0;
    std::int32_t flow = 0;     // the sum of every pass's bottleneck
};

// Raised when a capacity update or the flow total leaves the 32-bit range; nothing is shown then.
class FlowOutOfRange : public common::Exception {
public:
    FlowOutOfRange();
};

// Reads the capacities from a grid's data cells, column by column, each from top to bottom.
// The diagonal is never read and counts as 0. The first cell that holds no integer raises
// EConvertError naming its text.
CapacityMatrix readCapacities(const common::CellStore &grid);

FlowResult runFlowPasses(CapacityMatrix cap);

// Writes the residual capacities into the data cells and "C" with the pass count into the corner.
void writeResidualCapacities(const FlowResult &result, common::CellStore &grid);

} // namespace mellorin
