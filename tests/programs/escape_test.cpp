#include "mellorin/unit3.h"
#include "quimbry/unit2.h"
#include "quimbry/unit3.h"
#include "sorvath/unit2.h"
#include "vantrel/unit3.h"

#include "common/forms.h"

#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

// Escape cancels a form, and none of the programs' secondary forms offers to cancel: each stays
// up until its own way closes it.
namespace {

struct SecondaryForm {
    std::string name;
    std::function<std::unique_ptr<common::SecondaryForm>()> make;
};

void PrintTo(const SecondaryForm &form, std::ostream *out)
{
    *out << form.name;
}

template<typename Form>
std::unique_ptr<common::SecondaryForm> make()
{
    return std::make_unique<Form>();
}

class EveryForm : public testing::TestWithParam<SecondaryForm> {};

TEST_P(EveryForm, EscapeLeavesItUp)
{
    const std::unique_ptr<common::SecondaryForm> form = GetParam().make();
    bool upAfterEscape = false;
    common::ScopedModalRecorder modal([&](QDialog &shown) {
        shown.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&shown));
        // The key goes where the keyboard is: the control that has the focus, else the form.
        QTest::keyClick(static_cast<QWidget *>(nullptr), Qt::Key_Escape);
        upAfterEscape = shown.isVisible();
    });
    EXPECT_EQ(form->showModal(), QDialog::Rejected);
    EXPECT_TRUE(upAfterEscape);
}

INSTANTIATE_TEST_SUITE_P(Programs, EveryForm,
                         testing::Values(SecondaryForm{"VantrelSplash", make<vantrel::TVantrel1>},
                                         SecondaryForm{"SorvathAbout", make<sorvath::TOKBottomDlg>},
                                         SecondaryForm{"MellorinAbout", make<mellorin::TForm3>},
                                         SecondaryForm{"QuimbryAbout", make<quimbry::TForm2>},
                                         SecondaryForm{"QuimbryCharts", make<quimbry::TForm3>}),
                         [](const testing::TestParamInfo<SecondaryForm> &info) { return info.param.name; });

} // namespace
