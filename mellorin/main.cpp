/*
 * Creates the application, the main window and the about window it owns, links the two, then runs
 * the event loop.
 */
#include "mellorin/unit1.h"
#include "mellorin/unit3.h"

#include "common/application.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    common::initialiseRuntime();
    mellorin::TForm1 Form1;
    mellorin::TForm3 Form3(&Form1);
    Form1.setAboutForm(Form3);
    Form1.show();
    return application.exec();
}
