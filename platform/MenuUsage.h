#pragma once
// Which commands a personalised menu shows at once: the basic commands and
// those the user has used; the others wait until the menu is expanded. With
// full menus always on, every command shows.
#include <set>
#include <utility>

#include <QString>

class MenuUsage {
public:
    void SetBasicCommands(std::set<int> ids) { basic_ = std::move(ids); }
    const std::set<int>& BasicCommands() const { return basic_; }

    // A command the user chose: from now on it shows at once.
    void NoteUsed(int id);
    const std::set<int>& UsedCommands() const { return used_; }
    void SetUsedCommands(std::set<int> ids) { used_ = std::move(ids); }
    // The kept form of the used commands: their ids, comma-separated; and
    // back, passing over what is not a command id.
    QString UsedCommandsForm() const;
    void ReadUsedCommands(const QString& form);
    // Forgets every use: the menus show the basic commands only.
    void ForgetUse() { used_.clear(); }

    // Full menus always (personalisation off).
    bool alwaysFull = false;
    // A menu rested on for a moment shows whole.
    bool fullAfterDelay = true;

    // Whether command id shows before its menu is expanded.
    bool ShowsAtOnce(int id) const;

private:
    std::set<int> basic_;
    std::set<int> used_;
};
