/*
 * Reads and writes the version-and-magic frame of the binary files, sorts how an open or a read
 * ended, and saves through TBinFile. A save asks before writing over a file changed on disk, and
 * remembers the stamp of each file once it is in place so a later save can compare.
 */
#include "app/files/FileFrame.h"

#include <QDir>
#include <QFileInfo>

#include "app/files/FileStamps.h"
#include "foundation/FoundationGlobals.h"
#include "foundation/io/BinFile.h"
#include "platform/Prompter.h"
#include "platform/SafeWriteBatch.h"

FrameCheck ReadFileFrame(TBinFile& file, FileKind kind, int32_t& version)
{
    if (!file.ReadInt32(version))
        return FrameCheck::Ended;
    if (version < kOldestFileVersion)
        return FrameCheck::TooOld;
    // Versions 21 to 28 carry no magic and are accepted on their version alone.
    if (version < kFirstMagicVersion)
        return FrameCheck::Accepted;
    QString magic;
    if (!file.ReadString(magic))
        return FrameCheck::Ended;
    // A magic of another edition or of another kind of file is refused as foreign.
    return magic == g_Edition->Magic(kind) ? FrameCheck::Accepted : FrameCheck::ForeignMagic;
}

FileRead OpenToRead(TBinFile& file, const QString& path)
{
    if (file.OpenRead(path))
        return FileRead::Whole;
    const QFileInfo info(path);
    // A file that exists but has no bytes counts as damaged; a missing or unreadable one is
    // refused.
    return info.isFile() && info.size() == 0 ? FileRead::Damaged : FileRead::Refused;
}

FileRead WholeUnlessEnded(const TBinFile& file) { return file.AtEnd() ? FileRead::Damaged : FileRead::Whole; }

QString NamingFile(const QString& message, const QString& path)
{
    return message + u'\n' + QDir::toNativeSeparators(path);
}

void TellDamagedFile(const QString& path)
{
    TellUser(QStringLiteral("文件已損壞，無法打開：%1").arg(QDir::toNativeSeparators(path)));
}

bool WholeOrTell(FileRead read, const QString& path)
{
    if (read == FileRead::Damaged)
        TellDamagedFile(path);
    return read == FileRead::Whole;
}

int32_t WriteFileFrame(TBinFile& file, FileKind kind, int32_t version)
{
    // The results of the two writes, added.
    return file.WriteInt32(version) + file.WriteString(g_Edition->Magic(kind));
}

namespace {

void TellSaveFailed(const QString& path)
{
    TellUser(NamingFile(QStringLiteral("保存文件出錯！"), path));
}

}  // namespace

bool SaveBinFile(const QString& path, const std::function<void(TBinFile&)>& write, OverwriteCheck check,
                 SafeWriteBatch* batch)
{
    // Another program may have saved the file since it was read: its work
    // is not written over without a question.
    if (check == OverwriteCheck::AskWhenChanged && !FileUnchangedSinceSeen(path) &&
        AskUser(QStringLiteral("文件在讀入後已被其他程序修改：%1\n是否覆蓋？").arg(QDir::toNativeSeparators(path))) !=
            Prompter::Answer::Yes)
        return false;
    TBinFile file;
    bool saved = file.OpenWrite(path, batch);
    if (saved) {
        write(file);
        saved = file.Close();
    }
    // A file written aside is seen when it takes its place.
    if (saved && !batch)
        RememberFileStamp(path);
    if (!saved)
        TellSaveFailed(path);
    return saved;
}

bool CommitSaves(SafeWriteBatch& batch)
{
    // Committed() may already name files from earlier commits; only those added by this call get
    // their stamps remembered.
    const size_t before = batch.Committed().size();
    const bool saved = batch.Commit();
    for (size_t i = before; i < batch.Committed().size(); ++i)
        RememberFileStamp(batch.Committed()[i]);
    // Failed() names the file whose sync or rename failed.
    if (!saved)
        TellSaveFailed(batch.Failed());
    return saved;
}
