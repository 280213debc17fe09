/*
 * Builds the splash dialog: frameless, screen-centred and maroon, showing a picture above one
 * button. A click on the button accepts the dialog, which ends the modal show.
 */
#include "vantrel/unit3.h"

#include "common/colors.h"
#include "common/controls.h"
#include "common/fonts.h"
#include "common/guard.h"

namespace vantrel {

TVantrel1::TVantrel1(QWidget *parent)
    : common::SecondaryForm(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , Image1(new common::ImageBox(this))
    , BitBtn1(common::makeButton(this, "BitBtn1", QIcon(":/vantrel/handshake.png"), "Продолжить...",
                                 {8, 360, 457, 25}))
{
    setObjectName("Vantrel1");
    setWindowTitle("Dialog");
    setFixedSize(472, 392);
    setPlacement(common::Placement::ScreenCenter);
    setFont(common::sansFont(11));
    common::setGroundColor(this, common::clMaroon);

    // The picture is a little taller than the image: its lowest rows are cut off.
    Image1->setObjectName("Image1");
    // The picture has the same left edge and width as BitBtn1, and its bottom at 8 + 345 = 353
    // leaves a 7-pixel gap above the button at 360.
    Image1->setGeometry(8, 8, 457, 345);
    Image1->setPicture(QImage(":/vantrel/splash.png"));

    BitBtn1->setIconSize(QSize(16, 16));
    BitBtn1->setDefault(true);
    BitBtn1->setFocus();
    connect(BitBtn1, &QPushButton::clicked, this, common::guarded([this] { BitBtn1Click(); }));
}

// N1Click relabels the button "OK" before it shows the dialog again.
void TVantrel1::BitBtn1Click()
{
    accept();
}

} // namespace vantrel
