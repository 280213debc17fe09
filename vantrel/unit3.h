#pragma once

#include "common/forms.h"
#include "common/image_box.h"

#include <QPushButton>

namespace vantrel {

// The splash form: shown at start-up and by "О программе", closed only by its button.
class TVantrel1 : public common::SecondaryForm {
    Q_OBJECT
public:
    explicit TVantrel1(QWidget *parent = nullptr);

    common::ImageBox *Image1;
    QPushButton *BitBtn1;

    void BitBtn1Click();
};

} // namespace vantrel
