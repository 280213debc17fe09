#pragma once

#include "common/canvas.h"

#include <QColor>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace mellorin {

// A control that paints nothing of its own: its paint handler draws on its canvas, which exists
// only while the control paints. The background is left as it is, so what lies below shows
// between the strokes.
class PaintBox : public QWidget {
    Q_OBJECT
public:
    explicit PaintBox(QWidget *parent = nullptr);

    // The brush colour of the canvas; the canvas font is the control's font.
    void setColor(const QColor &color) { m_color = color; }
    void setFontColor(const QColor &color) { m_fontColor = color; }
    void setOnPaint(std::function<void()> handler) { m_onPaint = std::move(handler); }

    // Valid only inside the paint handler.
    common::Canvas &canvas();

    // What the last painting drew, as the canvas recorded it.
    const std::vector<common::CanvasOp> &lastPainting() const { return m_lastPainting; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color;
    QColor m_fontColor;
    std::function<void()> m_onPaint;
    std::unique_ptr<common::Canvas> m_canvas;
    std::vector<common::CanvasOp> m_lastPainting;
};

} // namespace mellorin
