#pragma once
// Many files saved by one command (every volume of a book), made durable
// together instead of each waiting for its own sync. While a batch lives,
// SafeWriteFile::Commit writes its temporary file aside and hands it over
// here; the batch's Commit then syncs them all at once, renames each over
// its target and syncs their folders. Until a target is renamed it is the
// old file, after it the whole new one, so a kill or a power cut at any
// moment leaves every file old or new; what a killed batch left beside the
// targets is removed at their next save, as for single saves.
//
// A batch holds a SafeWriteSession: its folders are read for leftovers
// before its own temporary files are there, which the session then leaves
// alone.
#include <vector>

#include <QString>

#include "platform/SafeWriteFile.h"

class SafeWriteBatch {
public:
    SafeWriteBatch();
    ~SafeWriteBatch();  // what was not committed is dropped: its targets stay as they were
    SafeWriteBatch(const SafeWriteBatch&) = delete;
    SafeWriteBatch& operator=(const SafeWriteBatch&) = delete;

    // The batch that commits of this thread go to now; null when none.
    static SafeWriteBatch* Active();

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
    void DropPending();

    SafeWriteSession session_;
    std::vector<Entry> pending_;
    std::vector<QString> committed_;
    QString failed_;
    SafeWriteBatch* outer_ = nullptr;
};
