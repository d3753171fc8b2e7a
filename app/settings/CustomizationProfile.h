#pragma once
// What the user made of the menus, toolbars and keys, kept in the program's
// profile beside the look and the window layout: the commands used (which
// the personalised menus show at once) and the menus' options, the toolbar
// arrangement, and the keys that differ from the defaults.
#include <functional>

class KeyAssignments;
class MenuUsage;
class QSettings;
class ToolbarArrangement;

void ReadMenuUsage(QSettings& profile, MenuUsage& usage);
void WriteMenuUsage(QSettings& profile, const MenuUsage& usage);

// How a kept form was found: none kept, taken, or damaged (then the
// defaults stay and the damaged form is forgotten, so it is told once).
enum class KeptForm { None, Taken, Damaged };

KeptForm ReadToolbarArrangement(QSettings& profile, ToolbarArrangement& arrangement,
                                const std::function<bool(int id)>& isKnown);
void WriteToolbarArrangement(QSettings& profile, const ToolbarArrangement& arrangement);

KeptForm ReadKeyAssignments(QSettings& profile, KeyAssignments& keys);
void WriteKeyAssignments(QSettings& profile, const KeyAssignments& keys);
