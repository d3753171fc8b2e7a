#pragma once
// The toolbars as the user arranges them: each bar its id, title, whether
// it shows, and its buttons in order (a command id, 0 a separator, and the
// user image a button was given). The built-in bars come from their
// defaults and can be reset to them; the user makes up to ten bars of his
// own, with ids from kFirstUserToolbar. The whole arrangement has a text
// form that is kept across runs. A form kept by an earlier version is merged
// with today's defaults (see Read); only one that cannot be read is lost.
#include <functional>
#include <optional>
#include <vector>

#include <QByteArray>
#include <QString>

struct ToolButtonEntry {
    int id = 0;          // 0: a separator
    int userImage = -1;  // index into the user images; -1: the command's own look

    bool operator==(const ToolButtonEntry&) const = default;
};

struct ToolbarSpec {
    int id = 0;
    QString title;
    // The bar's window name (what its place in the window's layout is kept
    // under); not part of the kept form: a built-in bar's is its default's,
    // a user bar's "UserToolbar" and its id.
    QString name;
    bool user = false;
    bool visible = true;
    std::vector<ToolButtonEntry> buttons;

    bool operator==(const ToolbarSpec&) const = default;
};

class ToolbarArrangement {
public:
    static constexpr int kFirstUserToolbar = 59432;
    static constexpr int kMaxUserToolbars = 10;

    // The built-in bars as they come; the arrangement starts as them.
    // single: the commands that stand on one button at most (a combo box
    // is one window).
    explicit ToolbarArrangement(std::vector<ToolbarSpec> defaults = {}, std::vector<int> single = {});

    const std::vector<ToolbarSpec>& Bars() const { return bars_; }
    ToolbarSpec* Find(int barId);
    const ToolbarSpec* Find(int barId) const;
    const ToolbarSpec* DefaultOf(int barId) const;

    // A button from one place to another (the same bar or another); the
    // index is where it lands counted before it is taken away. False when
    // either place does not exist.
    bool Move(int fromBar, int fromIndex, int toBar, int toIndex);
    // A new button for command id at index (clamped to the bar's end).
    bool Insert(int barId, int index, int id);
    bool Remove(int barId, int index);
    bool SetImage(int barId, int index, int userImage);

    // A user bar named title; its id, or 0 when ten exist already.
    int AddUserBar(const QString& title);
    bool Rename(int barId, const QString& title);
    // Only user bars can be deleted.
    bool DeleteUserBar(int barId);
    // A built-in bar gets its default buttons back (a single command among
    // them leaves the bar it was moved to); a user bar is emptied.
    bool Reset(int barId);
    bool SetVisible(int barId, bool visible);
    int UserBarCount() const;
    // Whether command id stands on one button at most.
    bool IsSingle(int id) const;

    // The kept form, and back. Read keeps what still applies of a form that
    // other defaults wrote: the buttons of commands that isKnown refuses are
    // dropped, a built-in bar the form lacks comes from its default, a bar
    // no longer built in goes, and a single command stands where it stands
    // first. It gives nothing (and changes nothing) only for a form that
    // cannot be read: not the form at all, a bar id twice, or a user bar
    // with an id out of range or no title.
    QByteArray Write() const;
    bool Read(const QByteArray& form, const std::function<bool(int id)>& isKnown);

private:
    std::optional<std::vector<ToolbarSpec>> Parse(const QByteArray& form) const;
    bool Readable(const std::vector<ToolbarSpec>& bars) const;
    void Merge(std::vector<ToolbarSpec>& bars, const std::function<bool(int id)>& isKnown) const;
    void AddMissingDefaults(std::vector<ToolbarSpec>& bars) const;
    bool InRange(int barId, int index, bool atEndToo) const;
    void NameBars();

    std::vector<ToolbarSpec> defaults_;
    std::vector<int> single_;
    std::vector<ToolbarSpec> bars_;
};
