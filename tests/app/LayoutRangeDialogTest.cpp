// The layout dialogs of the three editions refuse a value outside its range:
// 確定 and 應用 name the field and its range and write nothing; the dialog
// stays open, and a value in range is then taken.
#include <gtest/gtest.h>

#include <functional>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "FakeDialogs.h"
#include "app/dialogs/CDlgSetParaHP.h"
#include "app/dialogs/CDlgSetParaSP.h"
#include "app/dialogs/CDlgSetUp.h"
#include "foundation/FoundationGlobals.h"
#include "support/Editions.h"
#include "support/ScriptedPrompter.h"

using namespace Qt::StringLiterals;

namespace {

using RunDialog = std::function<TLayoutDialogResult(TStyle&)>;

// Each case names the edition and its dialog runner, the field's object name, and the bad and good
// texts to type. It also gives the message the prompter must be told, an accessor for the stored
// field, and that field's value after the good text is accepted.
struct Case {
    EditionKind edition;
    RunDialog run;
    const char16_t* edit;
    const char16_t* bad;
    const char16_t* message;
    const char16_t* good;
    std::function<int32_t(const TStyle&)> stored;
    int32_t expected;
    // 應用 and 確定 both tell it; a text the field refused changes nothing
    // that 應用 could apply (it stays grey), so only 確定 does.
    int told = 2;
};

// Typing key by key, rather than setting the text, runs the field's edit handlers as a user's
// typing does.
void Type(QDialog& d, const QString& name, const QString& text)
{
    QLineEdit* edit = Child<QLineEdit>(d, name);
    edit->clear();
    QTest::keyClicks(edit, text);
}

TEST(LayoutRangeDialog, OutOfRangeValueIsRefusedWithItsFieldNamed)
{
    const RunDialog woodblock = [](TStyle& s) { return RunLayoutDialog(s, false, {}, {}); };
    const RunDialog vertical = [](TStyle& s) { return RunVerticalLayoutDialog(s, false, {}, {}); };
    const RunDialog horizontal = [](TStyle& s) { return RunHorizontalLayoutDialog(s, false, {}, {}); };
    // Lengths are stored in hundredths and counts as typed: a good width of 300 stores 30000 and a
    // border of 8 stores 800, while 12 lines store 12.
    const Case cases[] = {
        {EditionKind::Woodblock, woodblock, u"textBox.lines", u"100000000",
         u"每頁行數應在1至71之間，不能是100000000！", u"12", [](const TStyle& s) { return s.TEXT_BOX.size.LINES; },
         12},
        {EditionKind::Woodblock, woodblock, u"frame.outBorder", u"10000000",
         u"外框綫粗應在0至100之間，不能是10000000！", u"8", [](const TStyle& s) { return s.OUT_BORDER; }, 800},
        {EditionKind::Woodblock, woodblock, u"textBox.perLine", u"99999", u"每行大字應在1至108之間，不能是99999！",
         u"30", [](const TStyle& s) { return s.TEXT_BOX.size.TEXT_PER_LINE; }, 30},
        // The extremes: cells that hold the smallest glyph, columns as wide.
        {EditionKind::Woodblock, woodblock, u"textBox.perLine", u"109", u"每行大字應在1至108之間，不能是109！",
         u"108", [](const TStyle& s) { return s.TEXT_BOX.size.TEXT_PER_LINE; }, 108},
        {EditionKind::Woodblock, woodblock, u"textBox.lines", u"72", u"每頁行數應在1至71之間，不能是72！", u"71",
         [](const TStyle& s) { return s.TEXT_BOX.size.LINES; }, 71},
        {EditionKind::Vertical, vertical, u"textBox.width", u"0", u"頁內框寬應在28至10000之間，不能是0！", u"300",
         [](const TStyle& s) { return s.TEXT_BOX.size.BOX_WIDTH; }, 30000},
        {EditionKind::Vertical, vertical, u"textBox.width", u"999999.99",
         u"頁內框寬應在28至10000之間，不能是999999.99！", u"400",
         [](const TStyle& s) { return s.TEXT_BOX.size.BOX_WIDTH; }, 40000},
        {EditionKind::Horizontal, horizontal, u"textBox.width", u"0", u"頁內框寬應在1至10000之間，不能是0！", u"500",
         [](const TStyle& s) { return s.TEXT_BOX.size.BOX_WIDTH; }, 50000},
        // Named as typed: -5 is stored as -4.99 hundredths, but was typed -5.
        {EditionKind::Woodblock, woodblock, u"textBox.top", u"-5", u"頂部空白應在0至649之間，不能是-5！", u"1",
         [](const TStyle& s) { return s.TEXT_BOX.size.TOP_SPACE; }, 100},
        // Letters and a count below one are no longer dropped unseen.
        {EditionKind::Woodblock, woodblock, u"textBox.lines", u"abc", u"每頁行數應在1至71之間，不能是abc！", u"11",
         [](const TStyle& s) { return s.TEXT_BOX.size.LINES; }, 11, 1},
        {EditionKind::Woodblock, woodblock, u"textBox.lines", u"0", u"每頁行數應在1至71之間，不能是0！", u"9",
         [](const TStyle& s) { return s.TEXT_BOX.size.LINES; }, 9, 1},
        {EditionKind::Vertical, vertical, u"textBox.perLine", u"x", u"每行大字應在1至106之間，不能是x！", u"20",
         [](const TStyle& s) { return s.TEXT_BOX.size.TEXT_PER_LINE; }, 20, 1},
        {EditionKind::Horizontal, horizontal, u"textBox.wordLines", u"100000",
         u"大字行數應在1至123之間，不能是100000！", u"20", [](const TStyle& s) { return s.TEXT_BOX.size.WORD_LINES; },
         20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.message).toStdString());
        // The inner block ends the style, prompter and fake before the previous edition is
        // reinstalled.
        const Edition* previous = InstallEdition(&EditionFor(c.edition));
        {
            TStyle style;
            const TStyle before = style;
            ScriptedPrompter prompter;
            // The message is scripted once for each time it must be told, which is either 2 or 1
            // as the case's told field gives.
            for (int n = 0; n < c.told; ++n)
                prompter.ExpectTell(QString::fromUtf16(c.message));
            FakeDialogs fake;
            fake.OnRun([&](QDialog& d) {
                Type(d, QString::fromUtf16(c.edit), QString::fromUtf16(c.bad));
                // Clicking apply and then ok with the bad text must leave the dialog unaccepted
                // and the stored field as it was. The good text is then typed, and returning true
                // ends the run as accepted.
                Child<QPushButton>(d, u"apply"_s)->click();
                Child<QPushButton>(d, u"ok"_s)->click();
                EXPECT_NE(d.result(), QDialog::Accepted);
                EXPECT_EQ(c.stored(style), c.stored(before));
                Type(d, QString::fromUtf16(c.edit), QString::fromUtf16(c.good));
                return true;
            });
            const TLayoutDialogResult result = c.run(style);
            EXPECT_TRUE(result.accepted);
            // The accepted run must store the good value in the edition's units.
            EXPECT_EQ(c.stored(style), c.expected);
        }
        InstallEdition(previous);
    }
}

}  // namespace
