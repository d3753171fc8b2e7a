// The main window's customisable parts: toolbars the user arranges, menus
// personalised by use, keys he gives the commands, and the customise
// dialog that does all three; each kept in the program's profile.
#include <algorithm>

#include <QComboBox>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSettings>
#include <QToolBar>
#include <QWidgetAction>

#include "app/commands/CommandIds.h"
#include "app/frame/CustomizeDialog.h"
#include "app/frame/CustomizingDefaults.h"
#include "app/frame/MainWindow.h"
#include "app/frame/MenuResource.h"
#include "app/frame/PersonalMenus.h"
#include "app/frame/ToolbarCustomizer.h"
#include "app/settings/CustomizationProfile.h"
#include "foundation/Edition.h"
#include "foundation/FoundationGlobals.h"
#include "foundation/io/Paths.h"
#include "platform/ImageStrip.h"
#include "platform/Prompter.h"
#include "render/RenderGlobals.h"

namespace {

using namespace Qt::StringLiterals;

const QSize kUserImageSize(16, 16);

// Every read and write in this file (arrangement, menu usage, keys) goes through this one profile,
// so the three are kept side by side.
QSettings Profile() { return QSettings(u"raze"_s, g_Edition->ProgramName()); }

// The menus' commands by menu, the looks with their menu 視圖, the keys
// without a menu last.
std::vector<CommandCategory> Categories()
{
    // Strips a mnemonic such as "(&F)" from a menu title, so that the category name reads plainly.
    // It is static, so the pattern is built once.
    static const QRegularExpression mnemonic(u"\\(&.\\)"_s);
    std::vector<CommandCategory> categories;
    for (const MenuDef& menu : MainMenus()) {
        CommandCategory category{QString(menu.title).remove(mnemonic), {}};
        for (const MenuItem& item : menu.items)
            if (item.id != 0 && EditionHasCommand(item.id))
                category.ids.push_back(item.id);
        // The looks are not among MainMenus' items. They join the category of the menu that starts
        // with the directory-pane command, the same menu to which BuildMenus adds the look
        // submenu.
        if (menu.items.front().id == Cmd::DirectoryPane)
            for (const MenuItem& look : LookItems())
                category.ids.push_back(look.id);
        categories.push_back(std::move(category));
    }
    // Only hidden items that carry a key are listed here, so 其他 holds the commands reached by key
    // alone.
    CommandCategory keys{u"其他"_s, {}};
    for (const MenuItem& item : HiddenItems())
        if (!item.keys.isEmpty())
            keys.ids.push_back(item.id);
    categories.push_back(std::move(keys));
    return categories;
}

}  // namespace

void MainWindow::BuildCustomizableBars()
{
    arrangement_ = ToolbarArrangement(DefaultToolbars(), SingleToolbarCommands());
    QSettings profile = Profile();
    // The arrangement starts from the built-in bars and the two single-button combos, and the
    // profile is read over it with IsToolbarCommand as the test for a button's command. When the
    // kept form is damaged, the user is told.
    if (ReadToolbarArrangement(profile, arrangement_, IsToolbarCommand) == KeptForm::Damaged)
        TellUser(u"工具欄的佈置已損壞，已恢復默認佈置。"_s);
    ToolbarCustomizer::Hooks hooks;
    hooks.makeButton = [this](int id) { return MakeToolButton(id); };
    // The combo actions are shared and belong to the window, so a dropped button is deleted only
    // if MakeToolButton created it. deleteLater defers the deletion until control returns to the
    // event loop.
    hooks.dropButton = [this](QAction* action) {
        if (action != pageComboAction_ && action != zoomComboAction_)
            action->deleteLater();
    };
    hooks.makeCustomize = [this] { return MakeAction(kCustomizeCommand, CustomizeText(), {}, {}); };
    hooks.afterReset = [this](int barId) { ResetBarCombos(barId); };
    // The images passed in are ignored. The strip is loaded if none is loaded yet, then the
    // customizer's own list is offered; the result is the chosen index, or -1.
    hooks.chooseImage = [this](const std::vector<QIcon>&) {
        LoadUserImages();
        return ChooseUserImage(this, toolbars_->UserImages());
    };
    toolbars_ = new ToolbarCustomizer(*this, arrangement_, std::move(hooks));
    // The user images come only with a button that shows one.
    const auto showsImage = [](const ToolbarSpec& bar) {
        return std::any_of(bar.buttons.begin(), bar.buttons.end(),
                           [](const ToolButtonEntry& button) { return button.userImage >= 0; });
    };
    // The strip is read at start only if some bar has a button with userImage >= 0. Otherwise it
    // waits for the dialog or the image chooser.
    if (std::any_of(arrangement_.Bars().begin(), arrangement_.Bars().end(), showsImage))
        LoadUserImages();
    toolbars_->Build();
    commands_.Add({kCustomizeCommand, [this](int) { OpenCustomizeDialog(); }});
}

// The user images beside the program, when there are none yet.
void MainWindow::LoadUserImages()
{
    // A non-empty list means the strip was already read. If the file yields no images, the list
    // stays empty and the next call tries again.
    if (!toolbars_->UserImages().empty())
        return;
    std::vector<QIcon> icons;
    for (const QImage& image : LoadImageStrip(GetAppFolder() + u"/UserImages.bmp"_s, kUserImageSize))
        icons.emplace_back(QPixmap::fromImage(image));
    toolbars_->SetUserImages(icons);
}

void MainWindow::ResetBarCombos(int barId)
{
    // After a reset of 標準 the page combo gets back the 80-pixel width MakeCombo gave it. After a
    // reset of 縮放 the zoom entries are refilled and the current zoom index is selected again.
    // Other bars need nothing.
    if (barId == kStandardToolbar) {
        pageCombo_->setFixedWidth(80);
    } else if (barId == kZoomToolbar) {
        zoomCombo_->clear();
        zoomCombo_->addItems(ZoomEntries());
        zoomCombo_->setCurrentIndex(g_ZoomIndex);
    }
}

// Usage is read before the basic commands are set and before any menu is managed. It runs at the
// end of BuildMenus, so every menu action and keyActions_ entry already exists when BuildKeys
// runs.
void MainWindow::PersonaliseMenus()
{
    QSettings profile = Profile();
    ReadMenuUsage(profile, menuUsage_);
    menuUsage_.SetBasicCommands(std::set<int>(BasicCommands().begin(), BasicCommands().end()));
    personalMenus_ = new PersonalMenus(menuUsage_, this);
    for (QAction* action : menuBar()->actions())
        if (action->menu())
            personalMenus_->Manage(action->menu());
    BuildKeys();
}

void MainWindow::BuildKeys()
{
    // The defaults are put in place first and the profile is read over them.
    keys_ = KeyAssignments(DefaultKeys());
    QSettings profile = Profile();
    const KeptForm kept = ReadKeyAssignments(profile, keys_);
    if (kept == KeptForm::Damaged)
        TellUser(u"鍵盤的設置已損壞，已恢復默認按鍵。"_s);
    // The actions already carry their default keys from MakeAction, so shortcuts are rewritten
    // only when kept keys were taken from the profile.
    if (kept == KeptForm::Taken)
        ApplyKeys();
}

void MainWindow::ApplyKeys()
{
    // Only menu, look and hidden items are in keyActions_. Toolbar buttons are made with no keys,
    // so they never get any here.
    for (const auto& [id, action] : keyActions_)
        action->setShortcuts(keys_.KeysOf(id));
}

CustomizeDialog& MainWindow::OpenCustomizeDialog()
{
    // While the dialog exists, a second call only brings it forward. WA_DeleteOnClose deletes it
    // when it closes, and a new one is made once customizeDialog_ reads null.
    if (!customizeDialog_) {
        LoadUserImages();
        CustomizeDialog::Sources sources{*toolbars_,
                                         menuUsage_,
                                         keys_,
                                         Categories(),
                                         [this](int id) { return CommandFace{CommandText(id), CommandIcon(id, *style())}; },
                                         [this] { ApplyKeys(); }};
        customizeDialog_ = new CustomizeDialog(this, std::move(sources));
        customizeDialog_->setAttribute(Qt::WA_DeleteOnClose);
    }
    customizeDialog_->show();
    customizeDialog_->raise();
    customizeDialog_->activateWindow();
    return *customizeDialog_;
}

void MainWindow::SaveCustomizing()
{
    QSettings profile = Profile();
    // TakeVisibility runs before the arrangement is written. Then the three parts go to the same
    // profile the build steps read.
    toolbars_->TakeVisibility();
    WriteToolbarArrangement(profile, arrangement_);
    WriteMenuUsage(profile, menuUsage_);
    WriteKeyAssignments(profile, keys_);
}
