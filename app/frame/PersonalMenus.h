#pragma once
// Personalised menus over QMenus: while a menu is open it shows the
// commands its MenuUsage shows at once, with an expand item at its end;
// choosing that item, or resting on the menu for a moment, shows the
// others. The actions stay where they are (a closed menu holds every
// item, and each keeps its keys and enabled state); only while the menu
// is open are the waiting ones hidden.
#include <map>

#include <QObject>

#include "platform/MenuUsage.h"

class QAction;
class QMenu;
class QTimer;

class PersonalMenus : public QObject {
    Q_OBJECT
public:
    static constexpr int kDefaultDelayMs = 1500;

    PersonalMenus(MenuUsage& usage, QObject* parent);

    // Personalises menu and its submenus.
    void Manage(QMenu* menu);
    // How long a menu is rested on before it shows whole.
    void SetDelay(int ms) { delayMs_ = ms; }
    // The expand item of an open menu; null when it shows whole.
    QAction* ExpandItem(const QMenu* menu) const;
    void Expand(QMenu* menu);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Open {
        std::vector<QAction*> hidden;
        QAction* expand = nullptr;
        QTimer* rest = nullptr;
    };

    void Shown(QMenu* menu);
    void Hidden(QMenu* menu);
    // Shows the waiting items again; an open menu takes its new size.
    void Restore(QMenu* menu, bool stillOpen);
    // Whether an item shows before the menu is expanded: a command by its
    // use, a submenu when any of its items does.
    bool ShowsAtOnce(const QAction* action) const;

    MenuUsage& usage_;
    int delayMs_ = kDefaultDelayMs;
    std::map<QMenu*, Open> open_;
};
