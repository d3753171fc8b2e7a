#pragma once
// The customise dialog (自定义), modeless beside the main window: 命令 (the
// menus' commands, dragged from here onto any toolbar), 工具栏 (show or
// hide a bar; make, rename, delete user bars; reset a bar), 键盘 (the keys
// of each command) and 选项 (the menus' personalisation). While it is open
// the toolbars' buttons move by a plain drag.
#include <functional>
#include <vector>

#include <QDialog>
#include <QIcon>
#include <QPointer>

class KeyAssignments;
class MenuUsage;
class QCheckBox;
class QComboBox;
class QKeySequenceEdit;
class QLabel;
class QListWidget;
class QPushButton;
class ToolbarCustomizer;

// The commands of one menu, in menu order.
struct CommandCategory {
    QString name;
    std::vector<int> ids;
};

struct CommandFace {
    QString text;
    QIcon icon;
};

class CustomizeDialog : public QDialog {
    Q_OBJECT
public:
    struct Sources {
        ToolbarCustomizer& toolbars;
        MenuUsage& usage;
        KeyAssignments& keys;
        std::vector<CommandCategory> categories;
        std::function<CommandFace(int id)> faceOf;
        // After the keys changed: the actions take them.
        std::function<void()> keysChanged;
    };

    CustomizeDialog(QWidget* parent, Sources sources);
    ~CustomizeDialog() override;

private:
    QWidget* CommandsPage();
    QWidget* ToolbarsPage();
    QWidget* KeyboardPage();
    QWidget* OptionsPage();
    void FillToolbars();
    int SelectedBar() const;
    void NewBar();
    void RenameBar();
    void FillKeyCommands();
    void FillKeys();
    int SelectedKeyCommand() const;
    void ShowAssigned();

    Sources sources_;
    QPointer<ToolbarCustomizer> customizer_;  // null once the window deleted it
    QListWidget* toolbarList_ = nullptr;
    QPushButton* renameButton_ = nullptr;
    QPushButton* deleteButton_ = nullptr;
    QPushButton* newButton_ = nullptr;
    QComboBox* keyCategory_ = nullptr;
    QListWidget* keyCommands_ = nullptr;
    QListWidget* currentKeys_ = nullptr;
    QKeySequenceEdit* newKey_ = nullptr;
    QLabel* assignedTo_ = nullptr;
};

// The user images to choose from; the index chosen, -1 when none.
int ChooseUserImage(QWidget* parent, const std::vector<QIcon>& images);
