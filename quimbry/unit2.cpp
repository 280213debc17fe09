/*
 * Builds the fixed-size about dialog: a picture at the top left, lines of text in several sizes
 * and styles, and a close button. Every widget is placed by absolute geometry with no layout, and
 * the window cannot be resized.
 */
#include "quimbry/unit2.h"

#include "common/colors.h"
#include "common/controls.h"
#include "common/fonts.h"
#include "common/guard.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace quimbry {
namespace {

// A label of a fixed width, its text centred in it; with no height given, it keeps its text's.
QLabel *makeCentredLabel(QWidget *parent, const char *name, const QString &text, const QRect &place, const QFont &font)
{
    // makeLabel gets only the corner. The width from place is applied afterwards, so the text is
    // centred across it, for example 254 pixels for Label6.
    QLabel *label = common::makeLabel(parent, name, text, place.topLeft(), font);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->resize(place.width(), place.height() > 0 ? place.height() : label->height());
    return label;
}

} // namespace

TForm2::TForm2(QWidget *parent)
    : SecondaryForm(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                                | Qt::WindowCloseButtonHint)
{
    setObjectName("Form2");
    setWindowTitle("About");
    setWindowIcon(QIcon(":/quimbry/images/target.png"));
    setFixedSize(306, 246);
    setPlacement(common::Placement::ScreenCenter);
    setFont(common::sansFont(11));
    common::setGroundColor(this, common::clBtnFace());

    auto *image = new QLabel(this);
    image->setObjectName("Image1");
    image->setGeometry(8, 16, 65, 57);
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The same image also serves as the window icon.
    image->setPixmap(QPixmap(":/quimbry/images/target.png"));

    using common::FontStyle;
    common::makeLabel(this, "Label2", "Иследование операций", {112, 16}, common::sansFont(13));
    common::makeLabel(this, "Label1", "Лабораторная работа №6", {104, 40}, common::sansFont(13));
    common::makeLabel(this, "Label3", "Задача о стрельбе", {40, 88}, common::sansFont(24, FontStyle::Bold));
    common::makeLabel(this, "Label5", "Сделали", {120, 120}, common::sansFont(13, FontStyle::Italic));
    // The credit names the project, not people: its developers, the course and the year.
    common::makeLabel(this, "Label4", "разработчики учебного проекта", {24, 144},
                      common::sansFont(13, FontStyle::Italic));
    makeCentredLabel(this, "Label6", "по исследованию операций", {24, 168, 254, 0},
                     common::sansFont(13, FontStyle::Italic));
    makeCentredLabel(this, "Label7", "2026", {16, 208, 153, 33}, common::sansFont(19, FontStyle::Bold));

    // The only button. Its click closes this dialog alone; the main form stays open.
    QPushButton *close = common::makeButton(this, "BitBtn1", style()->standardIcon(QStyle::SP_DialogCloseButton),
                                            "Выход", {184, 208, 97, 33});
    close->setToolTip("Выход");
    connect(close, &QPushButton::clicked, this, common::guarded([this] { BitBtn1Click(); }));
}

void TForm2::BitBtn1Click()
{
    close();
}

} // namespace quimbry
