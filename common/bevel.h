#pragma once

#include <QWidget>

namespace common {

// An engraved line or frame that only decorates: it takes no input and lies under its siblings.
class Bevel : public QWidget {
    Q_OBJECT
public:
    enum class Shape { Frame, LeftLine, TopLine };
    enum class Style { Lowered, Raised };

    Bevel(Shape shape, Style style, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Shape m_shape;
    Style m_style;
};

} // namespace common
