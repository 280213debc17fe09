#pragma once

#include <QGroupBox>

namespace quimbry {

// A group box whose caption sits in the top line of its frame, so that controls placed just
// below the caption stay clear of the frame.
class GroupBox : public QGroupBox {
    Q_OBJECT
public:
    GroupBox(const QString &caption, QWidget *parent);

    // The height of the caption band, the frame's top line running through its middle.
    int captionHeight() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace quimbry
