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

// A kept form read by read; a damaged one is forgotten.
template <class Read>
KeptForm ReadForm(QSettings& profile, const QString& key, Read read)
{
    if (!profile.contains(key))
        return KeptForm::None;
    if (read(profile.value(key).toByteArray()))
        return KeptForm::Taken;
    profile.remove(key);
    return KeptForm::Damaged;
}

}  // namespace

void ReadMenuUsage(QSettings& profile, MenuUsage& usage)
{
    // The list as written is one quoted string; edited without its quotes
    // it reads as a list of strings.
    const QVariant used = profile.value(kUsedCommands);
    usage.ReadUsedCommands(used.typeId() == QMetaType::QStringList ? used.toStringList().join(u',') : used.toString());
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
