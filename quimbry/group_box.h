#pragma once

#include <QGroupBox>

namespace quimbry {

// A group box whose caption sits in the top line of its frame, so that controls placed just
// below the caption stay clear of the frame. Its contents rectangle is its client area: inside
// the frame's lines and below the caption, so that a layout with no margins of its own fills it.
class GroupBox : public QGroupBox {
    Q_OBJECT
public:
    GroupBox(const QString &caption, QWidget *parent);

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // The height of the caption band, the frame's top line running through its middle.
    int captionHeight() const;
    void fitContentsToFrame();
};

} // namespace quimbry
