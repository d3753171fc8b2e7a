// The toolbar arrangement: moves within and between bars, the combos that
// stand once, user bars up to ten, resets, and the kept form with the
// forms that are not sound.
#include <gtest/gtest.h>

#include "platform/KeyAssignments.h"
#include "platform/ToolbarArrangement.h"

using namespace Qt::StringLiterals;

namespace {

std::vector<int> Ids(const ToolbarArrangement& arrangement, int bar)
{
    std::vector<int> ids;
    for (const ToolButtonEntry& button : arrangement.Find(bar)->buttons)
        ids.push_back(button.id);
    return ids;
}

ToolbarArrangement Sample()
{
    return ToolbarArrangement({{1, u"一"_s, u"One"_s, false, true, {{10, -1}, {0, -1}, {11, -1}, {99, -1}}},
                               {2, u"二"_s, u"Two"_s, false, true, {{20, -1}, {21, -1}}}},
                              {99});
}

TEST(ToolbarArrangement, MovesWithinAndBetweenBars)
{
    ToolbarArrangement bars = Sample();
    // Within a bar the landing index counts the button still in place.
    ASSERT_TRUE(bars.Move(1, 0, 1, 3));
    EXPECT_EQ(Ids(bars, 1), (std::vector<int>{0, 11, 10, 99}));
    ASSERT_TRUE(bars.Move(1, 2, 2, 1));
    EXPECT_EQ(Ids(bars, 1), (std::vector<int>{0, 11, 99}));
    EXPECT_EQ(Ids(bars, 2), (std::vector<int>{20, 10, 21}));
    ASSERT_TRUE(bars.Move(2, 0, 2, 3));  // at the end: last
    EXPECT_FALSE(bars.Move(2, 0, 2, 4));  // beyond it: nowhere
    EXPECT_EQ(Ids(bars, 2), (std::vector<int>{10, 21, 20}));
    EXPECT_FALSE(bars.Move(2, 3, 1, 0));
    EXPECT_FALSE(bars.Move(7, 0, 1, 0));
    ASSERT_TRUE(bars.Remove(1, 0));
    ASSERT_TRUE(bars.Insert(1, 0, 12));
    EXPECT_EQ(Ids(bars, 1), (std::vector<int>{12, 11, 99}));
}

TEST(ToolbarArrangement, ResetBringsASingleCommandBackFromWhereItWent)
{
    ToolbarArrangement bars = Sample();
    ASSERT_TRUE(bars.Move(1, 3, 2, 0));  // the combo to the other bar
    ASSERT_TRUE(bars.Remove(1, 0));
    ASSERT_TRUE(bars.Reset(1));
    EXPECT_EQ(Ids(bars, 1), (std::vector<int>{10, 0, 11, 99}));
    EXPECT_EQ(Ids(bars, 2), (std::vector<int>{20, 21}));
}

TEST(ToolbarArrangement, UserBarsUpToTen)
{
    ToolbarArrangement bars = Sample();
    std::vector<int> made;
    for (int i = 0; i < ToolbarArrangement::kMaxUserToolbars; ++i)
        made.push_back(bars.AddUserBar(u"自定义 %1"_s.arg(i + 1)));
    EXPECT_EQ(made.front(), ToolbarArrangement::kFirstUserToolbar);
    EXPECT_EQ(bars.AddUserBar(u"多"_s), 0);
    EXPECT_EQ(bars.Find(made[3])->name, u"UserToolbar%1"_s.arg(made[3]));
    EXPECT_FALSE(bars.DeleteUserBar(1));  // a built-in bar stays
    ASSERT_TRUE(bars.DeleteUserBar(made[3]));
    EXPECT_EQ(bars.AddUserBar(u"又"_s), made[3]);  // its id is free again
    EXPECT_TRUE(bars.Rename(made[0], u"我的"_s));
    EXPECT_FALSE(bars.Rename(1, u"我的"_s));
    EXPECT_FALSE(bars.Rename(made[0], QString()));
}

TEST(ToolbarArrangement, KeptFormRoundTrips)
{
    ToolbarArrangement bars = Sample();
    const int user = bars.AddUserBar(u"我的"_s);
    ASSERT_TRUE(bars.Insert(user, 0, 11));
    ASSERT_TRUE(bars.SetImage(user, 0, 2));
    ASSERT_TRUE(bars.Move(1, 3, user, 1));
    ASSERT_TRUE(bars.SetVisible(2, false));
    ToolbarArrangement read = Sample();
    ASSERT_TRUE(read.Read(bars.Write(), [](int) { return true; }));
    EXPECT_EQ(read.Bars(), bars.Bars());
    EXPECT_EQ(read.Write(), bars.Write());
}

// A form that cannot be read is refused whole and the bars stay as they
// were.
TEST(ToolbarArrangement, UnreadableFormsReadAsNothing)
{
    const char* bar2 = R"({"id":2,"title":"二","user":false,"visible":true,"buttons":[]})";
    const auto form = [&](const char* bar1) { return QByteArray("[") + bar1 + "," + bar2 + "]"; };
    const char* forms[] = {
        "not json",
        "{}",
        R"({"id":1,"title":"一","user":false,"visible":true,"buttons":[{"id":"10"}]})",
        R"({"id":1,"title":"一","user":false,"visible":true,"buttons":[{"id":10,"image":-2}]})",
        R"({"id":1,"title":"一","user":false,"visible":true,"buttons":[{"id":10.5}]})",
        R"({"id":1,"title":"一","user":false,"visible":"yes","buttons":[]})",
        R"({"id":2,"title":"二","user":false,"visible":true,"buttons":[]})",  // bar 2 twice
        R"({"id":5,"title":"我","user":true,"visible":true,"buttons":[]})",  // a user id out of range
        R"({"id":59432,"title":"","user":true,"visible":true,"buttons":[]})",  // a user bar without a title
    };
    for (const char* bar1 : forms) {
        ToolbarArrangement bars = Sample();
        const QByteArray text = QByteArray(bar1).startsWith('{') ? form(bar1) : QByteArray(bar1);
        EXPECT_FALSE(bars.Read(text, [](int id) { return id != 5; })) << bar1;
        EXPECT_EQ(bars.Bars(), Sample().Bars()) << bar1;
    }
}

// A form that other defaults wrote keeps what still applies: unknown
// commands and bars go, missing built-in bars come from their defaults, a
// single command stays where it stands first.
TEST(ToolbarArrangement, FormsOfOtherDefaultsAreMerged)
{
    const char* bar1 = R"([{"id":1,"title":"一","user":false,"visible":false,"buttons":[{"id":11},{"id":10}]}])";
    const char* bar2 = R"([{"id":2,"title":"二","user":false,"visible":true,"buttons":[{"id":21}]}])";
    const struct {
        const char* form;
        std::vector<int> one, two;
    } cases[] = {
        {"[]", {10, 0, 11, 99}, {20, 21}},
        {bar2, {10, 0, 11, 99}, {21}},
        {bar1, {11, 10}, {20, 21}},
        {R"([{"id":1,"title":"一","user":false,"visible":true,"buttons":[{"id":5},{"id":10}]}])", {10}, {20, 21}},
        {R"([{"id":1,"title":"一","user":false,"visible":true,"buttons":[{"id":99},{"id":0},{"id":99}]}])",
         {99, 0},
         {20, 21}},
        {R"([{"id":3,"title":"三","user":false,"visible":true,"buttons":[{"id":10}]}])", {10, 0, 11, 99}, {20, 21}},
        // The combo the user put on bar 2 stays there: bar 1 comes without it.
        {R"([{"id":2,"title":"二","user":false,"visible":true,"buttons":[{"id":99}]}])", {10, 0, 11}, {99}},
    };
    for (const auto& c : cases) {
        ToolbarArrangement bars = Sample();
        ASSERT_TRUE(bars.Read(c.form, [](int id) { return id != 5; })) << c.form;
        ASSERT_EQ(bars.Bars().size(), 2u) << c.form;
        EXPECT_EQ(bars.Bars()[0].id, 1) << c.form;  // in the defaults' order
        EXPECT_EQ(Ids(bars, 1), c.one) << c.form;
        EXPECT_EQ(Ids(bars, 2), c.two) << c.form;
        EXPECT_EQ(bars.Find(1)->name, u"One"_s) << c.form;
    }
    ToolbarArrangement bars = Sample();
    ASSERT_TRUE(bars.Read(bar1, [](int) { return true; }));
    EXPECT_FALSE(bars.Find(1)->visible);
}

TEST(KeyAssignments, AKeyStandsForOneCommand)
{
    KeyAssignments keys({{1, {QKeySequence(u"Ctrl+S"_s)}}, {2, {}}, {3, {QKeySequence(u"F6"_s)}}});
    keys.Assign(2, QKeySequence(u"Ctrl+S"_s));
    EXPECT_TRUE(keys.KeysOf(1).isEmpty());
    EXPECT_EQ(keys.CommandOf(QKeySequence(u"Ctrl+S"_s)), 2);
    keys.Assign(9, QKeySequence(u"Ctrl+Q"_s));  // no such command
    EXPECT_EQ(keys.CommandOf(QKeySequence(u"Ctrl+Q"_s)), 0);
    keys.Remove(3, QKeySequence(u"F6"_s));
    EXPECT_EQ(keys.Changed().size(), 3u);

    KeyAssignments read({{1, {QKeySequence(u"Ctrl+S"_s)}}, {2, {}}, {3, {QKeySequence(u"F6"_s)}}});
    ASSERT_TRUE(read.Read(keys.Write()));
    for (const int id : {1, 2, 3})
        EXPECT_EQ(read.KeysOf(id), keys.KeysOf(id)) << id;
    read.ResetAll();
    EXPECT_TRUE(read.Changed().empty());

    for (const char* form : {"[]", R"({"2":["Ctrl+S"],"1":["Ctrl+S"]})", R"({"2":[""]})", R"({"2":"F5"})",
                             R"({"x":["F5"]})", "x"}) {
        KeyAssignments damaged({{1, {QKeySequence(u"Ctrl+S"_s)}}, {2, {}}});
        EXPECT_FALSE(damaged.Read(form)) << form;
        EXPECT_EQ(damaged.KeysOf(1), KeyAssignments::Keys{QKeySequence(u"Ctrl+S"_s)}) << form;
    }
}

// A form that other defaults wrote: a command this version lacks is passed
// over, and a key the form gives one command is taken from the command
// that has it by default.
TEST(KeyAssignments, FormsOfOtherDefaultsAreMerged)
{
    const QKeySequence save(u"Ctrl+S"_s), f6(u"F6"_s), ctrlA(u"Ctrl+A"_s);
    const struct {
        const char* form;
        KeyAssignments::Keys one, two, three;
    } cases[] = {
        {R"({"7":["Ctrl+A"]})", {save}, {}, {f6}},
        {R"({"2":["Ctrl+S"]})", {}, {save}, {f6}},
        {R"({"2":["Ctrl+S","F6"],"7":["Ctrl+A"]})", {}, {save, f6}, {}},
        {R"({"1":["Ctrl+A"],"2":["Ctrl+S"]})", {ctrlA}, {save}, {f6}},
    };
    for (const auto& c : cases) {
        KeyAssignments keys({{1, {save}}, {2, {}}, {3, {f6}}});
        ASSERT_TRUE(keys.Read(c.form)) << c.form;
        EXPECT_EQ(keys.KeysOf(1), c.one) << c.form;
        EXPECT_EQ(keys.KeysOf(2), c.two) << c.form;
        EXPECT_EQ(keys.KeysOf(3), c.three) << c.form;
        EXPECT_EQ(keys.KeysOf(7), KeyAssignments::Keys{}) << c.form;
    }
}

}  // namespace
