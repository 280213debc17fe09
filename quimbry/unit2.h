#pragma once

#include "common/forms.h"

namespace quimbry {

// The about form: the course, the work and its authors.
class TForm2 : public common::SecondaryForm {
    Q_OBJECT
public:
    explicit TForm2(QWidget *parent = nullptr);

    void BitBtn1Click();
};

} // namespace quimbry
