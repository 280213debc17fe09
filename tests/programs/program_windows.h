/*
 * Wraps each of the four programs' forms in a Program. Tests drive the Program through mainForm(),
 * and its start() brings the program up as its main() would. make<P>() builds one by type, for use
 * as a test's parameter. Each subclass owns its main form and secondary forms as members and wires
 * them together in its constructor, so the forms live exactly as long as the Program. start() must
 * run before a test works the main window. It returns once that window is active, or records a
 * fatal failure.
 */
#pragma once

#include "mellorin/unit1.h"
#include "mellorin/unit3.h"
#include "quimbry/unit1.h"
#include "quimbry/unit2.h"
#include "quimbry/unit3.h"
#include "sorvath/unit1.h"
#include "sorvath/unit2.h"
#include "vantrel/unit1.h"
#include "vantrel/unit3.h"

#include "support/desktop.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// Each program's windows as its main() makes them, started on a desktop.
namespace programs_test {

// Finds the named push button among the window's descendants and clicks its centre with the
// pointer. A missing name is a fatal failure, but it returns only from this helper, so a caller
// that goes on should check HasFailure.
inline void clickButton(QWidget &window, const char *name)
{
    auto *button = window.findChild<QPushButton *>(name);
    ASSERT_NE(button, nullptr) << name;
    test_support::pointAndClick(button, button->rect().center());
}

class Program {
public:
    virtual ~Program() = default;
    virtual QMainWindow &mainForm() = 0;

    // Shows the main window, as the program starts, and waits until it is active.
    virtual void start()
    {
        mainForm().show();
        ASSERT_TRUE(test_support::waitUntilActive(mainForm()));
    }
};

class Vantrel : public Program {
public:
    Vantrel() { form.setSplash(splash); }
    QMainWindow &mainForm() override { return form; }

    // The splash comes up at start-up; its button lets the program in.
    void start() override
    {
        // Set by the closing callback so that the opening callback's wait ends once the splash
        // button has been clicked. Without it, the wait would run until qWaitFor gives up.
        bool splashClosed = false;
        test_support::visitModalWindow(
            [&] {
                form.show();
                EXPECT_TRUE(QTest::qWaitFor([&] { return splashClosed; }));
            },
            [&](QWidget &shown) {
                clickButton(shown, "BitBtn1");
                splashClosed = true;
            });
        ASSERT_TRUE(test_support::waitUntilActive(form));
    }

private:
    vantrel::TForm1 form;
    vantrel::TVantrel1 splash;
};

class Sorvath : public Program {
public:
    Sorvath() { form.setAboutDialog(&about); }
    QMainWindow &mainForm() override { return form; }

private:
    sorvath::TForm1 form;
    sorvath::TOKBottomDlg about;
};

class Mellorin : public Program {
public:
    Mellorin() { form.setAboutForm(about); }
    QMainWindow &mainForm() override { return form; }

private:
    mellorin::TForm1 form;
    // Members are built in declaration order, so form exists before about takes its address as
    // parent. They are destroyed in reverse, so about leaves form's children before form goes.
    mellorin::TForm3 about{&form};
};

class Quimbry : public Program {
public:
    Quimbry() { form.setSecondaryForms(&about, &charts); }
    QMainWindow &mainForm() override { return form; }

private:
    quimbry::TForm1 form;
    // Both secondary forms are parented to form, which must therefore be declared first.
    quimbry::TForm2 about{&form};
    quimbry::TForm3 charts{&form};
};

// A fresh program of type P, so each parameterized test gets its own forms.
template<typename P>
std::unique_ptr<Program> make()
{
    return std::make_unique<P>();
}

} // namespace programs_test
