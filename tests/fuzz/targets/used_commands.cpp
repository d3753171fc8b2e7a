// The list of the commands the user has used (the personalised menus show
// them at once), as the settings file keeps it; what is read survives
// writing and reading again.
#include "FuzzTarget.h"

#include "app/commands/CommandIds.h"
#include "platform/MenuUsage.h"

// text encoding selector · the list
void FuzzOne(FuzzInput input)
{
    MenuUsage read;
    read.ReadUsedCommands(input.RestText());
    const QString written = read.UsedCommandsForm();
    MenuUsage again;
    again.ReadUsedCommands(written);
    RequireSameBytes(written.toUtf8(), again.UsedCommandsForm().toUtf8(), "used commands");
}

void WriteSeeds(SeedWriter& seeds)
{
    MenuUsage usage;
    for (const int id : {int(Cmd::About), int(Cmd::NextPage), int(Cmd::ZoomIn), 210, 57600})
        usage.NoteUsed(id);
    seeds.Add(QStringLiteral("used"), QByteArray(1, 0) + usage.UsedCommandsForm().toUtf8());
    const QString form = usage.UsedCommandsForm();
    seeds.Add(QStringLiteral("used-utf16"),
              QByteArray(1, 1) + QByteArray(reinterpret_cast<const char*>(form.utf16()), form.size() * 2));
}
