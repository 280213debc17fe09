/*
 * Creates the application and sets up its runtime. It then makes the main form and its about
 * dialog, hands the dialog to the form, and runs the event loop.
 */
#include "sorvath/unit1.h"
#include "sorvath/unit2.h"

#include "common/application.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    common::initialiseRuntime();
    sorvath::TForm1 Form1;
    sorvath::TOKBottomDlg OKBottomDlg;
    Form1.setAboutDialog(&OKBottomDlg);
    Form1.show();
    return application.exec();
}
