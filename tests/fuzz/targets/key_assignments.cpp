// The key table's kept form (users edit the settings file), read under
// today's defaults and under changed ones (a new command with a user's key
// by default, a command fewer). What is read gives each key to one command
// at most and survives writing and reading again.
#include "FuzzTarget.h"

#include <cstdio>
#include <cstdlib>

#include "app/commands/CommandIds.h"
#include "app/frame/CustomizingDefaults.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int kNewCommand = 8001;

// 0 today's, 1 a new command with F5 and Ctrl+Shift+S by default (keys the
// seeds give commands), 2 without 複製.
std::map<int, KeyAssignments::Keys> DefaultsOf(uint8_t selector)
{
    std::map<int, KeyAssignments::Keys> keys = DefaultKeys();
    if (selector % 3 == 1)
        keys[kNewCommand] = {QKeySequence(u"F5"_s), QKeySequence(u"Ctrl+Shift+S"_s)};
    if (selector % 3 == 2)
        keys.erase(Cmd::Copy);
    return keys;
}

void RequireOneCommandAKey(const KeyAssignments& keys, const std::map<int, KeyAssignments::Keys>& defaults)
{
    QList<QKeySequence> seen;
    for (const auto& [id, unused] : defaults)
        for (const QKeySequence& key : keys.KeysOf(id)) {
            if (seen.contains(key)) {
                std::fprintf(stderr, "key table read: %s twice\n", qPrintable(key.toString()));
                std::abort();
            }
            seen.append(key);
        }
}

}  // namespace

// defaults selector · the form
void FuzzOne(FuzzInput input)
{
    const std::map<int, KeyAssignments::Keys> defaults = DefaultsOf(input.TakeByte());
    KeyAssignments read(defaults);
    if (!read.Read(input.RestBytes()))
        return;
    RequireOneCommandAKey(read, defaults);
    const QByteArray written = read.Write();
    KeyAssignments again(defaults);
    RequireSameBytes(written, again.Read(written) ? again.Write() : QByteArray(), "key table");
}

void WriteSeeds(SeedWriter& seeds)
{
    KeyAssignments keys(DefaultKeys());
    keys.Assign(Cmd::About, QKeySequence(u"F5"_s));
    keys.Assign(Cmd::NextPage, QKeySequence(u"Ctrl+N"_s));
    keys.Assign(Cmd::FileSave, QKeySequence(u"Ctrl+Shift+S"_s));
    keys.Remove(Cmd::Copy, QKeySequence(u"Ctrl+Ins"_s));
    for (char selector = 0; selector < 3; ++selector) {
        seeds.Add(u"keys-%1"_s.arg(int(selector)), QByteArray(1, selector) + keys.Write());
        seeds.Add(u"none-%1"_s.arg(int(selector)), QByteArray(1, selector) + KeyAssignments(DefaultKeys()).Write());
    }
}
