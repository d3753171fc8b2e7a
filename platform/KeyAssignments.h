#pragma once
// The keys of the commands: each command's default keys (the accelerator
// table) and the keys the user gave it instead. A key stands for one
// command at most: giving it to one takes it from any other. Only what
// differs from the defaults is kept across runs, and read back under the
// defaults of a later version (see Read).
#include <map>
#include <optional>

#include <QByteArray>
#include <QKeySequence>
#include <QList>

class KeyAssignments {
public:
    using Keys = QList<QKeySequence>;

    explicit KeyAssignments(std::map<int, Keys> defaults = {});

    Keys KeysOf(int id) const;
    // The command that key stands for; 0 when none.
    int CommandOf(const QKeySequence& key) const;
    // Gives key to id (taking it from any other command).
    void Assign(int id, const QKeySequence& key);
    void Remove(int id, const QKeySequence& key);
    void ResetAll() { keys_ = defaults_; }
    // The commands whose keys differ from their defaults.
    std::map<int, Keys> Changed() const;

    // The kept form (the changed commands only), and back. Read merges a
    // form that other defaults wrote: the commands this version lacks are
    // passed over, and a key the form gives one command is taken from the
    // command that has it by default. It gives nothing (and changes
    // nothing) only for a form that cannot be read: not the form at all, a
    // key that does not read, or a key given to two commands.
    QByteArray Write() const;
    bool Read(const QByteArray& form);

private:
    std::optional<std::map<int, Keys>> Given(const QByteArray& form) const;

    std::map<int, Keys> defaults_;
    std::map<int, Keys> keys_;
};
