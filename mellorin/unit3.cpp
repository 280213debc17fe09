/*
 * Builds the fixed-size about dialog, which is centred on the main window. It holds a read-only,
 * frameless memo of text and a picture box given the JPEG stored in the resources. The picture is
 * decoded only when the dialog first paints it.
 */
#include "mellorin/unit3.h"

#include "mellorin/picture_box.h"
#include "mellorin/program_icon.h"

#include "common/colors.h"
#include "common/fonts.h"

#include <QFile>
#include <QPlainTextEdit>

namespace mellorin {
namespace {

QByteArray storedPicture()
{
    QFile file(QStringLiteral(":/mellorin/network.jpg"));
    // A missing or unreadable resource gives an empty array, which decodeJpeg refuses with "Empty
    // input buffer", so the picture box shows its notice instead.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TForm3::TForm3(QWidget *parent)
    : common::SecondaryForm(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                        | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("О программе"));
    setWindowIcon(programIcon());
    setFixedSize(425, 167);
    // The dialog is centred on the main form rather than on the screen.
    setPlacement(common::Placement::MainFormCenter);
    common::setGroundColor(this, common::clSilver);
    setFont(common::sansFont(11));

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(160, 32, 257, 113);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setReadOnly(true);
    // With no wrapping and no scroll bars, anything beyond the 257×113 memo is cut off, not
    // reachable.
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setFont(common::serifFont(11));
    QPalette memoPalette = Memo1->palette();
    memoPalette.setColor(QPalette::Base, common::clSilver);
    memoPalette.setColor(QPalette::Text, common::clWindowText());
    Memo1->setPalette(memoPalette);
    // A zero margin starts the text at the memo's very edge, on the dialog's silver.
    Memo1->document()->setDocumentMargin(0);
    Memo1->setPlainText(QStringLiteral("предмет:\"Исследование операций\"\n"
                                       "Задача: \"О максимальном потоке в сети\"\n"
                                       "студента \n"
                                       "учебного курса\n"
                                       "по исследованию операций\n"
                                       "выпуска 2026 года\n"
                                       "Авторы: разработчики проекта"));

    Image1 = new PictureBox(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(8, 8, 137, 150);
    // Only stored here; the decoding waits for the box's first paint.
    Image1->setJpeg(storedPicture());

    // The memo takes the focus, since it is the dialog's only widget that accepts it.
    Memo1->setFocus();
}

} // namespace mellorin
