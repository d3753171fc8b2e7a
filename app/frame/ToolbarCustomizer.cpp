/*
 * Keeps the window's QToolBars in step with a ToolbarArrangement. Each edit (move, insert, remove,
 * image, new bar, rename, delete, reset, visibility) is first asked of the arrangement; only when
 * it agrees is the change copied onto the per-bar action lists, the bars refilled and Changed
 * emitted. bars_, buttons_ and customize_ are keyed by bar id and hold each bar's toolbar, its
 * button actions in arrangement order, and its trailing customise action. Mouse and drag events
 * arrive through the filter installed on every bar and every button widget: a press may begin a
 * drag, the drag carries the command id as mime data, and a drop is either noted as the landing of
 * a move or inserted as a new button. Command actions come from and go back to the hooks;
 * separators are made and deleted here.
 */
#include "app/frame/ToolbarCustomizer.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QDropEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QToolBar>
#include <QToolButton>

namespace {

using namespace Qt::StringLiterals;

// The customise button's face: a small arrow down.
QIcon CustomizeIcon(const QColor& ink)
{
    // The triangle (2,7), (8,7), (5,10) points down, 6 pixels wide and 3 high, on a transparent 10
    // by 16 pixmap.
    QPixmap pixmap(10, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawPolygon(QPolygonF({QPointF(2, 7), QPointF(8, 7), QPointF(5, 10)}));
    return QIcon(pixmap);
}

// Reads back the decimal text MimeOf wrote, so "12" gives 12. When the format is absent, the data
// is empty and toInt fails, so the result is -1, which callers treat as no command.
int IdOfMime(const QMimeData* mime)
{
    bool ok = false;
    const int id = QString::fromLatin1(mime->data(QString::fromLatin1(ToolbarCustomizer::kMimeType))).toInt(&ok);
    return ok ? id : -1;
}

}  // namespace

// Parented to the window, so Qt deletes it with the window. No bar exists until Build or
// AddUserBar runs.
ToolbarCustomizer::ToolbarCustomizer(QMainWindow& window, ToolbarArrangement& arrangement, Hooks hooks)
    : QObject(&window), window_(window), arrangement_(arrangement), hooks_(std::move(hooks))
{
}

// The id is stored as decimal text, so 42 becomes the bytes "42". A QDrag given this object takes
// ownership of it.
QMimeData* ToolbarCustomizer::MimeOf(int id)
{
    auto* mime = new QMimeData;
    mime->setData(QString::fromLatin1(kMimeType), QByteArray::number(id));
    return mime;
}

// Tears down each bar made before, handing its buttons back through Drop, then makes one bar per
// spec in the arrangement's order.
void ToolbarCustomizer::Build()
{
    for (auto& [id, bar] : bars_) {
        bar->clear();  // a combo leaves the bar whole, not deleted with it
        for (QAction* action : buttons_[id])
            Drop(action);
        window_.removeToolBar(bar);
        delete bar;
    }
    // The three maps are emptied together because their keys must match: Refill, PlaceOf and the
    // edit methods look bars up with at().
    bars_.clear();
    buttons_.clear();
    customize_.clear();
    for (const ToolbarSpec& spec : arrangement_.Bars())
        MakeBar(spec);
}

// The object name is what QMainWindow uses to save and restore the bar's state. Accepting drops,
// together with the filter, routes drag events on the bar to DragEvent.
QToolBar* ToolbarCustomizer::MakeBar(const ToolbarSpec& spec)
{
    auto* bar = new QToolBar(spec.title, &window_);
    bar->setObjectName(spec.name);
    bar->setAcceptDrops(true);
    bar->installEventFilter(this);
    window_.addToolBar(Qt::TopToolBarArea, bar);
    bars_[spec.id] = bar;
    for (const ToolButtonEntry& entry : spec.buttons)
        buttons_[spec.id].push_back(MakeButton(entry, *bar));
    // The customise action is owned by the bar and made once per bar; each Refill adds it again
    // after the buttons.
    auto* more = new QAction(CustomizeIcon(bar->palette().color(QPalette::ButtonText)), u"工具栏选项"_s, bar);
    auto* menu = new QMenu(bar);
    menu->addAction(hooks_.makeCustomize());
    more->setMenu(menu);
    customize_[spec.id] = more;
    // Refill puts the buttons on the bar. Then each entry whose user image is loaded has that
    // image set as its action's icon.
    Refill(spec.id);
    for (int index = 0; index < int(spec.buttons.size()); ++index)
        ApplyImage(spec.id, index);
    // A bar made once the window shows needs showing itself.
    bar->setVisible(spec.visible);
    return bar;
}

// An entry id of 0 stands for a separator. Any other id is a command whose action the makeButton
// hook supplies.
QAction* ToolbarCustomizer::MakeButton(const ToolButtonEntry& entry, QToolBar& bar)
{
    if (entry.id != 0)
        return hooks_.makeButton(entry.id);
    auto* separator = new QAction(&bar);
    separator->setSeparator(true);
    return separator;
}

// The counterpart of MakeButton: separators made here are freed with deleteLater, while command
// actions go back to the dropButton hook.
void ToolbarCustomizer::Drop(QAction* action)
{
    if (action->isSeparator())
        action->deleteLater();
    else
        hooks_.dropButton(action);
}

// Rebuilds the bar from buttons_ instead of editing it in place, so the bar always follows the
// list order with the customise action last. addAction gives the actions new widgets, so each
// widget needs the filter installed again.
void ToolbarCustomizer::Refill(int barId)
{
    QToolBar* bar = bars_.at(barId);
    bar->clear();
    for (QAction* action : ButtonsOf(barId)) {
        bar->addAction(action);
        if (QWidget* widget = bar->widgetForAction(action))
            widget->installEventFilter(this);
    }
    QAction* more = customize_.at(barId);
    bar->addAction(more);
    // InstantPopup opens the menu on any click on the customise button, not only on its arrow.
    if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(more))) {
        button->setPopupMode(QToolButton::InstantPopup);
        button->setObjectName(u"CustomizeButton"_s);
    }
}

QToolBar* ToolbarCustomizer::Bar(int barId) const
{
    const auto found = bars_.find(barId);
    return found == bars_.end() ? nullptr : found->second;
}

// Returns a copy; unlike ButtonsOf, an unknown id adds no entry to buttons_ and gives an empty
// list.
std::vector<QAction*> ToolbarCustomizer::Buttons(int barId) const
{
    const auto found = buttons_.find(barId);
    return found == buttons_.end() ? std::vector<QAction*>{} : found->second;
}

// The arrangement validates and applies the move first; only then are the action lists changed to
// match, so the two stay index for index.
bool ToolbarCustomizer::Move(int fromBar, int fromIndex, int toBar, int toIndex)
{
    if (!arrangement_.Move(fromBar, fromIndex, toBar, toIndex))
        return false;
    std::vector<QAction*>& from = ButtonsOf(fromBar);
    QAction* action = from[size_t(fromIndex)];
    from.erase(from.begin() + fromIndex);
    // toIndex counts positions before the erase. In [a,b,c,d,e], moving 1 to 4 (before e) erases
    // b, which leaves e at 3, so the insert uses 3 and gives [a,c,d,b,e].
    if (fromBar == toBar && toIndex > fromIndex)
        --toIndex;
    std::vector<QAction*>& to = ButtonsOf(toBar);
    // An index past the list appends and a negative one prepends.
    to.insert(to.begin() + std::clamp(toIndex, 0, int(to.size())), action);
    // The source bar is always refilled; a second Refill is needed only when the button left for
    // another bar.
    Refill(fromBar);
    if (toBar != fromBar)
        Refill(toBar);
    emit Changed();
    return true;
}

bool ToolbarCustomizer::Insert(int barId, int index, int id)
{
    // A single command, one that may stand on at most one button, is refused here, so a drop from
    // the dialog cannot add a second copy.
    if (arrangement_.IsSingle(id) || !arrangement_.Insert(barId, index, id))
        return false;
    std::vector<QAction*>& buttons = ButtonsOf(barId);
    buttons.insert(buttons.begin() + std::clamp(index, 0, int(buttons.size())), MakeButton({id, -1}, *bars_.at(barId)));
    Refill(barId);
    emit Changed();
    return true;
}

bool ToolbarCustomizer::Remove(int barId, int index)
{
    if (!arrangement_.Remove(barId, index))
        return false;
    std::vector<QAction*>& buttons = ButtonsOf(barId);
    QAction* action = buttons[size_t(index)];
    buttons.erase(buttons.begin() + index);
    Refill(barId);
    // The action is handed back only after Refill has taken it off the bar.
    Drop(action);
    emit Changed();
    return true;
}

bool ToolbarCustomizer::SetImage(int barId, int index, int userImage)
{
    // The image index must name a loaded user image, and the target must be an existing entry that
    // is not a single command. The arrangement is asked only after these checks.
    if (userImage < 0 || userImage >= int(userImages_.size()))
        return false;
    const ToolbarSpec* bar = arrangement_.Find(barId);
    if (!bar || index < 0 || index >= int(bar->buttons.size()) || arrangement_.IsSingle(bar->buttons[size_t(index)].id))
        return false;
    if (!arrangement_.SetImage(barId, index, userImage))
        return false;
    ApplyImage(barId, index);
    emit Changed();
    return true;
}

// Does nothing for a bar with no action list or an index past it. An entry with a negative or
// unloaded image keeps its current icon, so emptying the images leaves icons as they were.
void ToolbarCustomizer::ApplyImage(int barId, int index)
{
    // Images given before the bars are made come with them.
    const auto built = buttons_.find(barId);
    if (built == buttons_.end() || index >= int(built->second.size()))
        return;
    const int image = arrangement_.Find(barId)->buttons[size_t(index)].userImage;
    if (image >= 0 && image < int(userImages_.size()))
        ButtonsOf(barId)[size_t(index)]->setIcon(userImages_[size_t(image)]);
}

void ToolbarCustomizer::SetUserImages(const std::vector<QIcon>& images)
{
    // Replaces the whole list, then reapplies every entry's image across all bars.
    userImages_ = images;
    for (const ToolbarSpec& bar : arrangement_.Bars())
        for (int index = 0; index < int(bar.buttons.size()); ++index)
            ApplyImage(bar.id, index);
}

int ToolbarCustomizer::AddUserBar(const QString& title)
{
    const int id = arrangement_.AddUserBar(title);
    // A zero id means the arrangement refused the new bar, and nothing is made.
    if (id == 0)
        return 0;
    MakeBar(*arrangement_.Find(id));
    emit Changed();
    return id;
}

bool ToolbarCustomizer::Rename(int barId, const QString& title)
{
    if (!arrangement_.Rename(barId, title))
        return false;
    bars_.at(barId)->setWindowTitle(title);
    emit Changed();
    return true;
}

// The same teardown Build does, except the bar is freed with deleteLater; its entries leave all
// three maps together.
bool ToolbarCustomizer::DeleteUserBar(int barId)
{
    if (!arrangement_.DeleteUserBar(barId))
        return false;
    QToolBar* bar = bars_.at(barId);
    bar->clear();
    for (QAction* action : ButtonsOf(barId))
        Drop(action);
    window_.removeToolBar(bar);
    bar->deleteLater();
    bars_.erase(barId);
    buttons_.erase(barId);
    customize_.erase(barId);
    emit Changed();
    return true;
}

bool ToolbarCustomizer::Reset(int barId)
{
    // A null default does not stop the reset; it only skips the single-command clean-up.
    const ToolbarSpec* original = arrangement_.DefaultOf(barId);
    if (!arrangement_.Find(barId))
        return false;
    // A single command coming back leaves the bar it stands on now (it
    // stands on one button at most).
    if (original)
        for (const ToolButtonEntry& entry : original->buttons) {
            if (!arrangement_.IsSingle(entry.id))
                continue;
            // Only the first other bar found holding the command loses that button. Each Remove
            // also emits Changed on its own.
            for (const ToolbarSpec& other : arrangement_.Bars()) {
                const auto held = std::find_if(other.buttons.begin(), other.buttons.end(),
                                               [&](const ToolButtonEntry& button) { return button.id == entry.id; });
                // A copy on barId itself is left alone, since every button of that bar is dropped
                // below.
                if (other.id != barId && held != other.buttons.end()) {
                    // Remove changes the bar lists being walked, so the break ends the inner loop
                    // at once.
                    Remove(other.id, int(held - other.buttons.begin()));
                    break;
                }
            }
        }
    // The old actions are all dropped after the bar lets go of them, and the list is rebuilt from
    // the arrangement's restored entries.
    std::vector<QAction*>& buttons = ButtonsOf(barId);
    bars_.at(barId)->clear();
    for (QAction* action : buttons)
        Drop(action);
    buttons.clear();
    arrangement_.Reset(barId);
    for (const ToolButtonEntry& entry : arrangement_.Find(barId)->buttons)
        buttons.push_back(MakeButton(entry, *bars_.at(barId)));
    Refill(barId);
    // The hook is optional; when set, it runs once the bar already shows its default buttons.
    if (hooks_.afterReset)
        hooks_.afterReset(barId);
    emit Changed();
    return true;
}

bool ToolbarCustomizer::SetVisible(int barId, bool visible)
{
    if (!arrangement_.SetVisible(barId, visible))
        return false;
    bars_.at(barId)->setVisible(visible);
    emit Changed();
    return true;
}

// isHidden reflects only the bar's own hidden flag, so a bar in a window not yet shown still
// counts as visible.
void ToolbarCustomizer::TakeVisibility()
{
    for (const auto& [id, bar] : bars_)
        arrangement_.SetVisible(id, !bar->isHidden());
}

// A linear search over every bar's buttons for the widget its bar made for each action. The result
// is {0, -1} when the widget is none of them.
ToolbarCustomizer::Place ToolbarCustomizer::PlaceOf(QObject* widget) const
{
    for (const auto& [id, buttons] : buttons_)
        for (int index = 0; index < int(buttons.size()); ++index)
            if (bars_.at(id)->widgetForAction(buttons[size_t(index)]) == widget)
                return {id, index};
    return {};
}

// Returns the index of the first visible button whose centre lies after pos along the bar's
// direction, or the list size when pos is past all of them. With centres at x 12, 36 and 60, a
// drop at x 40 gives 2.
int ToolbarCustomizer::DropIndex(int barId, QPoint pos) const
{
    const QToolBar* bar = Bar(barId);
    const std::vector<QAction*> buttons = Buttons(barId);
    if (!bar)
        return 0;
    const bool vertical = bar->orientation() == Qt::Vertical;
    for (int index = 0; index < int(buttons.size()); ++index) {
        const QWidget* widget = bar->widgetForAction(buttons[size_t(index)]);
        if (!widget || widget->isHidden())
            continue;
        const QPoint centre = widget->geometry().center();
        if (vertical ? pos.y() < centre.y() : pos.x() < centre.x())
            return index;
    }
    return int(buttons.size());
}

void ToolbarCustomizer::StartDrag(Place from, QWidget& widget)
{
    auto* drag = new QDrag(this);
    drag->setMimeData(MimeOf(arrangement_.Find(from.bar)->buttons[size_t(from.index)].id));
    drag->setPixmap(widget.grab());
    drag->setHotSpot(QPoint(widget.width() / 2, widget.height() / 2));
    dragged_ = from;
    landing_ = {};
    // exec runs a nested event loop until the drop. While it runs, DragEvent only records the
    // landing, so the pressed button's widget is not rebuilt under the drag.
    const Qt::DropAction done = drag->exec(Qt::MoveAction);
    // Both places are copied and cleared before acting. A landing means a move; no landing with
    // IgnoreAction means the button was dropped where nothing accepted it, and it is removed.
    const Place from2 = dragged_;
    const Place landing = landing_;
    dragged_ = {};
    landing_ = {};
    // The bars change only now: the button pressed lives through the drag.
    if (landing.bar != 0)
        Move(from2.bar, from2.index, landing.bar, landing.index);
    else if (done == Qt::IgnoreAction)
        Remove(from2.bar, from2.index);
}

bool ToolbarCustomizer::DragEvent(int barId, QEvent* event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both cases. A drag
        // without the command format is left unhandled.
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (!drag->mimeData()->hasFormat(QString::fromLatin1(kMimeType)))
            return false;
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        // A payload that is not a number is refused, and the drop goes unhandled.
        const int id = IdOfMime(drop->mimeData());
        if (id < 0)
            return false;
        const int index = DropIndex(barId, drop->position().toPoint());
        // A drop from a bar drag is only noted for StartDrag to apply. A drop with no bar drag
        // under way, as from the dialog, is inserted as a new button at once.
        if (dragged_.bar != 0)
            landing_ = {barId, index};
        else
            Insert(barId, index, id);
        drop->acceptProposedAction();
        return true;
    }
    default:
        return false;
    }
}

void ToolbarCustomizer::ButtonMenu(Place place, QPoint globalPos)
{
    QMenu menu;
    QAction* remove = menu.addAction(u"删除(&D)"_s);
    QAction* image = menu.addAction(u"更改按钮图像(&I)..."_s);
    const int id = arrangement_.Find(place.bar)->buttons[size_t(place.index)].id;
    // The image item is disabled for separators (id 0) and single commands; SetImage also refuses
    // single commands.
    image->setEnabled(id != 0 && !arrangement_.IsSingle(id));
    QAction* chosen = menu.exec(globalPos);
    if (chosen == remove) {
        Remove(place.bar, place.index);
    } else if (chosen == image && hooks_.chooseImage) {
        // Without a chooseImage hook the image item does nothing. A negative pick leaves the
        // button as it is.
        const int picked = hooks_.chooseImage(userImages_);
        if (picked >= 0)
            SetImage(place.bar, place.index, picked);
    }
}

bool ToolbarCustomizer::eventFilter(QObject* watched, QEvent* event)
{
    // Events on a bar itself go only to DragEvent; every other watched object is a button widget
    // installed by Refill.
    for (const auto& [id, bar] : bars_)
        if (watched == bar)
            return DragEvent(id, event);
    // Only the mouse and the context menu concern a button: the lookup is
    // not made for the paints and hovers that pass by.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
    case QEvent::ContextMenu:
        break;
    default:
        return false;
    }
    const Place place = PlaceOf(watched);
    // A widget that no longer shows a listed button passes its events through.
    if (place.bar == 0)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Only a left press starts anything: always while customising, otherwise only with Alt
        // held. The press is swallowed, so the button does not act on it.
        if (mouse->button() != Qt::LeftButton || !(customizing_ || (mouse->modifiers() & Qt::AltModifier)))
            return false;
        pressed_ = place;
        pressPos_ = mouse->globalPosition().toPoint();
        return true;
    }
    case QEvent::MouseMove: {
        if (pressed_.bar == 0)
            return false;
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Movement short of the platform drag distance keeps the press pending. With a distance of
        // 10, moving 6 right and 4 down gives a Manhattan length of 10 and starts the drag.
        if ((mouse->globalPosition().toPoint() - pressPos_).manhattanLength() >= QApplication::startDragDistance()) {
            const Place from = pressed_;
            // The press is cleared before StartDrag, whose exec does not return until the drag
            // ends.
            pressed_ = {};
            StartDrag(from, *static_cast<QWidget*>(watched));
        }
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (pressed_.bar == 0)
            return false;
        // A release ending a press that never became a drag is swallowed as well, so the button is
        // not clicked.
        pressed_ = {};
        return true;
    case QEvent::ContextMenu:
        // Outside customising, the widget's own context-menu handling goes on.
        if (!customizing_)
            return false;
        ButtonMenu(place, static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    default:
        return false;
    }
}
