#include "app/settings/CustomizationProfile.h"

#include <QSettings>
#include <QStringList>

#include "platform/KeyAssignments.h"
#include "platform/MenuUsage.h"
#include "platform/ToolbarArrangement.h"

using namespace Qt::StringLiterals;

namespace {

const QString kUsedCommands = u"Customization/UsedCommands"_s;
const QString kAlwaysFull = u"Customization/AlwaysFullMenus"_s;
const QString kAfterDelay = u"Customization/FullMenusAfterDelay"_s;
const QString kToolbars = u"Customization/Toolbars"_s;
const QString kKeys = u"Customization/Keys"_s;

// A value as the profile keeps it. Written, a value with a comma is quoted;
// edited by hand without its quotes it reads as a list split at its commas
// (of strings, or of variants when a part begins with '@', as a form's
// "@ByteArray(" does, its ")" left on the last part):
// the parts are joined again.
QVariant KeptValue(const QSettings& profile, const QString& key)
{
    const QVariant value = profile.value(key);
    if (value.typeId() != QMetaType::QStringList && value.typeId() != QMetaType::QVariantList)
        return value;
    const QString joined = value.toStringList().join(u',');
    const QString bytes = u"@ByteArray("_s;
    if (joined.startsWith(bytes) && joined.endsWith(u')'))
        return joined.mid(bytes.size(), joined.size() - bytes.size() - 1).toLatin1();
    return joined;
}

// A kept form read by read; a damaged one is forgotten.
template <class Read>
KeptForm ReadForm(QSettings& profile, const QString& key, Read read)
{
    if (!profile.contains(key))
        return KeptForm::None;
    if (read(KeptValue(profile, key).toByteArray()))
        return KeptForm::Taken;
    profile.remove(key);
    return KeptForm::Damaged;
}

}  // namespace

void ReadMenuUsage(QSettings& profile, MenuUsage& usage)
{
    usage.ReadUsedCommands(KeptValue(profile, kUsedCommands).toString());
    usage.alwaysFull = profile.value(kAlwaysFull, false).toBool();
    usage.fullAfterDelay = profile.value(kAfterDelay, true).toBool();
}

void WriteMenuUsage(QSettings& profile, const MenuUsage& usage)
{
    profile.setValue(kUsedCommands, usage.UsedCommandsForm());
    profile.setValue(kAlwaysFull, usage.alwaysFull);
    profile.setValue(kAfterDelay, usage.fullAfterDelay);
}

KeptForm ReadToolbarArrangement(QSettings& profile, ToolbarArrangement& arrangement,
                                const std::function<bool(int id)>& isKnown)
{
    return ReadForm(profile, kToolbars, [&](const QByteArray& form) { return arrangement.Read(form, isKnown); });
}

void WriteToolbarArrangement(QSettings& profile, const ToolbarArrangement& arrangement)
{
    profile.setValue(kToolbars, arrangement.Write());
}

KeptForm ReadKeyAssignments(QSettings& profile, KeyAssignments& keys)
{
    return ReadForm(profile, kKeys, [&](const QByteArray& form) { return keys.Read(form); });
}

void WriteKeyAssignments(QSettings& profile, const KeyAssignments& keys) { profile.setValue(kKeys, keys.Write()); }
