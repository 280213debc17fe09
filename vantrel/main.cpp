/*
 * Starts the application and hands the splash form to the main window before it is shown.
 */
#include "common/application.h"
#include "vantrel/unit1.h"
#include "vantrel/unit3.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    common::initialiseRuntime();
    vantrel::TForm1 Form1;
    vantrel::TVantrel1 Vantrel1;
    Form1.setSplash(Vantrel1);
    Form1.show();
    return application.exec();
}
