/*
 * Keeps a fixed table of popup menus by id and a registry that maps names to those ids.
 * ShowPopupMenu builds a fresh QMenu on each call: it ticks items through the caller's checked
 * callback and hands each triggered id to run. PreLoadState registers names in the single
 * process-wide manager that ContextMenus returns.
 */
#include "app/commands/ContextMenus.h"

#include <QAction>
#include <QMenu>

#include "app/commands/CommandIds.h"

using namespace Qt::StringLiterals;

namespace {

const std::vector<ContextMenuItem>& SortItems()
{
    // Built once on first call. Both sort menus share this item list.
    static const std::vector<ContextMenuItem> items = {
        {Cmd::SortAlphabetic, u"按字母順序排序(&S)"_s},
        {Cmd::SortByType, u"按類型排序(&T)"_s},
        {Cmd::SortByAccess, u"按訪問排序(&E)"_s},
        {Cmd::GroupByType, u"按類型分组(&Y)"_s},
    };
    return items;
}

}  // namespace

const ContextMenuResource* FindContextMenuResource(int id)
{
    // The explorer menu has no items, so its popup comes up empty.
    static const std::vector<ContextMenuResource> resources = {
        {kSortMenu, u"排序"_s, SortItems()},
        {kEditContextMenu, u"排序"_s, SortItems()},
        {kExplorerContextMenu, u"資源管理器"_s, {}},
    };
    for (const ContextMenuResource& resource : resources)
        if (resource.id == id)
            return &resource;
    return nullptr;
}

bool ContextMenuManager::AddMenu(const QString& name, int menuId)
{
    if (!FindContextMenuResource(menuId))
        return false;
    // Ids not in the table are refused, so every registered name has a resource. Registering a
    // name again replaces its id.
    names_[name] = menuId;
    return true;
}

int ContextMenuManager::MenuIdOf(const QString& name) const
{
    const auto it = names_.find(name);
    // An unknown name gives 0.
    return it == names_.end() ? 0 : it->second;
}

QMenu* ContextMenuManager::ShowPopupMenu(int menuId, QPoint global, QWidget* parent, Run run, Checked checked) const
{
    const ContextMenuResource* resource = FindContextMenuResource(menuId);
    if (!resource)
        return nullptr;
    auto* menu = new QMenu(resource->title, parent);
    // The menu deletes itself when closed, so the returned pointer is only valid until then.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const ContextMenuItem& item : resource->items) {
        QAction* action = menu->addAction(item.text);
        action->setData(item.id);
        action->setCheckable(true);
        action->setChecked(checked && checked(item.id));
        // The lambda copies run and the id because the menu outlives this call. An empty run only
        // toggles the tick.
        QObject::connect(action, &QAction::triggered, menu, [run, id = item.id] {
            if (run)
                run(id);
        });
    }
    menu->popup(global);
    return menu;
}

ContextMenuManager& ContextMenus()
{
    static ContextMenuManager manager;
    return manager;
}

void PreLoadState()
{
    ContextMenus().AddMenu(u"編輯"_s, kEditContextMenu);
    ContextMenus().AddMenu(u"資源管理器"_s, kExplorerContextMenu);
}
