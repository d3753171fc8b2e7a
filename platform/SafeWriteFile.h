#pragma once
// The one way our writers put bytes on disk. Everything goes to a temporary
// file beside the target that replaces it only when Commit succeeds, so a
// failed save leaves the old file as it was. Errors are sticky: after the
// first failed write, further writes do nothing and Commit reports failure.
// A temporary file that a killed save left behind is removed when that
// target is next saved (and when a book's folders are swept at its opening).
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include <QByteArray>

#include <QString>

class QFile;
class SafeWriteBatch;

class SafeWriteFile {
public:
    SafeWriteFile();
    ~SafeWriteFile();  // an uncommitted file is discarded
    SafeWriteFile(const SafeWriteFile&) = delete;
    SafeWriteFile& operator=(const SafeWriteFile&) = delete;

    // With a batch, the file belongs to it: Commit hands it over, and the
    // batch puts it in its target's place with the others of the batch.
    // Without one the save is an ordinary save of its own.
    bool Open(const QString& path, SafeWriteBatch* batch = nullptr);
    bool IsOpen() const;
    bool Write(const char* data, qint64 size);
    // Replaces the target with what was written; false when anything failed.
    // A file of a batch is handed to it instead, to replace the target when
    // the batch commits.
    bool Commit();
    // Drops what was written; the target stays untouched.
    void Discard();
    QString ErrorString() const;
    // The temporary file while open (empty when not), for a writer that
    // must open the file itself (a printer's PDF engine): it writes there,
    // nothing is written through Write, and Commit syncs and renames it.
    QString TempPath() const;

private:
    bool HandTo(SafeWriteBatch& batch);

    std::unique_ptr<QFile> file_;  // the temporary file
    QString path_;                 // as the caller named it
    QString target_;
    SafeWriteBatch* batch_ = nullptr;
    bool failed_ = false;
};

// The leftovers of saves of many targets, each folder read once, at the
// first save into it, not at every save, so that a command saving many
// files stays linear in their number. Leftovers that appear meanwhile wait
// for the next command. A batch holds one for its files.
class SafeWriteSession {
public:
    // The leftovers of a save of target, taken out of the session's list
    // (the folder read at the first call for it).
    std::vector<QByteArray> TakeStrays(const QString& target);

private:
    // Per folder: the leftovers found in it, as (target name, path).
    std::map<QByteArray, std::vector<std::pair<QByteArray, QByteArray>>> strays_;
};

// What killed saves of other processes (gone now) left in folder: their
// temporary files and the replaced files they kept aside, removed. Saves
// of this process and of running ones keep theirs. The count removed.
int SweepDeadLeftovers(const QString& folder);

// A new name beside target of the form of our leftovers: target, our mark,
// this process's id, "-" and six random characters. Such a file is removed
// as a leftover once this process is gone.
QString NameBeside(const QString& target);
