// The edit pane's commands: 編輯窗口字體 sets the pane's font, while a
// book's volume is shown; the sort orders of its context menu are recorded.
#include "app/commands/CommandIds.h"
#include "app/frame/MainWindow.h"
#include "app/panes/EditView.h"
#include "render/RenderGlobals.h"
#include "typeset/TypesetGlobals.h"

void MainWindow::AddEditCommands()
{
    commands_.Add({
        {Cmd::EditFont, [this](int) { editView_->OnEditFont(); },
         [](int) { return g_VolumeShown && !g_CellEditing && g_CurrentBook; }},
        {Cmd::SortFirst, Cmd::SortLast, [this](int id) { editView_->OnSort(id); }, {},
         [this](int id) { return editView_->SortChoice() == id; }},
    });
}
