// The new-volume rule of the vertical and horizontal layout dialogs: a
// radio pair 新卷另起一頁 / 新卷另起單數頁 that shows the stored rule (a
// value that is neither leaves the first radio) and stores the one chosen.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

#include "app/dialogs/CDlgSetParaHP.h"
#include "app/dialogs/CDlgSetParaSP.h"
#include "foundation/FoundationGlobals.h"
#include "support/Editions.h"
#include "tests/app/FakeDialogs.h"

using namespace Qt::StringLiterals;

namespace {

// Fixture run once per edition kind, with that edition installed for the test's length; TearDown
// reinstalls the one found in SetUp, so later tests see the edition they started with.
class NewVolumeRadios : public ::testing::TestWithParam<EditionKind> {
protected:
    void SetUp() override { previous_ = InstallEdition(&EditionFor(GetParam())); }
    void TearDown() override { InstallEdition(previous_); }

    // Opens the vertical layout dialog for the Vertical kind and the horizontal one for any other
    // kind, so each case runs against its own edition's dialog.
    TLayoutDialogResult Run(TStyle& style) const
    {
        return GetParam() == EditionKind::Vertical ? RunVerticalLayoutDialog(style, false, {}, {})
                                                   : RunHorizontalLayoutDialog(style, false, {}, {});
    }

private:
    const Edition* previous_ = nullptr;
};

TEST_P(NewVolumeRadios, ShowTheStoredRuleAndStoreTheOneChosen)
{
    // Each case clicks the radio not shown checked, so the click is always a change. The stored
    // value 7 is neither rule: the dialog shows 新卷另起一頁, and clicking 新卷另起單數頁 stores
    // NEXT_SINGLAR_PAGE.
    const struct {
        int32_t stored;
        bool oddShown;   // 新卷另起單數頁 checked, else 新卷另起一頁
        bool clickOdd;   // the radio then clicked
        int32_t result;  // stored after 應用 and 確定
    } cases[] = {
        {TNewVolumePageType::NEXT_SINGLAR_PAGE, true, false, TNewVolumePageType::NEXT_PAGE},
        {TNewVolumePageType::NEXT_PAGE, false, true, TNewVolumePageType::NEXT_SINGLAR_PAGE},
        {7, false, true, TNewVolumePageType::NEXT_SINGLAR_PAGE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        TStyle style;
        style.NEW_VOLUME_PAGE_TYPE = c.stored;
        FakeDialogs fake;
        fake.OnRun([&c](QDialog& d) {
            EXPECT_EQ(d.findChild<QComboBox*>(u"newVolume"_s), nullptr);  // no combo any more
            QRadioButton* next = Child<QRadioButton>(d, u"newVolume.nextPage"_s);
            QRadioButton* odd = Child<QRadioButton>(d, u"newVolume.nextOddPage"_s);
            EXPECT_EQ(next->text(), u"新卷另起一頁"_s);
            EXPECT_EQ(odd->text(), u"新卷另起單數頁"_s);
            EXPECT_EQ(odd->isChecked(), c.oddShown);
            EXPECT_EQ(next->isChecked(), !c.oddShown);
            QPushButton* apply = Child<QPushButton>(d, u"apply"_s);
            // 應用 starts disabled, since nothing has changed yet, and must become enabled once the
            // other radio is clicked.
            EXPECT_FALSE(apply->isEnabled());
            (c.clickOdd ? odd : next)->click();
            EXPECT_EQ(odd->isChecked(), c.clickOdd);
            EXPECT_EQ(next->isChecked(), !c.clickOdd);
            EXPECT_TRUE(apply->isEnabled());
            apply->click();
            return true;
        });
        // The dialog must end accepted with the clicked rule stored in the style.
        const TLayoutDialogResult result = Run(style);
        EXPECT_TRUE(result.accepted);
        EXPECT_EQ(style.NEW_VOLUME_PAGE_TYPE, c.result);
    }
}

// Only the vertical and horizontal editions are instantiated, named by EditionName.
INSTANTIATE_TEST_SUITE_P(ModernPrograms, NewVolumeRadios,
                         ::testing::Values(EditionKind::Vertical, EditionKind::Horizontal), EditionName);

}  // namespace
