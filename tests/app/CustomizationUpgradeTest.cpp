// What the user made of the toolbars, keys and menus, kept in the profile
// today and read back by a later version whose defaults changed (a built-in
// bar more, a command fewer, a new default key): every change of the user's
// that still applies stays, and nothing is told damaged.
#include <gtest/gtest.h>

#include <algorithm>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "app/commands/CommandIds.h"
#include "app/frame/CustomizingDefaults.h"
#include "app/frame/MenuResource.h"
#include "app/settings/CustomizationProfile.h"
#include "platform/KeyAssignments.h"
#include "platform/MenuUsage.h"
#include "platform/ToolbarArrangement.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int kNewBar = 32870;     // a built-in bar of a later version
constexpr int kNewCommand = 8001;  // a command of a later version

ToolbarArrangement Arrangement(std::vector<ToolbarSpec> defaults)
{
    return ToolbarArrangement(std::move(defaults), SingleToolbarCommands());
}

std::vector<ToolButtonEntry> Entries(const std::vector<int>& ids)
{
    std::vector<ToolButtonEntry> entries;
    for (const int id : ids)
        entries.push_back({id, -1});
    return entries;
}

std::vector<int> Ids(const ToolbarSpec& bar)
{
    std::vector<int> ids;
    for (const ToolButtonEntry& button : bar.buttons)
        ids.push_back(button.id);
    return ids;
}

class CustomizationUpgrade : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }
    QSettings Profile() const { return QSettings(folder_.filePath(u"profile.ini"_s), QSettings::IniFormat); }

    QTemporaryDir folder_;
};

// Today's user: a button moved, a user bar with a command and an image, the
// zoom bar hidden.
ToolbarArrangement TodaysUserArrangement(int& userBar)
{
    ToolbarArrangement bars = Arrangement(DefaultToolbars());
    EXPECT_TRUE(bars.Move(kStandardToolbar, 0, kStandardToolbar, 3));  // 新建 after 保存
    userBar = bars.AddUserBar(u"我的"_s);
    EXPECT_TRUE(bars.Insert(userBar, 0, Cmd::About));
    EXPECT_TRUE(bars.Insert(userBar, 1, Cmd::NextPage));
    EXPECT_TRUE(bars.SetImage(userBar, 1, 3));
    EXPECT_TRUE(bars.SetVisible(kZoomToolbar, false));
    return bars;
}

TEST_F(CustomizationUpgrade, ToolbarsKeepTheUsersChangesUnderNewDefaults)
{
    int userBar = 0;
    const ToolbarArrangement today = TodaysUserArrangement(userBar);
    {
        QSettings profile = Profile();
        WriteToolbarArrangement(profile, today);
    }

    // A later version with one more built-in bar.
    std::vector<ToolbarSpec> more = DefaultToolbars();
    more.push_back({kNewBar, u"新"_s, u"NewToolbar"_s, false, true, Entries({Cmd::ZoomIn, 0, Cmd::About})});
    ToolbarArrangement later = Arrangement(more);
    QSettings profile = Profile();
    ASSERT_EQ(ReadToolbarArrangement(profile, later, IsToolbarCommand), KeptForm::Taken);
    ASSERT_EQ(later.Bars().size(), 4u);
    EXPECT_EQ(later.Bars()[0], today.Bars()[0]);
    EXPECT_EQ(later.Bars()[1], today.Bars()[1]);
    EXPECT_EQ(later.Bars()[2].id, kNewBar);  // after the built-in bar before it
    EXPECT_EQ(later.Bars()[2], more[2]);
    EXPECT_EQ(later.Bars()[3], *today.Find(userBar));

    // A later version without 關於 (on the user's bar and in the standard one).
    std::vector<ToolbarSpec> fewer = DefaultToolbars();
    std::erase(fewer[0].buttons, ToolButtonEntry{Cmd::About, -1});
    ToolbarArrangement without = Arrangement(fewer);
    ASSERT_EQ(ReadToolbarArrangement(profile, without, [](int id) { return id != Cmd::About && IsToolbarCommand(id); }),
              KeptForm::Taken);
    std::vector<int> standard = Ids(today.Bars()[0]);
    std::erase(standard, Cmd::About);
    EXPECT_EQ(Ids(*without.Find(kStandardToolbar)), standard);
    EXPECT_EQ(Ids(*without.Find(userBar)), std::vector<int>{Cmd::NextPage});
    EXPECT_EQ(without.Find(userBar)->buttons[0].userImage, 3);
    EXPECT_EQ(without.Find(userBar)->title, u"我的"_s);
    EXPECT_FALSE(without.Find(kZoomToolbar)->visible);
    EXPECT_TRUE(profile.contains(u"Customization/Toolbars"_s));
}

// The page combo the user moved to his own bar stays there when a later
// version's new bar has it by default.
TEST_F(CustomizationUpgrade, AComboTheUserMovedStaysWhereHePutIt)
{
    int userBar = 0;
    ToolbarArrangement today = TodaysUserArrangement(userBar);
    const auto& standard = StandardToolbar();
    const int combo = int(std::find(standard.begin(), standard.end(), Cmd::PageCombo) - standard.begin());
    ASSERT_TRUE(today.Move(kStandardToolbar, combo, userBar, 0));

    std::vector<ToolbarSpec> more = DefaultToolbars();
    more.push_back({kNewBar, u"新"_s, u"NewToolbar"_s, false, true, Entries({Cmd::PageCombo, Cmd::ZoomIn})});
    ToolbarArrangement later = Arrangement(more);
    ASSERT_TRUE(later.Read(today.Write(), IsToolbarCommand));
    EXPECT_EQ(Ids(*later.Find(userBar)).front(), Cmd::PageCombo);
    EXPECT_EQ(Ids(*later.Find(kNewBar)), std::vector<int>{Cmd::ZoomIn});
    ToolbarArrangement again = Arrangement(more);
    ASSERT_TRUE(again.Read(later.Write(), IsToolbarCommand));
    EXPECT_EQ(again.Bars(), later.Bars());
}

TEST_F(CustomizationUpgrade, KeysKeepTheUsersChangesUnderNewDefaults)
{
    KeyAssignments today(DefaultKeys());
    today.Assign(Cmd::About, QKeySequence(u"F5"_s));
    today.Assign(Cmd::NextPage, QKeySequence(u"Ctrl+S"_s));  // taken from 保存
    today.Remove(Cmd::Copy, QKeySequence(u"Ctrl+Ins"_s));
    {
        QSettings profile = Profile();
        WriteKeyAssignments(profile, today);
    }

    // A later version: a new command with F5 by default, and no 複製.
    std::map<int, KeyAssignments::Keys> later = DefaultKeys();
    later[kNewCommand] = {QKeySequence(u"F5"_s), QKeySequence(u"Ctrl+F5"_s)};
    later.erase(Cmd::Copy);
    KeyAssignments keys(later);
    QSettings profile = Profile();
    ASSERT_EQ(ReadKeyAssignments(profile, keys), KeptForm::Taken);
    EXPECT_EQ(keys.CommandOf(QKeySequence(u"F5"_s)), Cmd::About);
    EXPECT_EQ(keys.KeysOf(kNewCommand), KeyAssignments::Keys{QKeySequence(u"Ctrl+F5"_s)});
    EXPECT_EQ(keys.CommandOf(QKeySequence(u"Ctrl+S"_s)), Cmd::NextPage);
    EXPECT_TRUE(keys.KeysOf(Cmd::FileSave).isEmpty());
    EXPECT_EQ(keys.KeysOf(Cmd::Cut), later.at(Cmd::Cut));
    EXPECT_EQ(keys.KeysOf(Cmd::Copy), KeyAssignments::Keys{});

    // Written and read again under the same defaults: the same keys.
    KeyAssignments again(later);
    ASSERT_TRUE(again.Read(keys.Write()));
    for (const auto& [id, defaults] : later)
        EXPECT_EQ(again.KeysOf(id), keys.KeysOf(id)) << id;
}

// The list of used commands as the profile holds it, and as an edit that
// dropped its quotes leaves it (then it reads as a list of strings).
TEST_F(CustomizationUpgrade, UsedCommandsReadAsWrittenAndAsEdited)
{
    MenuUsage usage;
    for (const int id : {Cmd::About, Cmd::NextPage, Cmd::ZoomIn})
        usage.NoteUsed(id);
    {
        QSettings profile = Profile();
        WriteMenuUsage(profile, usage);
    }
    MenuUsage read;
    {
        QSettings profile = Profile();
        ReadMenuUsage(profile, read);
    }
    EXPECT_EQ(read.UsedCommands(), usage.UsedCommands());

    QFile file(folder_.filePath(u"profile.ini"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("[Customization]\nUsedCommands=57664, 504,x,-3,32864\n");
    file.close();
    MenuUsage edited;
    QSettings profile = Profile();
    ReadMenuUsage(profile, edited);
    EXPECT_EQ(edited.UsedCommands(), (std::set<int>{504, 32864, 57664}));
}

// The forms as a hand edit leaves them when it adds a comma to an unquoted
// value: the profile reads them as lists, and they are read whole all the
// same.
TEST_F(CustomizationUpgrade, FormsEditedWithoutTheirQuotesAreRead)
{
    QFile file(folder_.filePath(u"profile.ini"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("[Customization]\n"
               R"(Keys=@ByteArray({\"8123\":[\"F9\"],\"57664\":[\"F5\"]}))" "\n"
               R"(Toolbars=@ByteArray([{\"buttons\":[{\"id\":8123},{\"id\":57664}],\"id\":129,)"
               R"(\"title\":\"\xe6\xa8\x99\xe6\xba\x96\",\"user\":false,\"visible\":true}]))" "\n");
    file.close();
    QSettings profile = Profile();
    KeyAssignments keys(DefaultKeys());
    ASSERT_EQ(ReadKeyAssignments(profile, keys), KeptForm::Taken);
    EXPECT_EQ(keys.CommandOf(QKeySequence(u"F5"_s)), Cmd::About);
    ToolbarArrangement bars = Arrangement(DefaultToolbars());
    ASSERT_EQ(ReadToolbarArrangement(profile, bars, IsToolbarCommand), KeptForm::Taken);
    EXPECT_EQ(Ids(*bars.Find(kStandardToolbar)), std::vector<int>{Cmd::About});
    EXPECT_EQ(bars.Find(kStandardToolbar)->title, u"標準"_s);
    EXPECT_TRUE(bars.Find(kZoomToolbar));
}

}  // namespace
