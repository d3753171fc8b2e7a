/*
 * Supplies the starting points for customising. The toolbars are the two built-in bars, keeping
 * only the commands the edition has. The default keys are gathered from the main menus, the look
 * items and the hidden items, in that order.
 */
#include "app/frame/CustomizingDefaults.h"

#include "app/commands/CommandIds.h"
#include "app/frame/MenuResource.h"

using namespace Qt::StringLiterals;

namespace {

// Each kept id gets userImage -1, so a default button shows no user image. An id the edition lacks
// is dropped, so the bar may end up shorter than its list.
std::vector<ToolButtonEntry> Entries(const std::vector<int>& ids)
{
    std::vector<ToolButtonEntry> entries;
    for (const int id : ids)
        if (EditionHasCommand(id))
            entries.push_back({id, -1});
    return entries;
}

// Separators (id 0) and commands outside the edition are skipped. keys[item.id] creates an entry
// even for an item with no keys, so every such command is present, most with an empty list. An id
// met twice gets its keys appended to the first ones.
void AddKeys(std::map<int, KeyAssignments::Keys>& keys, const std::vector<MenuItem>& items)
{
    for (const MenuItem& item : items) {
        if (item.id == 0 || !EditionHasCommand(item.id))
            continue;
        KeyAssignments::Keys& own = keys[item.id];
        for (const QString& key : item.keys)
            own.append(QKeySequence(key));
    }
}

}  // namespace

std::vector<ToolbarSpec> DefaultToolbars()
{
    return {{kStandardToolbar, u"標準"_s, u"StandardToolbar"_s, false, true, Entries(StandardToolbar())},
            {kZoomToolbar, u"縮放"_s, u"ZoomToolbar"_s, false, true, Entries(ZoomToolbar())}};
}

std::vector<int> SingleToolbarCommands() { return {Cmd::PageCombo, Cmd::ZoomCombo}; }

bool IsToolbarCommand(int id)
{
    // The two combos are always allowed. Any other id needs the edition to have it and a non-empty
    // command text.
    return id == Cmd::PageCombo || id == Cmd::ZoomCombo || (EditionHasCommand(id) && !CommandText(id).isEmpty());
}

std::map<int, KeyAssignments::Keys> DefaultKeys()
{
    std::map<int, KeyAssignments::Keys> keys;
    for (const MenuDef& menu : MainMenus())
        AddKeys(keys, menu.items);
    AddKeys(keys, LookItems());
    AddKeys(keys, HiddenItems());
    return keys;
}
