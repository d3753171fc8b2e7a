/*
 * Shortens managed menus as they open: items whose commands the usage record does not show at once
 * are hidden, and an expand item with a drawn double chevron is appended. The menu becomes whole
 * again when that item is chosen, when the optional rest timer fires, or when the menu hides. The
 * open_ map holds each shortened menu's hidden actions, expand item and timer, and Restore removes
 * the entry and undoes all three. An event filter lets the expand item act without the menu
 * closing.
 */
#include "app/frame/PersonalMenus.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QTimer>

namespace {

using namespace Qt::StringLiterals;

// Action data that does not convert to an int gives 0.
int CommandIdOf(const QAction* action)
{
    bool ok = false;
    const int id = action->data().toInt(&ok);
    return ok ? id : 0;
}

// Two chevrons pointing down: more items below.
QIcon ExpandIcon(const QColor& ink)
{
    // A 16 by 16 transparent pixmap gets two V strokes at y 4 and 9, each going from x 4 down 3
    // pixels to x 8 and back up to x 12.
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ink, 1.5));
    for (const int y : {4, 9}) {
        painter.drawLine(QPointF(4, y), QPointF(8, y + 3));
        painter.drawLine(QPointF(8, y + 3), QPointF(12, y));
    }
    return QIcon(pixmap);
}

}  // namespace

PersonalMenus::PersonalMenus(MenuUsage& usage, QObject* parent) : QObject(parent), usage_(usage) {}

void PersonalMenus::Manage(QMenu* menu)
{
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { Shown(menu); });
    connect(menu, &QMenu::aboutToHide, this, [this, menu] { Hidden(menu); });
    connect(menu, &QObject::destroyed, this, [this, menu] { open_.erase(menu); });
    menu->installEventFilter(this);
    // Submenus are managed recursively, but only those present at this call; a destroyed menu's
    // entry is dropped from open_.
    for (QAction* action : menu->actions())
        if (action->menu())
            Manage(action->menu());
}

bool PersonalMenus::ShowsAtOnce(const QAction* action) const
{
    // A submenu entry shows at once when any non-separator item inside it does, checked
    // recursively.
    if (const QMenu* sub = action->menu()) {
        for (const QAction* item : sub->actions())
            if (!item->isSeparator() && ShowsAtOnce(item))
                return true;
        return false;
    }
    return usage_.ShowsAtOnce(CommandIdOf(action));
}

void PersonalMenus::Shown(QMenu* menu)
{
    Hidden(menu);  // a menu shown again without closing starts afresh
    if (usage_.alwaysFull)
        return;
    Open open;
    bool anyShows = false;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        if (ShowsAtOnce(action))
            anyShows = true;
        else
            open.hidden.push_back(action);
    }
    // A menu of which nothing would show shows whole.
    if (!anyShows || open.hidden.empty())
        return;
    // This is reached only when some items show and some do not; a menu where every item shows, or
    // where none does, was returned unchanged just above.
    for (QAction* action : open.hidden)
        action->setVisible(false);
    open.expand = new QAction(ExpandIcon(menu->palette().color(QPalette::Text)), QString(), menu);
    open.expand->setToolTip(u"展開"_s);
    open.expand->setObjectName(u"ExpandMenu"_s);
    menu->addAction(open.expand);
    if (usage_.fullAfterDelay) {
        // The timer is the menu's child and restarts on each hover, so expansion waits for
        // delayMs_ with no new hovering.
        open.rest = new QTimer(menu);
        open.rest->setSingleShot(true);
        connect(open.rest, &QTimer::timeout, this, [this, menu] { Expand(menu); });
        // Moving on from item to item is not resting.
        connect(menu, &QMenu::hovered, open.rest, [timer = open.rest, this] { timer->start(delayMs_); });
        open.rest->start(delayMs_);
    }
    open_[menu] = std::move(open);
}

void PersonalMenus::Expand(QMenu* menu) { Restore(menu, true); }

void PersonalMenus::Hidden(QMenu* menu) { Restore(menu, false); }

void PersonalMenus::Restore(QMenu* menu, bool stillOpen)
{
    const auto found = open_.find(menu);
    if (found == open_.end())
        return;
    // The entry is moved out and erased before the deletes, so a second Restore for the same menu
    // finds nothing to undo.
    Open open = std::move(found->second);
    open_.erase(found);
    delete open.rest;
    delete open.expand;
    for (QAction* action : open.hidden)
        action->setVisible(true);
    if (stillOpen && menu->isVisible()) {
        menu->adjustSize();
        menu->update();
    }
}

QAction* PersonalMenus::ExpandItem(const QMenu* menu) const
{
    const auto found = open_.find(const_cast<QMenu*>(menu));
    return found == open_.end() ? nullptr : found->second.expand;
}

// The expand item is chosen without closing the menu.
bool PersonalMenus::eventFilter(QObject* watched, QEvent* event)
{
    auto* menu = qobject_cast<QMenu*>(watched);
    QAction* expand = menu ? ExpandItem(menu) : nullptr;
    if (!expand)
        return false;
    bool chosen = false;
    if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::MouseButtonPress)
        chosen = menu->actionAt(static_cast<QMouseEvent*>(event)->position().toPoint()) == expand;
    else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        chosen = (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) && menu->activeAction() == expand;
    }
    if (!chosen)
        return false;
    // The press is swallowed so that the menu does not act on it; expansion happens on the release
    // or on the key.
    if (event->type() != QEvent::MouseButtonPress)
        Expand(menu);
    return true;
}
