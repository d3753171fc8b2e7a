#pragma once
// The main window's toolbars as a ToolbarArrangement makes them, and the
// user's hand on them: Alt+drag moves a button within its bar or to
// another and, dropped off every bar, removes it; a command dragged from
// the customise dialog lands as a new button. While the dialog is open a
// plain drag does the same and a button's context menu removes it or gives
// it a user image. Every bar ends with its customise button, whose menu
// holds the customise command.
#include <functional>
#include <map>
#include <vector>

#include <QIcon>
#include <QObject>
#include <QPoint>

#include "platform/ToolbarArrangement.h"

class QAction;
class QMainWindow;
class QMimeData;
class QToolBar;

class ToolbarCustomizer : public QObject {
    Q_OBJECT
public:
    struct Hooks {
        // The action of a new button for command id (a combo's stays one
        // action, moved from bar to bar).
        std::function<QAction*(int id)> makeButton;
        // A button's action that no bar holds any longer.
        std::function<void(QAction*)> dropButton;
        // The customise command of a bar's customise button.
        std::function<QAction*()> makeCustomize;
        // After a bar got its default buttons back.
        std::function<void(int barId)> afterReset;
        // Asks for a user image (index) for a button; -1 when none chosen.
        std::function<int(const std::vector<QIcon>&)> chooseImage;
    };

    ToolbarCustomizer(QMainWindow& window, ToolbarArrangement& arrangement, Hooks hooks);

    // Makes every bar of the arrangement (the bars made before are
    // replaced).
    void Build();
    QToolBar* Bar(int barId) const;
    // The actions of a bar's buttons in order (separators included, the
    // customise button not).
    std::vector<QAction*> Buttons(int barId) const;

    bool Move(int fromBar, int fromIndex, int toBar, int toIndex);
    bool Insert(int barId, int index, int id);
    bool Remove(int barId, int index);
    bool SetImage(int barId, int index, int userImage);
    int AddUserBar(const QString& title);
    bool Rename(int barId, const QString& title);
    bool DeleteUserBar(int barId);
    bool Reset(int barId);
    bool SetVisible(int barId, bool visible);
    // The bars' shown states into the arrangement, before it is kept.
    void TakeVisibility();

    // The user images, as icons.
    void SetUserImages(const std::vector<QIcon>& images);
    const std::vector<QIcon>& UserImages() const { return userImages_; }
    const ToolbarArrangement& Arrangement() const { return arrangement_; }
    // While the customise dialog is open.
    void SetCustomizing(bool on) { customizing_ = on; }
    bool Customizing() const { return customizing_; }

    // What a dragged command carries: its id (and, from a bar, where from).
    static QMimeData* MimeOf(int id);
    static constexpr const char* kMimeType = "application/x-vellumor-command";

    // Where a drop at pos (the bar's coordinates) would land.
    int DropIndex(int barId, QPoint pos) const;

signals:
    void Changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Place {
        int bar = 0;
        int index = -1;
    };
    QToolBar* MakeBar(const ToolbarSpec& spec);
    QAction* MakeButton(const ToolButtonEntry& entry, QToolBar& bar);
    void Refill(int barId);
    void Watch(int barId);
    void Drop(QAction* action);
    std::vector<QAction*>& ButtonsOf(int barId) { return buttons_[barId]; }
    Place PlaceOf(QObject* widget) const;
    void StartDrag(Place from, QWidget& widget);
    bool DragEvent(int barId, QEvent* event);
    void ButtonMenu(Place place, QPoint globalPos);
    void ApplyImage(int barId, int index);

    QMainWindow& window_;
    ToolbarArrangement& arrangement_;
    Hooks hooks_;
    std::map<int, QToolBar*> bars_;
    std::map<int, std::vector<QAction*>> buttons_;
    std::map<int, QAction*> customize_;
    std::vector<QIcon> userImages_;
    bool customizing_ = false;
    // The press that may begin a drag, and the button being dragged.
    Place pressed_;
    QPoint pressPos_;
    Place dragged_;
    Place landing_;
};
