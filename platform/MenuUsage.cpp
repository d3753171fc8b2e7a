/*
 * Used ids live in a set, so each id is noted once and the kept form lists them in ascending
 * order.
 */
#include "platform/MenuUsage.h"

#include <QStringList>

void MenuUsage::NoteUsed(int id)
{
    if (id != 0)
        used_.insert(id);
}

bool MenuUsage::ShowsAtOnce(int id) const { return alwaysFull || basic_.contains(id) || used_.contains(id); }

QString MenuUsage::UsedCommandsForm() const
{
    QStringList ids;
    for (const int id : used_)
        ids << QString::number(id);
    return ids.join(u',');
}

void MenuUsage::ReadUsedCommands(const QString& form)
{
    used_.clear();
    // Zero, negative and unreadable entries are passed over: "3,x,-2,,7" reads as 3 and 7.
    for (const QStringView text : QStringView(form).split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int id = text.toInt(&ok);
        if (ok && id > 0)
            used_.insert(id);
    }
}
