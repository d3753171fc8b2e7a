#include "app/files/IndexFile.h"

#include <QFile>

#include "app/files/CompanionPaths.h"
#include "app/files/FileFrame.h"
#include "foundation/io/BinFile.h"
#include "typeset/book/Book.h"

namespace {

// The figures of an entry could be those of a volume: a volume has a page
// count, at most one cover and one back-cover page, and its bookmarks on its
// pages. An entry that could not is stale, as one cut short is.
bool EntryHolds(const TFile& volume, const TBookmarkPages& titles)
{
    const bool titlesWithin = titles.lowest > titles.highest || (titles.lowest >= 0 && titles.highest < volume.pageCount);
    return volume.pageCount >= 0 && IsCoverPageCount(volume.coverPages) && IsCoverPageCount(volume.backPages) &&
           titlesWithin;
}

// The titles are checked here and kept as their bytes: the volume reads
// them when they are first asked for.
bool ReadVolumeIndexEntry(TBinFile& file, const QByteArray& bytes, TFile& volume)
{
    const int64_t titlesAt = file.ReadPosition();
    TBookmarkPages titles;
    if (!SkipBookmarkTree(file, titles))
        return false;
    volume.SetStoredContents(bytes, titlesAt, file.ReadPosition() - titlesAt);
    return ReadNameNumberList(volume.sections, file) && file.ReadInt32(volume.pageCount) &&
           file.ReadInt32(volume.coverPages) && file.ReadInt32(volume.backPages) && EntryHolds(volume, titles);
}

bool ReadIndex(const QByteArray& bytes, TBook& book)
{
    TBinFile file;
    int32_t count = 0;
    if (!file.OpenReadBuffer(bytes) || !file.ReadInt32(count) || count != book.volumes.Size())
        return false;
    for (TFile& volume : book.volumes)
        if (!ReadVolumeIndexEntry(file, bytes, volume))
            return false;
    // An entry cut short is rebuilt like a missing one.
    return !file.AtEnd();
}

}  // namespace

int32_t WriteVolumeIndexEntry(TBinFile& file, const TFile& volume)
{
    // Titles never read go back as they came.
    const QByteArrayView stored = volume.StoredContents();
    const int32_t titles = stored.isEmpty() ? WriteBookmarkTree(volume.Contents(), file)
                                            : file.Write(stored.data(), int32_t(stored.size()));
    return titles + WriteNameNumberList(file, volume.sections) + file.WriteInt32(volume.pageCount) +
           file.WriteInt32(volume.coverPages) + file.WriteInt32(volume.backPages);
}

bool WriteIndexFile(const TBook& book)
{
    const QString path = GetCompanionPath(&book, kIndexCompanion);
    if (path.isEmpty())
        return false;
    return SaveBinFile(path, [&book](TBinFile& file) {
        file.WriteInt32(book.volumes.Size());
        for (const TFile& volume : book.volumes)
            WriteVolumeIndexEntry(file, volume);
    }, OverwriteCheck::None);
}

void DropIndexFile(const TBook& book)
{
    const QString path = GetCompanionPath(&book, kIndexCompanion);
    if (!path.isEmpty())
        QFile::remove(path);
}

bool ReadIndexFile(TBook& book)
{
    QFile file(GetCompanionPath(&book, kIndexCompanion));
    return file.open(QIODevice::ReadOnly) && ReadIndex(file.readAll(), book);
}

bool ReadIndexFile(const QByteArray& bytes, TBook& book) { return ReadIndex(bytes, book); }
