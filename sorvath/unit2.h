#pragma once

#include "common/forms.h"

class QPushButton;

namespace sorvath {

// The about dialog: the program's title, version and author, and the rules for the input data.
class TOKBottomDlg : public common::SecondaryForm {
    Q_OBJECT
public:
    explicit TOKBottomDlg(QWidget *parent = nullptr);

    void OKBtnClick();

private:
    QPushButton *OKBtn;
};

} // namespace sorvath
