/*
 * Asks for a .pra path beside the project or the shown volume's data file, writes the parameter
 * set there and tells the outcome; OnExportParams feeds it the globals in force.
 */
#include "app/export/ParamExport.h"
#include "platform/Chooser.h"

#include <QDir>

#include "app/AppGlobals.h"
#include "app/dialogs/DialogServices.h"
#include "foundation/io/Paths.h"
#include "foundation/params/ParaFile.h"
#include "platform/Prompter.h"
#include "render/RenderGlobals.h"
#include "typeset/TypesetGlobals.h"

using namespace Qt::StringLiterals;

void ExportParams(const QString& projectName, const QString& volumeDataPath, const TParaSet& set)
{
    QString folder = GetFolderPart(projectName);
    // Without a project the dialog opens in the folder of the volume's data file.
    if (folder.isEmpty())
        folder = GetFolderPart(volumeDataPath);
    if (folder.isEmpty())
        return;
    // With no project the dialog proposes no file name.
    const QString name = projectName.isEmpty() ? QString() : GetFileNamePart(projectName);
    const QString path = CurrentChooser().SaveFile(u"參數文件 (*.pra)"_s, u"pra"_s, name, folder);
    if (path.isEmpty())
        return;
    // A failure names the file, as every failed save does.
    TellUser(ExportParaFile(path, set) ? u"参数保存结束！"_s : u"打開文件寫出錯！\n"_s + QDir::toNativeSeparators(path));
}

void OnExportParams(const QString& volumeDataPath)
{
    // Also silent when no parameter set is in use.
    if (!g_VolumeShown || g_CellEditing || !g_CurrentParaSet)
        return;
    ExportParams(g_ProjectName, volumeDataPath, *g_CurrentParaSet);
}
