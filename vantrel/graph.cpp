#include "vantrel/graph.h"

namespace vantrel {

void drawAxes(common::Canvas &canvas)
{
    canvas.pen.width = 2;
    canvas.pen.style = Qt::SolidLine;
    canvas.moveTo(0, 960);
    canvas.lineTo(1000, 960);
    canvas.moveTo(40, 0);
    canvas.lineTo(40, 1000);
}

void drawGraph(const GraphControls &controls)
{
    controls.image.clearPicture();
    controls.scrollToOrigin();
    drawAxes(controls.image.canvas());
}

} // namespace vantrel
