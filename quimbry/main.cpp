/*
 * Creates the main form with both secondary forms as its children, links them, shows the main form
 * and runs the event loop.
 */
#include "common/application.h"
#include "quimbry/unit1.h"
#include "quimbry/unit2.h"
#include "quimbry/unit3.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    common::initialiseRuntime();
    quimbry::TForm1 form1;
    quimbry::TForm2 form2(&form1);
    quimbry::TForm3 form3(&form1);
    form1.setSecondaryForms(&form2, &form3);
    form1.show();
    return app.exec();
}
