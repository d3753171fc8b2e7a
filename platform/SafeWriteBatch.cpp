#include "platform/SafeWriteBatch.h"

#include <cstdio>
#include <fcntl.h>
#include <set>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>

namespace {

SafeWriteBatch* g_batch = nullptr;

QByteArray Native(const QString& path) { return QFile::encodeName(path); }

// Waits until what was written to the file at path is on the disk. The
// writing itself was started when the file was handed over, so by now most
// of it is done and the syncs of a batch cost little more than one.
bool SyncFile(const QString& path)
{
    const int fd = ::open(Native(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

// The folder's entries (the renames into it) onto the disk. Some file
// systems cannot sync a folder; the renames are made all the same.
void SyncFolder(const QString& folder)
{
    const int fd = ::open(Native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

SafeWriteBatch::SafeWriteBatch() : outer_(g_batch) { g_batch = this; }

SafeWriteBatch::~SafeWriteBatch()
{
    DropPending();
    g_batch = outer_;
}

SafeWriteBatch* SafeWriteBatch::Active() { return g_batch; }

void SafeWriteBatch::Add(const QString& temporary, const QString& target, const QString& path)
{
    pending_.push_back({temporary, target, path});
}

int SafeWriteBatch::Pending() const { return int(pending_.size()); }

const std::vector<QString>& SafeWriteBatch::Committed() const { return committed_; }

const QString& SafeWriteBatch::Failed() const { return failed_; }

bool SafeWriteBatch::Commit()
{
    failed_.clear();
    for (const Entry& entry : pending_) {
        if (!SyncFile(entry.temporary)) {
            failed_ = entry.path;
            DropPending();
            return false;
        }
    }
    // In the order handed over; a failed rename leaves the rest as they were.
    std::set<QString> folders;
    size_t done = 0;
    for (; done < pending_.size(); ++done) {
        const Entry& entry = pending_[done];
        if (std::rename(Native(entry.temporary).constData(), Native(entry.target).constData()) != 0)
            break;
        committed_.push_back(entry.path);
        folders.insert(QFileInfo(entry.target).path());
    }
    const bool all = done == pending_.size();
    if (!all)
        failed_ = pending_[done].path;
    pending_.erase(pending_.begin(), pending_.begin() + std::ptrdiff_t(done));
    for (const QString& folder : folders)
        SyncFolder(folder);
    DropPending();
    return all;
}

void SafeWriteBatch::DropPending()
{
    for (const Entry& entry : pending_)
        ::unlink(Native(entry.temporary).constData());
    pending_.clear();
}
