#pragma once
// What the user's customising starts from and is read back against: the
// built-in toolbars, the commands a button may carry, and each command's
// default keys (the menus', the looks' and the hidden commands').
#include <map>
#include <vector>

#include "platform/KeyAssignments.h"
#include "platform/ToolbarArrangement.h"

inline constexpr int kStandardToolbar = 129;
inline constexpr int kZoomToolbar = 32860;

// 標準 and 縮放 with their buttons in the edition in force.
std::vector<ToolbarSpec> DefaultToolbars();
// The commands that stand on one button at most: the two combos.
std::vector<int> SingleToolbarCommands();
// Whether a toolbar button may carry command id in the edition in force.
bool IsToolbarCommand(int id);
// Every command of the edition in force with its default keys (none for
// most).
std::map<int, KeyAssignments::Keys> DefaultKeys();
