// The panes of the main window: the text pane and its part in the save
// questions, the edit pane, the directory pane and its navigation, and the
// find window.
#include <QDockWidget>

#include "app/AppGlobals.h"
#include "app/find/FindDialog.h"
#include "app/frame/MainWindow.h"
#include "app/navigation/PageNavigation.h"
#include "app/panes/DirectoryPane.h"
#include "app/panes/EditView.h"
#include "app/panes/TextView.h"
#include "app/state/WorkingState.h"
#include "app/text/TextCommands.h"
#include "app/view/CollatorView.h"
#include "app/view/ViewContents.h"
#include "foundation/FoundationGlobals.h"
#include "foundation/io/Paths.h"
#include "platform/Chooser.h"
#include "render/RenderGlobals.h"
#include "render/pipeline/ShownPages.h"
#include "typeset/TypesetGlobals.h"

using namespace Qt::StringLiterals;

namespace {

QString ChooseTextSavePath()
{
    // With a project named abc the proposed name is abc.txt; without a project name no name is
    // proposed.
    const QString proposed = g_ProjectName.isEmpty() ? QString() : g_ProjectName + u".txt"_s;
    // The project folder is where the chooser starts, or the application folder when no project
    // folder is set.
    const QString folder = g_ProjectFolder.isEmpty() ? GetAppFolder() : g_ProjectFolder;
    return CurrentChooser().SaveFile(u"預處理文本文件 (*.txt)"_s, u"txt"_s, proposed, folder);
}

}  // namespace

void MainWindow::BuildPanes()
{
    textView_ = new TTextView(textDock_);
    textDock_->setWidget(textView_);
    // The text pane reaches the view and the choosers only through these callbacks; retypesetting
    // reruns the settings refresh on the view's current data.
    textView_->SetHost({
        .goToShownPage = [this](int32_t shown) { view_->GoToPage(shown); },
        .retypeset = [this] { RefreshAfterSettings(view_->Data); },
        .chooseSavePath = ChooseTextSavePath,
        .chooseFont = [](QFont& font) { return CurrentChooser().Font(font); },
    });
    // These hooks are stored as textPane_, which AskSavePreText hands to the save questions, so
    // those questions see the pane's pending edits and its modified state.
    SetTextPaneSaving({
        .applyEdits = [this] { textView_->ApplyEdits(); },
        .isModified = [this] { return textView_->TextChanged(); },
        .save = [this] { return textView_->SaveText(); },
    });

    editView_ = new TEditView(editDock_);
    editDock_->setWidget(editView_);
    // The callback reads g_CurrentPage when it runs, not now; the destructor clears it so that a
    // cell edit ending later does not call back into the window.
    editView_->List().SetGoToCurrentPage([this] { GoToPageFromCombo(view_->Data, g_CurrentPage); });

    fileView_ = new CMFileView(directoryDock_);
    directoryDock_->setWidget(fileView_);
    fileView_->Tree().SetBookList(&view_->Data.books);
    // Volume navigation passes on only the volume and the page and returns ShowVolumePage's
    // result; the other two arguments are ignored.
    fileView_->Tree().SetNavigation({
        .goToVolumePage = [this](int32_t volume, int32_t, int32_t page,
                                 const QString&) { return view_->ShowVolumePage(volume, page); },
        .goToShownPage = [this](int32_t shown) { view_->GoToPage(shown); },
    });

    findDialog_ = new CDlgFind(this);
}

void MainWindow::LoadTextPane() { textView_->LoadText(); }

bool MainWindow::PrepareTextPane(const TextLines& lines,
                                 const std::function<bool(int32_t done, int32_t total)>& step)
{
    return textView_->PrepareText(lines, step);
}

void MainWindow::ApplyTextPaneEdits() { textView_->ApplyEdits(); }

void MainWindow::EmptyDirectoryTree() { fileView_->Tree().Clear(); }

void MainWindow::FillBookTree() { fileView_->Tree().FillBookTree(); }

void MainWindow::MarkShownVolume() { fileView_->Tree().MarkShownVolume(); }

void MainWindow::SetContentsTree(int shownPages) { fileView_->SetContentsTree(GetTextName(), shownPages); }

// The order is: rebuild the view's contents, copy the current volume's bookmarks into
// g_VolumeContents when GetVolume finds one (otherwise it keeps its old contents), refill the book
// tree, and then refresh the view.
void MainWindow::RefreshPageTree()
{
    RebuildViewContents(*view_);
    if (TFile* volume = GetVolume(g_CurrentBook, g_CurrentVolume))
        CopyBookmarkTree(volume->Contents(), g_VolumeContents);
    FillBookTree();
    view_->Refresh();
}
