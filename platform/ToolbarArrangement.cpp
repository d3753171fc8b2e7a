/*
 * Holds the live toolbars, begun as a copy of the defaults and edited by index-checked operations
 * that return false on a bad bar or place. Write turns them into a compact JSON array. Read runs
 * Parse, then Readable, then Merge, and only then replaces the bars and renames them, so a form
 * that fails any step leaves the arrangement unchanged. The single commands are kept on at most
 * one button by Reset, Merge and AddMissingDefaults.
 */
#include "platform/ToolbarArrangement.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace {

// The images of a user image strip are few; an index beyond this is damage.
constexpr int kMaxUserImage = 4096;

// The image member is left out for -1, and ButtonFromJson reads its absence back as -1.
QJsonObject ToJson(const ToolbarSpec& bar)
{
    QJsonArray buttons;
    for (const ToolButtonEntry& button : bar.buttons) {
        QJsonObject entry{{u"id"_s, button.id}};
        if (button.userImage >= 0)
            entry.insert(u"image"_s, button.userImage);
        buttons.append(entry);
    }
    return {{u"id"_s, bar.id},
            {u"title"_s, bar.title},
            {u"user"_s, bar.user},
            {u"visible"_s, bar.visible},
            {u"buttons"_s, buttons}};
}

// An integer member, when it is one.
std::optional<int> IntOf(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = object.value(key);
    if (!value.isDouble())
        return std::nullopt;
    // Converted only within int's range: beyond it (or NaN) the conversion
    // itself is undefined.
    const double number = value.toDouble();
    // The negated comparison also refuses NaN, and the trunc test refuses fractions such as 3.5.
    if (!(number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) ||
        number != std::trunc(number))
        return std::nullopt;
    return int(number);
}

std::optional<ToolButtonEntry> ButtonFromJson(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    const std::optional<int> id = IntOf(object, u"id"_s);
    if (!id || *id < 0)
        return std::nullopt;
    ToolButtonEntry button{*id, -1};
    if (object.contains(u"image"_s)) {
        const std::optional<int> image = IntOf(object, u"image"_s);
        if (!image || *image < 0 || *image > kMaxUserImage)
            return std::nullopt;
        button.userImage = *image;
    }
    return button;
}

std::optional<ToolbarSpec> BarFromJson(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    const std::optional<int> id = IntOf(object, u"id"_s);
    if (!id || !object.value(u"title"_s).isString() || !object.value(u"user"_s).isBool() ||
        !object.value(u"visible"_s).isBool() || !object.value(u"buttons"_s).isArray())
        return std::nullopt;
    ToolbarSpec bar{*id, object.value(u"title"_s).toString(), {}, object.value(u"user"_s).toBool(),
                    object.value(u"visible"_s).toBool(), {}};
    // One malformed button makes the whole bar, and so the whole form, unreadable.
    for (const QJsonValue& entry : object.value(u"buttons"_s).toArray()) {
        const std::optional<ToolButtonEntry> button = ButtonFromJson(entry);
        if (!button)
            return std::nullopt;
        bar.buttons.push_back(*button);
    }
    return bar;
}

}  // namespace

// bars_ is built from defaults_ after defaults_ has been moved in, which depends on defaults_
// being declared before bars_.
ToolbarArrangement::ToolbarArrangement(std::vector<ToolbarSpec> defaults, std::vector<int> single)
    : defaults_(std::move(defaults)), single_(std::move(single)), bars_(defaults_)
{
}

ToolbarSpec* ToolbarArrangement::Find(int barId)
{
    auto found = std::find_if(bars_.begin(), bars_.end(), [barId](const ToolbarSpec& bar) { return bar.id == barId; });
    return found == bars_.end() ? nullptr : &*found;
}

const ToolbarSpec* ToolbarArrangement::Find(int barId) const
{
    return const_cast<ToolbarArrangement*>(this)->Find(barId);
}

const ToolbarSpec* ToolbarArrangement::DefaultOf(int barId) const
{
    for (const ToolbarSpec& bar : defaults_)
        if (bar.id == barId)
            return &bar;
    return nullptr;
}

bool ToolbarArrangement::InRange(int barId, int index, bool atEndToo) const
{
    const ToolbarSpec* bar = Find(barId);
    // With atEndToo, an index one past the last button is accepted, so a button can be placed at
    // the end.
    return bar && index >= 0 && index < int(bar->buttons.size()) + (atEndToo ? 1 : 0);
}

bool ToolbarArrangement::Move(int fromBar, int fromIndex, int toBar, int toIndex)
{
    // A negative toIndex is checked as 0, and the clamp below puts it first.
    if (!InRange(fromBar, fromIndex, false) || !InRange(toBar, std::max(0, toIndex), true))
        return false;
    std::vector<ToolButtonEntry>& from = Find(fromBar)->buttons;
    const ToolButtonEntry button = from[size_t(fromIndex)];
    from.erase(from.begin() + fromIndex);
    // Taking the button away shifts the later places down by one. For example, moving index 1 to
    // index 4 on a bar of five buttons lands it at 3 in the four that remain.
    if (fromBar == toBar && toIndex > fromIndex)
        --toIndex;
    std::vector<ToolButtonEntry>& to = Find(toBar)->buttons;
    to.insert(to.begin() + std::clamp(toIndex, 0, int(to.size())), button);
    return true;
}

bool ToolbarArrangement::Insert(int barId, int index, int id)
{
    ToolbarSpec* bar = Find(barId);
    if (!bar)
        return false;
    // The id is not checked against known commands or the single list.
    bar->buttons.insert(bar->buttons.begin() + std::clamp(index, 0, int(bar->buttons.size())), ToolButtonEntry{id, -1});
    return true;
}

bool ToolbarArrangement::Remove(int barId, int index)
{
    if (!InRange(barId, index, false))
        return false;
    std::vector<ToolButtonEntry>& buttons = Find(barId)->buttons;
    buttons.erase(buttons.begin() + index);
    return true;
}

bool ToolbarArrangement::SetImage(int barId, int index, int userImage)
{
    // A separator cannot be given an image.
    if (!InRange(barId, index, false) || Find(barId)->buttons[size_t(index)].id == 0)
        return false;
    Find(barId)->buttons[size_t(index)].userImage = userImage;
    return true;
}

bool ToolbarArrangement::IsSingle(int id) const { return std::find(single_.begin(), single_.end(), id) != single_.end(); }

void ToolbarArrangement::NameBars()
{
    for (ToolbarSpec& bar : bars_) {
        const ToolbarSpec* original = DefaultOf(bar.id);
        // A built-in bar takes its default's name; a user bar gets UserToolbar and its id, e.g.
        // UserToolbar59432.
        bar.name = original ? original->name : u"UserToolbar%1"_s.arg(bar.id);
    }
}

int ToolbarArrangement::UserBarCount() const
{
    return int(std::count_if(bars_.begin(), bars_.end(), [](const ToolbarSpec& bar) { return bar.user; }));
}

int ToolbarArrangement::AddUserBar(const QString& title)
{
    // This takes the lowest id in the user range that no bar uses, so ids freed by DeleteUserBar
    // are reused.
    for (int id = kFirstUserToolbar; id < kFirstUserToolbar + kMaxUserToolbars; ++id) {
        if (Find(id))
            continue;
        bars_.push_back(ToolbarSpec{id, title, {}, true, true, {}});
        NameBars();
        return id;
    }
    return 0;
}

bool ToolbarArrangement::Rename(int barId, const QString& title)
{
    ToolbarSpec* bar = Find(barId);
    if (!bar || !bar->user || title.isEmpty())
        return false;
    bar->title = title;
    return true;
}

bool ToolbarArrangement::DeleteUserBar(int barId)
{
    const ToolbarSpec* bar = Find(barId);
    if (!bar || !bar->user)
        return false;
    // bar points into bars_, so its distance from data() is its index.
    bars_.erase(bars_.begin() + (bar - bars_.data()));
    return true;
}

bool ToolbarArrangement::Reset(int barId)
{
    ToolbarSpec* bar = Find(barId);
    if (!bar)
        return false;
    const ToolbarSpec* original = DefaultOf(barId);
    // A user bar has no default, so it ends up empty.
    bar->buttons = original ? original->buttons : std::vector<ToolButtonEntry>{};
    // A single command put back here leaves the bar it was moved to.
    for (ToolbarSpec& other : bars_) {
        if (other.id == barId)
            continue;
        // Each single command now back on this bar is removed from every other bar, so it stands
        // on one button again.
        std::erase_if(other.buttons, [this, bar](const ToolButtonEntry& button) {
            return IsSingle(button.id) && std::any_of(bar->buttons.begin(), bar->buttons.end(),
                                                      [&](const ToolButtonEntry& own) { return own.id == button.id; });
        });
    }
    return true;
}

bool ToolbarArrangement::SetVisible(int barId, bool visible)
{
    ToolbarSpec* bar = Find(barId);
    if (!bar)
        return false;
    bar->visible = visible;
    return true;
}

QByteArray ToolbarArrangement::Write() const
{
    QJsonArray bars;
    for (const ToolbarSpec& bar : bars_)
        bars.append(ToJson(bar));
    return QJsonDocument(bars).toJson(QJsonDocument::Compact);
}

std::optional<std::vector<ToolbarSpec>> ToolbarArrangement::Parse(const QByteArray& form) const
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(form, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return std::nullopt;
    std::vector<ToolbarSpec> bars;
    for (const QJsonValue& value : document.array()) {
        std::optional<ToolbarSpec> bar = BarFromJson(value);
        if (!bar)
            return std::nullopt;
        bars.push_back(std::move(*bar));
    }
    return bars;
}

bool ToolbarArrangement::Readable(const std::vector<ToolbarSpec>& bars) const
{
    std::set<int> ids;
    for (const ToolbarSpec& bar : bars) {
        if (!ids.insert(bar.id).second)
            return false;
        if (bar.user && (bar.id < kFirstUserToolbar || bar.id >= kFirstUserToolbar + kMaxUserToolbars ||
                         bar.title.isEmpty()))
            return false;
    }
    return true;
}

void ToolbarArrangement::Merge(std::vector<ToolbarSpec>& bars, const std::function<bool(int id)>& isKnown) const
{
    // A built-in bar that the defaults no longer have is dropped; user bars stay.
    std::erase_if(bars, [this](const ToolbarSpec& bar) { return !bar.user && !DefaultOf(bar.id); });
    std::set<int> placed;  // the single commands met so far
    for (ToolbarSpec& bar : bars)
        std::erase_if(bar.buttons, [&](const ToolButtonEntry& button) {
            // Separators are kept, even though isKnown is never asked about id 0.
            if (button.id == 0)
                return false;
            if (!isKnown(button.id))
                return true;
            // placed fills in bar order, so a single command keeps only its first button; later
            // ones are erased.
            return IsSingle(button.id) && !placed.insert(button.id).second;
        });
    AddMissingDefaults(bars);
}

// Each built-in bar the form lacks goes after the nearest one before it in
// the defaults (first when none is there), without the single commands the
// form has placed elsewhere.
void ToolbarArrangement::AddMissingDefaults(std::vector<ToolbarSpec>& bars) const
{
    const auto find = [&bars](int id) {
        return std::find_if(bars.begin(), bars.end(), [id](const ToolbarSpec& bar) { return bar.id == id; });
    };
    const auto placed = [&bars, this](int id) {
        return IsSingle(id) && std::any_of(bars.begin(), bars.end(), [id](const ToolbarSpec& bar) {
                   return std::any_of(bar.buttons.begin(), bar.buttons.end(),
                                      [id](const ToolButtonEntry& button) { return button.id == id; });
               });
    };
    // after marks the place just past the last default seen in bars, starting at the front.
    auto after = bars.begin();
    for (const ToolbarSpec& original : defaults_) {
        const auto found = find(original.id);
        if (found != bars.end()) {
            after = found + 1;
            continue;
        }
        ToolbarSpec bar = original;
        // placed scans bars as they grow, so a single command kept by a default added earlier is
        // also left out of a later one.
        std::erase_if(bar.buttons, [&](const ToolButtonEntry& button) { return placed(button.id); });
        // insert returns the new bar's place, and after moves to just past it, so consecutive
        // missing defaults keep their default order.
        after = bars.insert(after, std::move(bar)) + 1;
    }
}

bool ToolbarArrangement::Read(const QByteArray& form, const std::function<bool(int id)>& isKnown)
{
    std::optional<std::vector<ToolbarSpec>> bars = Parse(form);
    // Nothing has been changed yet, so a failure here leaves bars_ as it was.
    if (!bars || !Readable(*bars))
        return false;
    Merge(*bars, isKnown);
    bars_ = std::move(*bars);
    // Names are not part of the form, so they are made again for the bars just read.
    NameBars();
    return true;
}
