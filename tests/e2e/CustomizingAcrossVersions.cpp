// A profile kept by another version of the program (a button of a command
// this one lacks, a built-in bar it does not list, keys of a command it
// does not have): the user's toolbars and keys come back as he left them,
// the built-in bar from its defaults, and nothing is told damaged.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QToolBar>

#include "app/commands/CommandIds.h"
#include "app/frame/ToolbarCustomizer.h"
#include "foundation/Edition.h"
#include "foundation/FoundationGlobals.h"
#include "support/MainWindowFixture.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int kStandard = 129;
constexpr int kZoom = 32860;
constexpr int kUnknownCommand = 8123;

class CustomizingAcrossVersions : public MainWindowFixture {
protected:
    std::vector<ToolButtonEntry> Buttons(int bar) const
    {
        return window->Toolbars().Arrangement().Find(bar)->buttons;
    }
    QList<QKeySequence> KeysOf(int id) const
    {
        QList<QKeySequence> keys;
        for (QAction* action : window->ActionsOf(id))
            keys += action->shortcuts();
        return keys;
    }
};

// The kept toolbars as another version leaves them: an unknown command's
// button first on the standard bar, and no zoom bar.
QByteArray OtherVersionsToolbars(const QByteArray& kept)
{
    QJsonArray bars;
    for (const QJsonValue& value : QJsonDocument::fromJson(kept).array()) {
        QJsonObject bar = value.toObject();
        if (bar.value(u"id"_s).toInt() == kZoom)
            continue;
        if (bar.value(u"id"_s).toInt() == kStandard) {
            QJsonArray buttons = bar.value(u"buttons"_s).toArray();
            buttons.prepend(QJsonObject{{u"id"_s, kUnknownCommand}});
            bar.insert(u"buttons"_s, buttons);
        }
        bars.append(bar);
    }
    return QJsonDocument(bars).toJson(QJsonDocument::Compact);
}

TEST_F(CustomizingAcrossVersions, TheUsersChangesStayWithoutADamagedMessage)
{
    ToolbarCustomizer& bars = window->Toolbars();
    const std::vector<ToolButtonEntry> zoom = Buttons(kZoom);
    const int user = bars.AddUserBar(u"我的"_s);
    ASSERT_TRUE(bars.Insert(user, 0, Cmd::FileSave));
    ASSERT_TRUE(bars.Move(kStandard, 0, kStandard, 3));
    const std::vector<ToolButtonEntry> standard = Buttons(kStandard);
    window->Keys().Assign(Cmd::About, QKeySequence(u"F5"_s));
    window->Keys().Assign(Cmd::NextPage, QKeySequence(u"Ctrl+N"_s));
    window->close();
    window.reset();

    {
        QSettings profile(u"raze"_s, g_Edition->ProgramName());
        const QByteArray kept = profile.value(u"Customization/Toolbars"_s).toByteArray();
        profile.setValue(u"Customization/Toolbars"_s, OtherVersionsToolbars(kept));
        QJsonObject keys = QJsonDocument::fromJson(profile.value(u"Customization/Keys"_s).toByteArray()).object();
        keys.insert(QString::number(kUnknownCommand), QJsonArray{u"F5"_s});
        profile.setValue(u"Customization/Keys"_s, QJsonDocument(keys).toJson(QJsonDocument::Compact));
    }
    window = std::make_unique<MainWindow>();  // a message would fail the prompter
    EXPECT_TRUE(prompter.Done());
    EXPECT_EQ(Buttons(kStandard), standard);
    EXPECT_EQ(Buttons(user), (std::vector<ToolButtonEntry>{{Cmd::FileSave, -1}}));
    EXPECT_EQ(window->Toolbars().Bar(user)->windowTitle(), u"我的"_s);
    ASSERT_TRUE(window->Toolbars().Bar(kZoom));
    EXPECT_EQ(Buttons(kZoom), zoom);
    EXPECT_EQ(KeysOf(Cmd::About), QList<QKeySequence>{QKeySequence(u"F5"_s)});
    EXPECT_EQ(KeysOf(Cmd::NextPage), QList<QKeySequence>{QKeySequence(u"Ctrl+N"_s)});
    EXPECT_TRUE(KeysOf(Cmd::FileNew).isEmpty());
}

}  // namespace
