#include "platform/MenuUsage.h"

void MenuUsage::NoteUsed(int id)
{
    if (id != 0)
        used_.insert(id);
}

bool MenuUsage::ShowsAtOnce(int id) const { return alwaysFull || basic_.contains(id) || used_.contains(id); }
