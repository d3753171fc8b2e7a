#pragma once
// The program's context menus, kept by name: each name stands for a menu
// resource whose popup is shown at the pointer. A chosen item runs its
// command through the caller; the caller also says which items are ticked.
#include <functional>
#include <map>
#include <vector>

#include <QPoint>
#include <QString>

class QMenu;
class QWidget;

struct ContextMenuItem {
    int id = 0;
    QString text;
};

// A menu resource: the popup shown, with its title and items.
struct ContextMenuResource {
    int id = 0;
    QString title;
    std::vector<ContextMenuItem> items;
};

class ContextMenuManager {
public:
    using Run = std::function<void(int id)>;
    using Checked = std::function<bool(int id)>;

    // Registers menu resource menuId under name; false for a menu the
    // program does not have.
    bool AddMenu(const QString& name, int menuId);
    // The menu registered under name; 0 when none.
    int MenuIdOf(const QString& name) const;
    // Pops menu menuId up at global (screen) point, owned by parent; gives
    // the shown menu (it deletes itself when closed), none for an unknown
    // menu. An item chosen runs run(id).
    QMenu* ShowPopupMenu(int menuId, QPoint global, QWidget* parent, Run run, Checked checked) const;

private:
    std::map<QString, int> names_;
};

// The program's one manager.
ContextMenuManager& ContextMenus();
// The menu resources context menus are made of: 373 排序, 119 編輯 (whose
// popup is 排序) and 374 資源管理器 (no items); none for other ids.
const ContextMenuResource* FindContextMenuResource(int id);
// At start-up, before the frame's state is loaded: 編輯 (119) and
// 資源管理器 (374) are registered.
void PreLoadState();

inline constexpr int kSortMenu = 373;
inline constexpr int kEditContextMenu = 119;
inline constexpr int kExplorerContextMenu = 374;
