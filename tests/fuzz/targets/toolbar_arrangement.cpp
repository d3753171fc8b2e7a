// The toolbar arrangement's kept form (users edit the settings file), read
// under today's defaults and under changed ones (a built-in bar more, a
// command fewer) as a later version reads what an earlier one kept. What
// is read holds every built-in bar, no unknown command and each combo once,
// and survives writing and reading again.
#include "FuzzTarget.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "app/commands/CommandIds.h"
#include "app/frame/CustomizingDefaults.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int kNewBar = 32870;

struct Defaults {
    std::vector<ToolbarSpec> bars;
    std::function<bool(int)> isKnown;
};

// 0 today's, 1 a built-in bar more (holding the page combo), 2 without 關於.
Defaults DefaultsOf(uint8_t selector)
{
    Defaults defaults{DefaultToolbars(), IsToolbarCommand};
    if (selector % 3 == 1)
        defaults.bars.push_back({kNewBar, u"新"_s, u"NewToolbar"_s, false, true,
                                 {{Cmd::PageCombo, -1}, {0, -1}, {Cmd::About, -1}}});
    if (selector % 3 == 2) {
        std::erase(defaults.bars.front().buttons, ToolButtonEntry{Cmd::About, -1});
        defaults.isKnown = [](int id) { return id != Cmd::About && IsToolbarCommand(id); };
    }
    return defaults;
}

void Require(bool holds, const char* what)
{
    if (holds)
        return;
    std::fprintf(stderr, "arrangement read: %s\n", what);
    std::abort();
}

void RequireMerged(const ToolbarArrangement& read, const Defaults& defaults)
{
    std::map<int, int> uses;
    for (const ToolbarSpec& bar : read.Bars())
        for (const ToolButtonEntry& button : bar.buttons) {
            Require(button.id == 0 || defaults.isKnown(button.id), "an unknown command stays");
            ++uses[button.id];
        }
    for (const int single : SingleToolbarCommands())
        Require(uses[single] <= 1, "a combo twice");
    for (const ToolbarSpec& bar : defaults.bars)
        Require(read.Find(bar.id) != nullptr, "a built-in bar missing");
}

// Today's user: a button moved, the page combo on his bar with a user
// image beside it, the zoom bar hidden; and ten user bars.
std::vector<ToolbarArrangement> SeedArrangements()
{
    ToolbarArrangement customised(DefaultToolbars(), SingleToolbarCommands());
    customised.Move(kStandardToolbar, 0, kStandardToolbar, 3);
    const int user = customised.AddUserBar(u"我的"_s);
    customised.Insert(user, 0, Cmd::FileSave);
    customised.SetImage(user, 0, 2);
    customised.Move(kStandardToolbar, 7, user, 1);
    customised.SetVisible(kZoomToolbar, false);
    ToolbarArrangement many(DefaultToolbars(), SingleToolbarCommands());
    for (int i = 0; i < ToolbarArrangement::kMaxUserToolbars; ++i)
        many.Insert(many.AddUserBar(u"自定义 %1"_s.arg(i + 1)), 0, Cmd::About);
    return {ToolbarArrangement(DefaultToolbars(), SingleToolbarCommands()), customised, many};
}

}  // namespace

// defaults selector · the form
void FuzzOne(FuzzInput input)
{
    const Defaults defaults = DefaultsOf(input.TakeByte());
    ToolbarArrangement read(defaults.bars, SingleToolbarCommands());
    if (!read.Read(input.RestBytes(), defaults.isKnown))
        return;
    RequireMerged(read, defaults);
    const QByteArray written = read.Write();
    ToolbarArrangement again(defaults.bars, SingleToolbarCommands());
    Require(again.Read(written, defaults.isKnown), "its own form refused");
    RequireSameBytes(written, again.Write(), "arrangement");
}

void WriteSeeds(SeedWriter& seeds)
{
    const std::vector<ToolbarArrangement> arrangements = SeedArrangements();
    for (size_t i = 0; i < arrangements.size(); ++i)
        for (char selector = 0; selector < 3; ++selector)
            seeds.Add(u"arrangement-%1-%2"_s.arg(i).arg(int(selector)),
                      QByteArray(1, selector) + arrangements[i].Write());
}
