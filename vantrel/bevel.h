#pragma once

#include <QWidget>

namespace vantrel {

// A lowered line along the left edge of its rectangle, dividing what stands on either side.
class LeftLineBevel : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace vantrel
