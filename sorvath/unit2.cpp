/*
 * Builds the about dialog: a fixed-size window centred on the screen, with a lowered bevel frame,
 * a picture, captions at fixed positions and an OK button. The constructor does all the layout.
 * OKBtnClick is reached only through the button's clicked signal, which is routed through
 * common::guarded, and it ends the dialog as accepted.
 */
#include "sorvath/unit2.h"

#include "common/colors.h"
#include "common/controls.h"
#include "common/fonts.h"
#include "common/guard.h"

#include <QLabel>
#include <QPushButton>

namespace sorvath {

TOKBottomDlg::TOKBottomDlg(QWidget *parent)
    : SecondaryForm(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                                | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName("OKBottomDlg");
    setWindowTitle(QString::fromUtf8("О программе"));
    // The size fits the children: the bevel spans x 8 to 305 and y 8 to 169, leaving an 8-pixel
    // margin on the right of the 313-pixel width, and the button sits below it at y 180.
    setFixedSize(313, 214);
    setFont(common::sansFont(11));
    common::setGroundColor(this, common::clBtnFace());
    setPlacement(common::Placement::ScreenCenter);

    common::makeBevel(this, "Bevel1", common::Bevel::Shape::Frame, common::Bevel::Style::Lowered, {8, 8, 297, 161});

    auto *Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setGeometry(16, 16, 65, 57);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setPixmap(QPixmap(":/sorvath/about.png"));

    common::makeLabel(this, "Label1", "Программа оптимальной загрузки", {88, 24});
    common::makeLabel(this, "Label2", "пространства", {88, 40});
    // Shares row y 40 with Label2, so the version stands beside the second half of the title.
    common::makeLabel(this, "Label3", "v:1.00", {168, 40});
    common::makeLabel(this, "Label4", "Авторы: разработчики проекта, 2026", {88, 64});
    common::makeLabel(this, "Label7", "Ошибки могут быть из за неверных данных", {16, 88},
                      common::sansFont(11, common::FontStyle::Bold), common::clWindowText());
    common::makeLabel(this, "Label5", "Целочисленный метод, данные вводить в условных ", {16, 112});
    common::makeLabel(this, "Label6", "единицах не менее 1.", {16, 128});
    common::makeLabel(this, "Label8", "Вес хотя бы одного типа должен равнятся \"1\".", {16, 144});

    // The button's left edge of 119 plus half its width of 75 gives 156.5, the middle of the
    // 313-pixel form.
    OKBtn = common::makeButton(this, "OKBtn", "OK", {119, 180, 75, 25});
    OKBtn->setDefault(true);
    // Gives the button focus within the dialog, so the keyboard reaches it as soon as the dialog
    // is shown.
    OKBtn->setFocus();
    connect(OKBtn, &QPushButton::clicked, this, common::guarded([this] { OKBtnClick(); }));
}

void TOKBottomDlg::OKBtnClick()
{
    done(Accepted);
}

} // namespace sorvath
