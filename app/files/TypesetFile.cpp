#include "app/files/TypesetFile.h"

#include <filesystem>
#include <functional>
#include <utility>

#include <QFile>

#include "app/AppGlobals.h"
#include "app/files/CompanionPaths.h"
#include "app/files/FileFrame.h"
#include "app/files/FileStamps.h"
#include "app/files/IndexFile.h"
#include "app/files/VolumeDataFile.h"
#include "foundation/FoundationGlobals.h"
#include "foundation/io/BinFile.h"
#include "foundation/io/Paths.h"
#include "foundation/params/LayoutRanges.h"
#include "foundation/params/StyleBinary.h"
#include "platform/Prompter.h"
#include "platform/WaitCursor.h"
#include "render/RenderGlobals.h"
#include "render/contents/Contents.h"
#include "typeset/TypesetGlobals.h"
#include "typeset/book/Book.h"

namespace {

// Older typeset files carry no index worth reading.
constexpr int32_t kFirstIndexedVersion = 25;

QString TypesetExtension() { return g_Edition->Extension(FileKind::Typeset); }

FileRead Refuse(const QString& message)
{
    TellUser(message);
    return FileRead::Refused;
}

// "打開pak文件出錯！" and, on the next line, the file when it has a path.
QString OpenFailed(const QString& path)
{
    const QString message = QStringLiteral("打開") + TypesetExtension() + QStringLiteral("文件出錯！");
    return path.isEmpty() ? message : NamingFile(message, path);
}

// The version and magic read; a refused frame is told to the user.
FileRead AcceptFrame(TBinFile& file, int32_t& version)
{
    const FrameCheck check = ReadFileFrame(file, FileKind::Typeset, version);
    if (check == FrameCheck::TooOld)
        return Refuse(QStringLiteral("不支持此") + TypesetExtension() + QStringLiteral("文件！"));
    if (check == FrameCheck::ForeignMagic)
        return Refuse(QStringLiteral("不是排版文件！"));
    return check == FrameCheck::Ended ? FileRead::Damaged : FileRead::Whole;
}

// The counts and the set into book; nothing else is touched. path names
// the file in a refusal (empty for a buffer).
FileRead ReadTypeset(TBinFile& file, TBook& book, int32_t& version, const QString& path)
{
    const FileRead frame = AcceptFrame(file, version);
    if (frame != FileRead::Whole)
        return frame;

    file.ReadInt32(book.coverPages);
    file.ReadInt32(book.backPages);
    TParaSet read;
    // A list the reader refuses (a negative count), cover counts no book
    // has, a cut and a value no page can be made of are all damage.
    const bool listsRead = version < g_Edition->MinStyleListFileVersion() ||
                           ReadParaSet(file, version, read, {g_TwoPageMode != 0, g_FourInOneMode != 0});
    const bool countsHold = IsCoverPageCount(book.coverPages) && IsCoverPageCount(book.backPages);
    if (!listsRead || !countsHold || file.AtEnd() || FindLayoutFault(read))
        return FileRead::Damaged;
    if (read.styles.IsEmpty())
        return Refuse(OpenFailed(path));
    book.parameters = std::move(read);
    return FileRead::Whole;
}

// When the file was last written; the earliest time for one that cannot be
// looked at. Asked of the file system as it keeps it: QFileInfo's time goes
// through the local time zone, which costs a look at the zone file for each
// volume of a large book.
std::filesystem::file_time_type WrittenAt(const QString& path)
{
    std::error_code error;
    const auto time = std::filesystem::last_write_time(QFile::encodeName(path).toStdString(), error);
    return error ? std::filesystem::file_time_type::min() : time;
}

// A volume written after the index (a generation or save that did not get
// to the index) has an entry that may no longer hold.
bool NewerThanIndex(const TFile& volume, std::filesystem::file_time_type indexed)
{
    return WrittenAt(volume.name) > indexed;
}

bool RefreshIndexEntries(TBook& book, const std::function<bool(const TFile&)>& stale)
{
    const WaitCursor wait;
    std::vector<QString> leafTexts;  // the shown volume's are not touched
    g_CurrentPages = &g_PageTable;
    bool refreshed = false;
    for (TFile& volume : book.volumes) {
        if (!stale(volume))
            continue;
        if (!OpenVolumeDataFile(volume.name))
            return false;
        RebuildContents(leafTexts, false, false);
        CopyBookmarkTree(volume.Contents(), g_VolumeContents);
        volume.sections = g_SectionList;
        volume.pageCount = g_PageTable.pages.Size();
        volume.coverPages = g_CoverPages;
        volume.backPages = g_BackPages;
        refreshed = true;
    }
    if (refreshed)
        WriteIndexFile(book);
    return true;
}

}  // namespace

bool WriteTypesetFile(const TBook& book)
{
    const QString path = GetCompanionPath(&book, kTypesetCompanion);
    if (path.isEmpty())
        return false;
    const WaitCursor wait;
    const bool saved = SaveBinFile(path, [&book](TBinFile& file) {
        WriteFileFrame(file, FileKind::Typeset, kParamFileVersion);
        file.WriteInt32(book.coverPages);
        file.WriteInt32(book.backPages);
        WriteParaSet(book.parameters, file);
    });
    if (saved) {
        g_ProjectFolder = StripExtension(path);
        g_LastTypesetFolder = GetFolderPart(g_ProjectFolder);
    }
    return saved;
}

FileRead ReadTypesetParameters(const QString& path, TBook& book, int32_t& version)
{
    TBinFile file;
    FileRead read = OpenToRead(file, path);
    if (read == FileRead::Whole)
        read = ReadTypeset(file, book, version, path);
    if (read == FileRead::Whole)
        RememberFileStamp(path);
    WholeOrTell(read, path);
    return read;
}

void UseBookParameters(TBook& book)
{
    g_CurrentParaSet = &book.parameters;
    g_CurrentStyle = book.parameters.styles.First();
}

int32_t UseTypesetBook(TBook& book, int32_t version)
{
    UseBookParameters(book);
    if (version < kFirstIndexedVersion || !ReadIndexFile(book))
        return RebuildIndex(book) ? kTypesetRead : kTypesetFailed;
    const auto indexed = WrittenAt(GetCompanionPath(&book, kIndexCompanion));
    const auto stale = [indexed](const TFile& volume) { return NewerThanIndex(volume, indexed); };
    return RefreshIndexEntries(book, stale) ? kTypesetRead : kTypesetFailed;
}

int32_t ReadTypesetFile(const QString& path, TBook& book)
{
    int32_t version = 0;
    if (ReadTypesetParameters(path, book, version) != FileRead::Whole)
        return kTypesetFailed;
    return UseTypesetBook(book, version);
}

bool IsTypesetFileOfEdition(const QString& path)
{
    TBinFile file;
    int32_t version = 0;
    if (!file.OpenRead(path)) {
        TellUser(OpenFailed(path));
        return false;
    }
    return WholeOrTell(AcceptFrame(file, version), path);
}

int32_t ReadTypesetFile(const QByteArray& bytes, TBook& book)
{
    TBinFile file;
    int32_t version = 0;
    if (!file.OpenReadBuffer(bytes) || ReadTypeset(file, book, version, QString()) != FileRead::Whole)
        return kTypesetFailed;
    file.Close();
    return UseTypesetBook(book, version);
}

bool RebuildIndex(TBook& book)
{
    return RefreshIndexEntries(book, [](const TFile&) { return true; });
}
