#pragma once

#include "common/forms.h"

class QPlainTextEdit;

namespace mellorin {

class PictureBox;

// The about window: the course, the task and the author beside a picture of the network.
class TForm3 : public common::SecondaryForm {
    Q_OBJECT
public:
    explicit TForm3(QWidget *parent = nullptr);

    QPlainTextEdit *Memo1;
    PictureBox *Image1;
};

} // namespace mellorin
