#pragma once
// The one way our writers put bytes on disk. Everything goes to a temporary
// file beside the target that replaces it only when Commit succeeds, so a
// failed save leaves the old file as it was. Errors are sticky: after the
// first failed write, further writes do nothing and Commit reports failure.
// A temporary file that a killed save left behind is removed when that
// target is next saved.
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

    bool Open(const QString& path);
    bool IsOpen() const;
    bool Write(const char* data, qint64 size);
    // Replaces the target with what was written; false when anything failed.
    // While a SafeWriteBatch is active the file is handed to it instead, to
    // replace the target when the batch commits.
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
    bool failed_ = false;
};

// Many saves into one folder by one command (every volume of a book): while
// one lives, a folder is read for leftover temporary files once, at its
// first save, not at every save, so the command stays linear in the number
// of files. Leftovers that appear meanwhile wait for the next command.
class SafeWriteSession {
public:
    SafeWriteSession();
    ~SafeWriteSession();
    SafeWriteSession(const SafeWriteSession&) = delete;
    SafeWriteSession& operator=(const SafeWriteSession&) = delete;

    // The leftovers of a save of target, taken out of the session's list
    // (the folder read at the first call for it).
    std::vector<QByteArray> TakeStrays(const QString& target);

private:
    // Per folder: the leftovers found in it, as (target name, path).
    std::map<QByteArray, std::vector<std::pair<QByteArray, QByteArray>>> strays_;
    SafeWriteSession* outer_ = nullptr;
};
