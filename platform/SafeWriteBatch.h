#pragma once
// Many files saved by one command (every volume of a book), made durable
// together instead of each waiting for its own sync. A save opened with the
// batch (SafeWriteFile::Open(path, &batch)) writes its temporary file aside
// and hands it over at its Commit; the batch's Commit then syncs them all
// at once, renames each over its target and syncs their folders. Until a
// target is renamed it is the old file, after it the whole new one, so a
// kill or a power cut at any moment leaves every file old or new; what a
// killed batch left beside the targets is removed at their next save, and
// by the sweep of a book's folders when the book is opened.
//
// Only the saves given the batch belong to it: every other save, also while
// a batch lives, is an ordinary save of its own.
//
// A replaced file is kept linked aside under a name of our leftovers until
// the batch is gone, then freed on a thread of its own: on a disk mounted
// with discard, freeing a file waits for the disk, and a command replacing
// hundreds of files would wait for each of them.
//
// The batch reads each folder for leftovers once, before its own temporary
// files are there.
#include <vector>

#include <QByteArray>
#include <QString>

#include "platform/SafeWriteFile.h"

class SafeWriteBatch {
public:
    SafeWriteBatch();
    // What was not committed is dropped: its targets stay as they were. The
    // replaced files kept aside are freed off this thread.
    ~SafeWriteBatch();
    SafeWriteBatch(const SafeWriteBatch&) = delete;
    SafeWriteBatch& operator=(const SafeWriteBatch&) = delete;

    // Takes a written temporary file (already closed) that is to replace
    // target; path is the name the caller saved under.
    void Add(const QString& temporary, const QString& target, const QString& path);
    // The files handed over and not yet committed.
    int Pending() const;

    // Every pending file onto the disk, then each in its target's place and
    // the renames onto the disk. False when a file could not be synced
    // (then no target changed) or renamed (the targets before it changed).
    // Committed() then names the saves that took effect.
    bool Commit();
    // The paths (as saved under) whose targets were replaced, in the order
    // they were handed over, over every commit of this batch.
    const std::vector<QString>& Committed() const;
    // The path whose sync or rename failed the last commit; empty after one
    // that worked.
    const QString& Failed() const;

    // The leftovers of a save of target in this batch (its folder read at
    // the first save into it).
    std::vector<QByteArray> TakeStrays(const QString& target);

    // Waits until every replaced file that batches handed to be freed is
    // gone (for a caller that must see the folder as it stays).
    static void WaitForFreeing();

private:
    struct Entry {
        QString temporary;
        QString target;
        QString path;
    };
    // False when a file system could not be synced (failed_ names a file).
    bool SyncPending();
    // False when a rename failed (failed_ names it); the ones before stay.
    bool RenamePending();
    // Keeps the file at target linked aside (when there is one).
    void KeepAside(const QString& target);
    void DropPending();

    SafeWriteSession session_;
    std::vector<Entry> pending_;
    std::vector<QString> committed_;
    std::vector<QByteArray> aside_;  // replaced files, to be freed
    QString failed_;
};
