#include "platform/MenuUsage.h"

#include <algorithm>

void MenuUsage::NoteUsed(int id)
{
    if (id != 0)
        used_.insert(id);
}

bool MenuUsage::ShowsAtOnce(int id) const { return alwaysFull || basic_.contains(id) || used_.contains(id); }

std::vector<int> MenuUsage::Waiting(const std::vector<int>& ids) const
{
    std::vector<int> waiting;
    bool anyShows = false;
    for (const int id : ids) {
        if (id == 0)
            continue;
        if (ShowsAtOnce(id))
            anyShows = true;
        else
            waiting.push_back(id);
    }
    if (!anyShows)
        waiting.clear();
    return waiting;
}
