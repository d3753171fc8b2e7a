/*
 * Builds the customize dialog's four tabs (commands to drag onto toolbars, the toolbar list, key
 * assignments and menu options) and a separate picker of user images. All edits go straight to the
 * moved-in sources: toolbar edits through the toolbar customizer, key edits through the key table
 * followed by sources_.keysChanged(). The toolbar list is rebuilt whenever the customizer signals
 * Changed, and the keyboard tab runs as a chain: a category fills its commands, a command fills
 * its keys, and the keys refresh the "assigned to" label. The constructor turns customizing on,
 * and the destructor turns it off again if the customizer is still there.
 */
#include "app/frame/CustomizeDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDrag>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "app/dialogs/DialogServices.h"
#include "app/frame/ToolbarCustomizer.h"
#include "platform/KeyAssignments.h"
#include "platform/MenuUsage.h"

namespace {

using namespace Qt::StringLiterals;

// The item data role holding a command id in the command lists and a bar id in the toolbar list;
// SelectedBar and SelectedKeyCommand read it back and give 0 when no item is current.
constexpr int kIdRole = Qt::UserRole;

// The commands list: an item dragged out carries its command.
class CommandList : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    // Ignores the offered actions: only the current item is dragged, always as a copy, carrying
    // the mime data ToolbarCustomizer::MimeOf builds from its id.
    void startDrag(Qt::DropActions) override
    {
        const QListWidgetItem* item = currentItem();
        // With no current item there is nothing to drag.
        if (!item)
            return;
        auto* drag = new QDrag(this);
        drag->setMimeData(ToolbarCustomizer::MimeOf(item->data(kIdRole).toInt()));
        // The 16-pixel drag image matches the 16x16 icon size CommandsPage sets on this list.
        if (!item->icon().isNull())
            drag->setPixmap(item->icon().pixmap(16));
        drag->exec(Qt::CopyAction);
    }
};

// A label whose mnemonic goes to buddy.
QLabel* Label(const QString& text, QWidget* buddy)
{
    // The label takes the buddy's parent, so the buddy must already have one; every caller creates
    // its widget on the page first.
    auto* label = new QLabel(text, buddy->parentWidget());
    label->setBuddy(buddy);
    return label;
}

QPushButton* Button(const QString& text, const QString& name, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    return button;
}

// A toolbar's name asked for; empty when cancelled or left blank.
QString AskBarName(QWidget* parent, const QString& title, const QString& name)
{
    QInputDialog ask(parent);
    ask.setObjectName(u"ToolbarName"_s);
    ask.setWindowTitle(title);
    ask.setLabelText(u"工具栏名称(&T):"_s);
    ask.setTextValue(name);
    ask.setOkButtonText(u"确定"_s);
    ask.setCancelButtonText(u"取消"_s);
    // Only an accepted dialog gives text, and it is trimmed, so a name of spaces only comes back
    // empty, which both callers treat as a cancel.
    return Dialogs().RunModal(ask) ? ask.textValue().trimmed() : QString();
}

}  // namespace

// customizer_ is taken from sources_.toolbars, so sources_ must be initialised first.
CustomizeDialog::CustomizeDialog(QWidget* parent, Sources sources) : QDialog(parent), sources_(std::move(sources)), customizer_(&sources_.toolbars)
{
    setWindowTitle(u"自定义"_s);
    setObjectName(u"CustomizeDialog"_s);
    auto* tabs = new QTabWidget(this);
    tabs->addTab(CommandsPage(), u"命令"_s);
    tabs->addTab(ToolbarsPage(), u"工具栏"_s);
    tabs->addTab(KeyboardPage(), u"键盘"_s);
    tabs->addTab(OptionsPage(), u"选项"_s);
    auto* close = new QDialogButtonBox(this);
    close->addButton(u"关闭"_s, QDialogButtonBox::RejectRole);
    // The single close button has the reject role, and its rejected signal closes the dialog.
    connect(close, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addWidget(close);
    // Customizing is switched on only after the pages exist; the Changed connection keeps the
    // toolbar tab in step with every add, rename, delete or reset.
    sources_.toolbars.SetCustomizing(true);
    connect(&sources_.toolbars, &ToolbarCustomizer::Changed, this, &CustomizeDialog::FillToolbars);
}

// Ends the customizing mode begun in the constructor.
CustomizeDialog::~CustomizeDialog()
{
    // The window deletes its children in the order they were made: when it
    // goes with the dialog open, the customizer (made first) is gone.
    if (customizer_)
        customizer_->SetCustomizing(false);
}

QWidget* CustomizeDialog::CommandsPage()
{
    auto* page = new QWidget;
    auto* categories = new QListWidget(page);
    categories->setObjectName(u"Categories"_s);
    auto* commands = new CommandList(page);
    commands->setObjectName(u"Commands"_s);
    commands->setDragEnabled(true);
    commands->setDragDropMode(QAbstractItemView::DragOnly);
    commands->setIconSize(QSize(16, 16));
    for (const CommandCategory& category : sources_.categories)
        categories->addItem(category.name);
    // Rebuilds the command list on every category change; row -1 (no category current) leaves the
    // list empty.
    connect(categories, &QListWidget::currentRowChanged, this, [this, commands](int row) {
        commands->clear();
        if (row < 0 || row >= int(sources_.categories.size()))
            return;
        for (const int id : sources_.categories[size_t(row)].ids) {
            const CommandFace face = sources_.faceOf(id);
            auto* item = new QListWidgetItem(face.icon, face.text, commands);
            item->setData(kIdRole, id);
        }
    });
    // Set after the connection so the first category's commands show at once; with no categories
    // the commands list stays empty.
    categories->setCurrentRow(0);
    auto* layout = new QGridLayout(page);
    layout->addWidget(new QLabel(u"要向工具栏中添加命令：请选择一个类别，然后将命令从此对话框拖到工具栏中。"_s, page), 0, 0,
                      1, 2);
    layout->addWidget(Label(u"类别(&G):"_s, categories), 1, 0);
    layout->addWidget(Label(u"命令(&D):"_s, commands), 1, 1);
    layout->addWidget(categories, 2, 0);
    layout->addWidget(commands, 2, 1);
    return page;
}

QWidget* CustomizeDialog::ToolbarsPage()
{
    auto* page = new QWidget;
    toolbarList_ = new QListWidget(page);
    toolbarList_->setObjectName(u"Toolbars"_s);
    auto* reset = Button(u"重置(&R)"_s, u"ResetToolbar"_s, page);
    newButton_ = Button(u"新建(&N)..."_s, u"NewToolbar"_s, page);
    renameButton_ = Button(u"重命名(&E)..."_s, u"RenameToolbar"_s, page);
    deleteButton_ = Button(u"删除(&D)"_s, u"DeleteToolbar"_s, page);
    // Fires on check toggles; FillToolbars blocks the list's signals, so its own refill never
    // echoes back into SetVisible.
    connect(toolbarList_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        sources_.toolbars.SetVisible(item->data(kIdRole).toInt(), item->checkState() == Qt::Checked);
    });
    connect(toolbarList_, &QListWidget::currentRowChanged, this, [this] {
        // Rename and delete apply only to user toolbars, whose ids start at kFirstUserToolbar.
        const bool user = SelectedBar() >= ToolbarArrangement::kFirstUserToolbar;
        renameButton_->setEnabled(user);
        deleteButton_->setEnabled(user);
    });
    // With nothing selected SelectedBar gives 0, and that is what Reset receives.
    connect(reset, &QPushButton::clicked, this, [this] { sources_.toolbars.Reset(SelectedBar()); });
    connect(newButton_, &QPushButton::clicked, this, &CustomizeDialog::NewBar);
    connect(renameButton_, &QPushButton::clicked, this, &CustomizeDialog::RenameBar);
    connect(deleteButton_, &QPushButton::clicked, this, [this] { sources_.toolbars.DeleteUserBar(SelectedBar()); });
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {reset, newButton_, renameButton_, deleteButton_})
        buttons->addWidget(button);
    buttons->addStretch();
    auto* layout = new QGridLayout(page);
    layout->addWidget(Label(u"工具栏(&A):"_s, toolbarList_), 0, 0);
    layout->addWidget(toolbarList_, 1, 0);
    layout->addLayout(buttons, 1, 1);
    // Called after all four buttons exist, because FillToolbars sets their enabled state.
    FillToolbars();
    toolbarList_->setCurrentRow(0);
    return page;
}

void CustomizeDialog::FillToolbars()
{
    // The selection is remembered by bar id rather than row, so the same bar stays current after
    // the list is rebuilt.
    const int selected = SelectedBar();
    // Blocks itemChanged and currentRowChanged while refilling, which is why the rename and delete
    // states are recomputed by hand at the end.
    const QSignalBlocker quiet(toolbarList_);
    toolbarList_->clear();
    int users = 0;
    for (const ToolbarSpec& bar : sources_.toolbars.Arrangement().Bars()) {
        auto* item = new QListWidgetItem(bar.title, toolbarList_);
        item->setData(kIdRole, bar.id);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        const QToolBar* shown = sources_.toolbars.Bar(bar.id);
        // A bar with no QToolBar behind it shows unchecked, as does a hidden one.
        item->setCheckState(shown && !shown->isHidden() ? Qt::Checked : Qt::Unchecked);
        if (bar.id == selected)
            toolbarList_->setCurrentItem(item);
        users += bar.user ? 1 : 0;
    }
    // If the previously selected bar is gone, for example just deleted, the first row becomes
    // current.
    if (!toolbarList_->currentItem())
        toolbarList_->setCurrentRow(0);
    // New is disabled once the number of user bars in the arrangement reaches kMaxUserToolbars.
    newButton_->setEnabled(users < ToolbarArrangement::kMaxUserToolbars);
    const bool user = SelectedBar() >= ToolbarArrangement::kFirstUserToolbar;
    renameButton_->setEnabled(user);
    deleteButton_->setEnabled(user);
}

int CustomizeDialog::SelectedBar() const
{
    // Guards against toolbarList_ not yet being built.
    const QListWidgetItem* item = toolbarList_ ? toolbarList_->currentItem() : nullptr;
    return item ? item->data(kIdRole).toInt() : 0;
}

void CustomizeDialog::NewBar()
{
    // The suggested name counts on from the existing user bars: with two user bars it offers "自定义
    // 3".
    const QString title =
        AskBarName(this, u"新建工具栏"_s, u"自定义 %1"_s.arg(sources_.toolbars.Arrangement().UserBarCount() + 1));
    if (title.isEmpty())
        return;
    const int id = sources_.toolbars.AddUserBar(title);
    // Selects the new bar's row if the list already holds its id; if it does not, the selection
    // stays where it was.
    for (int row = 0; row < toolbarList_->count(); ++row)
        if (toolbarList_->item(row)->data(kIdRole).toInt() == id)
            toolbarList_->setCurrentRow(row);
}

void CustomizeDialog::RenameBar()
{
    const int id = SelectedBar();
    const ToolbarSpec* bar = sources_.toolbars.Arrangement().Find(id);
    // Re-checks the bar, since only user toolbars may be renamed whatever state the button is in.
    if (!bar || !bar->user)
        return;
    const QString title = AskBarName(this, u"重命名工具栏"_s, bar->title);
    if (!title.isEmpty())
        sources_.toolbars.Rename(id, title);
}

QWidget* CustomizeDialog::KeyboardPage()
{
    auto* page = new QWidget;
    keyCategory_ = new QComboBox(page);
    keyCategory_->setObjectName(u"KeyCategory"_s);
    keyCommands_ = new QListWidget(page);
    keyCommands_->setObjectName(u"KeyCommands"_s);
    currentKeys_ = new QListWidget(page);
    currentKeys_->setObjectName(u"CurrentKeys"_s);
    newKey_ = new QKeySequenceEdit(page);
    newKey_->setObjectName(u"NewKey"_s);
    assignedTo_ = new QLabel(page);
    assignedTo_->setObjectName(u"AssignedTo"_s);
    auto* assign = Button(u"指定(&A)"_s, u"AssignKey"_s, page);
    auto* remove = Button(u"删除(&R)"_s, u"RemoveKey"_s, page);
    auto* resetAll = Button(u"全部重置(&S)"_s, u"ResetKeys"_s, page);
    for (const CommandCategory& category : sources_.categories)
        keyCategory_->addItem(category.name);
    // Connected after the categories were added, so the first category's commands are filled by
    // the explicit FillKeyCommands call at the end of this method.
    connect(keyCategory_, &QComboBox::currentIndexChanged, this, &CustomizeDialog::FillKeyCommands);
    // Selecting a command lists its keys, and FillKeys then refreshes the assigned label.
    connect(keyCommands_, &QListWidget::currentRowChanged, this, &CustomizeDialog::FillKeys);
    connect(newKey_, &QKeySequenceEdit::keySequenceChanged, this, &CustomizeDialog::ShowAssigned);
    connect(assign, &QPushButton::clicked, this, [this] {
        // One key per assignment: the first chord of what was pressed.
        const QKeySequence key = newKey_->keySequence().isEmpty() ? QKeySequence() : QKeySequence(newKey_->keySequence()[0]);
        // Nothing is assigned without a key or without a selected command (id 0).
        if (key.isEmpty() || SelectedKeyCommand() == 0)
            return;
        sources_.keys.Assign(SelectedKeyCommand(), key);
        newKey_->clear();
        FillKeys();
        sources_.keysChanged();
    });
    connect(remove, &QPushButton::clicked, this, [this] {
        const QListWidgetItem* item = currentKeys_->currentItem();
        if (!item)
            return;
        // The key is rebuilt from its displayed native text, so removal relies on that text
        // parsing back into the same sequence.
        sources_.keys.Remove(SelectedKeyCommand(), QKeySequence(item->text(), QKeySequence::NativeText));
        FillKeys();
        sources_.keysChanged();
    });
    connect(resetAll, &QPushButton::clicked, this, [this] {
        sources_.keys.ResetAll();
        FillKeys();
        sources_.keysChanged();
    });
    auto* layout = new QGridLayout(page);
    layout->addWidget(Label(u"类别(&C):"_s, keyCategory_), 0, 0);
    layout->addWidget(keyCategory_, 1, 0);
    layout->addWidget(Label(u"命令(&D):"_s, keyCommands_), 2, 0);
    layout->addWidget(keyCommands_, 3, 0, 4, 1);
    layout->addWidget(Label(u"当前键(&U):"_s, currentKeys_), 0, 1);
    layout->addWidget(currentKeys_, 1, 1, 2, 1);
    layout->addWidget(Label(u"按新快捷键(&N):"_s, newKey_), 3, 1);
    layout->addWidget(newKey_, 4, 1);
    layout->addWidget(assignedTo_, 5, 1);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {assign, remove, resetAll})
        buttons->addWidget(button);
    buttons->addStretch();
    layout->addLayout(buttons, 0, 2, 7, 1);
    // Fills the commands, and through them the keys, of the first category.
    FillKeyCommands();
    return page;
}

void CustomizeDialog::FillKeyCommands()
{
    // Clearing the list drops its current row, which also fires FillKeys through the row-change
    // connection.
    keyCommands_->clear();
    const int row = keyCategory_->currentIndex();
    if (row < 0 || row >= int(sources_.categories.size()))
        return;
    for (const int id : sources_.categories[size_t(row)].ids) {
        auto* item = new QListWidgetItem(sources_.faceOf(id).text, keyCommands_);
        item->setData(kIdRole, id);
    }
    // Selecting the first row fills that command's keys through the same connection.
    keyCommands_->setCurrentRow(0);
}

int CustomizeDialog::SelectedKeyCommand() const
{
    const QListWidgetItem* item = keyCommands_->currentItem();
    return item ? item->data(kIdRole).toInt() : 0;
}

void CustomizeDialog::FillKeys()
{
    currentKeys_->clear();
    // Each key is shown as native text, the same form the remove handler parses.
    for (const QKeySequence& key : sources_.keys.KeysOf(SelectedKeyCommand()))
        currentKeys_->addItem(key.toString(QKeySequence::NativeText));
    currentKeys_->setCurrentRow(0);
    ShowAssigned();
}

void CustomizeDialog::ShowAssigned()
{
    const QKeySequence key = newKey_->keySequence();
    // Looks up only the first chord, matching what the assign handler would store.
    const int holder = key.isEmpty() ? 0 : sources_.keys.CommandOf(QKeySequence(key[0]));
    assignedTo_->setText(holder == 0 ? QString() : u"当前分配给: "_s + sources_.faceOf(holder).text);
}

QWidget* CustomizeDialog::OptionsPage()
{
    auto* page = new QWidget;
    auto* full = new QCheckBox(u"始终显示完整菜单(&N)"_s, page);
    full->setObjectName(u"AlwaysFullMenus"_s);
    auto* delay = new QCheckBox(u"在短暂延迟后显示完整菜单(&U)"_s, page);
    delay->setObjectName(u"FullMenusAfterDelay"_s);
    auto* forget = Button(u"重置菜单和工具栏使用数据(&R)"_s, u"ResetUsage"_s, page);
    full->setChecked(sources_.usage.alwaysFull);
    delay->setChecked(sources_.usage.fullAfterDelay);
    // The delay option has no effect while full menus are always shown, so it is disabled then and
    // follows the first box's toggles.
    delay->setEnabled(!sources_.usage.alwaysFull);
    connect(full, &QCheckBox::toggled, this, [this, delay](bool on) {
        sources_.usage.alwaysFull = on;
        delay->setEnabled(!on);
    });
    connect(delay, &QCheckBox::toggled, this, [this](bool on) { sources_.usage.fullAfterDelay = on; });
    connect(forget, &QPushButton::clicked, this, [this] { sources_.usage.ForgetUse(); });
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(u"个性化菜单和工具栏"_s, page));
    layout->addWidget(full);
    layout->addWidget(delay);
    layout->addWidget(forget, 0, Qt::AlignLeft);
    layout->addStretch();
    return page;
}

// Shows the user images as icons and returns the chosen one's row, which equals its index in
// images because items are added in order; -1 means cancelled.
int ChooseUserImage(QWidget* parent, const std::vector<QIcon>& images)
{
    QDialog box(parent);
    box.setWindowTitle(u"按钮外观"_s);
    auto* list = new QListWidget(&box);
    list->setObjectName(u"UserImages"_s);
    list->setViewMode(QListView::IconMode);
    list->setIconSize(QSize(16, 16));
    for (size_t index = 0; index < images.size(); ++index)
        list->addItem(new QListWidgetItem(images[index], QString()));
    list->setCurrentRow(0);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &box);
    buttons->button(QDialogButtonBox::Ok)->setText(u"确定"_s);
    buttons->button(QDialogButtonBox::Cancel)->setText(u"取消"_s);
    // With no images there is nothing to choose, so OK stays disabled and only cancel remains.
    buttons->button(QDialogButtonBox::Ok)->setEnabled(!images.empty());
    QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &box, &QDialog::reject);
    QObject::connect(list, &QListWidget::itemDoubleClicked, &box, &QDialog::accept);
    auto* layout = new QVBoxLayout(&box);
    auto* label = new QLabel(images.empty() ? u"没有用户定义的图像。"_s : u"用户定义的图像(&U):"_s, &box);
    label->setBuddy(list);
    layout->addWidget(label);
    layout->addWidget(list);
    layout->addWidget(buttons);
    // A rejected or closed dialog gives -1, whatever row is current.
    if (!Dialogs().RunModal(box))
        return -1;
    return list->currentRow();
}
