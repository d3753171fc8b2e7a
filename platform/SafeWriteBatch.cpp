#include "platform/SafeWriteBatch.h"

#include <atomic>
#include <cstdio>
#include <fcntl.h>
#include <set>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>

namespace {

// Threads still freeing replaced files. Trivially destructible, so that a
// thread still at work while the program ends finds it in place.
std::atomic<int> g_freeing{0};

// Unlinks the files on a thread of its own: a kill before it is done
// leaves them to the next sweep.
void FreeInBackground(std::vector<QByteArray> paths)
{
    if (paths.empty())
        return;
    g_freeing.fetch_add(1);
    std::thread([paths = std::move(paths)] {
        for (const QByteArray& path : paths)
            ::unlink(path.constData());
        g_freeing.fetch_sub(1);
        g_freeing.notify_all();
    }).detach();
}

QByteArray Native(const QString& path) { return QFile::encodeName(path); }

// Everything written to the file system that holds folder onto the disk:
// one sync for all the files of a batch. Syncing each file instead costs a
// journal commit and a cache flush per file, as much as saving them one by
// one. A write that the disk refused since is reported here.
bool SyncFileSystemOf(const QString& folder)
{
    const int fd = ::open(Native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::syncfs(fd) == 0;
    ::close(fd);
    return synced;
}

// The file systems of the entries' folders, each by one of its entries.
template <typename Entries>
std::vector<size_t> OnePerFileSystem(const Entries& entries)
{
    std::set<dev_t> seen;
    std::vector<size_t> firsts;
    for (size_t i = 0; i < entries.size(); ++i) {
        struct stat info {};
        if (::stat(Native(entries[i].temporary).constData(), &info) != 0 || seen.insert(info.st_dev).second)
            firsts.push_back(i);
    }
    return firsts;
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

SafeWriteBatch::SafeWriteBatch() = default;

SafeWriteBatch::~SafeWriteBatch()
{
    DropPending();
    FreeInBackground(std::move(aside_));
}

void SafeWriteBatch::WaitForFreeing()
{
    for (int n = g_freeing.load(); n != 0; n = g_freeing.load())
        g_freeing.wait(n);
}

std::vector<QByteArray> SafeWriteBatch::TakeStrays(const QString& target) { return session_.TakeStrays(target); }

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
    const bool all = SyncPending() && RenamePending();
    DropPending();
    return all;
}

bool SafeWriteBatch::SyncPending()
{
    for (const size_t i : OnePerFileSystem(pending_)) {
        if (!SyncFileSystemOf(QFileInfo(pending_[i].temporary).path())) {
            failed_ = pending_[i].path;
            return false;
        }
    }
    return true;
}

// In the order handed over; a failed rename leaves the rest as they were.
bool SafeWriteBatch::RenamePending()
{
    std::set<QString> folders;
    size_t done = 0;
    for (; done < pending_.size(); ++done) {
        const Entry& entry = pending_[done];
        KeepAside(entry.target);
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
    return all;
}

// A second link to the old file, so that the rename only drops a link and
// frees nothing. Where no link can be made the rename frees it as usual.
void SafeWriteBatch::KeepAside(const QString& target)
{
    const QByteArray aside = Native(NameBeside(target));
    if (::link(Native(target).constData(), aside.constData()) == 0)
        aside_.push_back(aside);
}

void SafeWriteBatch::DropPending()
{
    for (const Entry& entry : pending_)
        ::unlink(Native(entry.temporary).constData());
    pending_.clear();
}
