#include "platform/SafeWriteFile.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <vector>

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include "platform/SafeWriteBatch.h"

namespace {

// Our temporary files are named target + this + the writing process's id +
// "-" + six random characters: no user's file looks like that, and the id
// tells a save still running from one that was killed.
constexpr char kTempMark[] = ".vellumor-save-";

QString RandomSuffix()
{
    static constexpr char kChars[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString suffix;
    for (int i = 0; i < 6; ++i)
        suffix += QChar(kChars[QRandomGenerator::global()->bounded(int(sizeof kChars - 1))]);
    return suffix;
}

bool ProcessIsGone(qint64 pid) { return pid > 0 && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH; }

// Whose leftovers a folder is read for: a save's own target's, of this
// process too (no save of ours still writes it when the next one starts),
// or a sweep's, of processes that are gone only.
enum class Writers { GoneOrThisProcess, GoneOnly };

// A leftover of ours: name is a target's name, our mark, and the id of a
// process that writers takes. Gives the target's name. The first mark
// names it: a leftover of a temporary file's own temporary
// (out.pdf.vellumor-save-P-x.vellumor-save-P-y, as an earlier build mended
// a print's PDF) goes with out.pdf's.
bool IsStray(const char* name, Writers writers, QByteArray& targetName)
{
    static const QByteArray mark(kTempMark);
    const QByteArray whole(name);
    const qsizetype at = whole.indexOf(mark);
    if (at <= 0)
        return false;
    bool ok = false;
    const qint64 pid = whole.mid(at + mark.size()).split('-').value(0).toLongLong(&ok);
    const bool ours = pid == qint64(::getpid()) && writers == Writers::GoneOrThisProcess;
    if (!ok || (!ours && !ProcessIsGone(pid)))
        return false;
    targetName = whole.left(at);
    return true;
}

// The leftovers of our saves in the folder at dirPath, as (target name,
// path). The folder is read with readdir and names compared as bytes:
// building a QFileInfo for every name of a folder of thousands of volumes
// is slow.
std::vector<std::pair<QByteArray, QByteArray>> ListStrays(const QByteArray& dirPath,
                                                          Writers writers = Writers::GoneOrThisProcess)
{
    std::vector<std::pair<QByteArray, QByteArray>> strays;
    DIR* dir = ::opendir(dirPath.constData());
    if (!dir)
        return strays;
    QByteArray targetName;
    while (const dirent* entry = ::readdir(dir))
        if (std::strstr(entry->d_name, kTempMark) && IsStray(entry->d_name, writers, targetName))
            strays.emplace_back(targetName, dirPath + '/' + entry->d_name);
    ::closedir(dir);
    return strays;
}

std::vector<QByteArray> StraysOf(const QString& target, SafeWriteBatch* batch)
{
    if (batch)
        return batch->TakeStrays(target);
    const QFileInfo info(target);
    const QByteArray name = QFile::encodeName(info.fileName());
    std::vector<QByteArray> strays;
    for (auto& [targetName, path] : ListStrays(QFile::encodeName(info.path())))
        if (targetName == name)
            strays.push_back(path);
    return strays;
}

// Removes what a killed save of target left beside it; a save still running
// in another program keeps its file.
void RemoveStrayTemps(const QString& target, SafeWriteBatch* batch)
{
    for (const QByteArray& stray : StraysOf(target, batch))
        if (QFileInfo(QFile::decodeName(stray)).isFile())
            ::unlink(stray.constData());
}

// A link is saved through: its target is replaced, the link stays.
QString ResolvedTarget(const QString& path)
{
    const QFileInfo info(path);
    return info.isSymLink() ? info.symLinkTarget() : path;
}

}  // namespace

SafeWriteFile::SafeWriteFile() = default;

SafeWriteFile::~SafeWriteFile() { Discard(); }

bool SafeWriteFile::Open(const QString& path, SafeWriteBatch* batch)
{
    Discard();
    failed_ = false;
    path_ = path;
    batch_ = batch;
    target_ = ResolvedTarget(path);
    const QFileInfo existing(target_);
    if (existing.exists() && (!existing.isFile() || !existing.isWritable()))
        return false;
    RemoveStrayTemps(target_, batch);
    for (int attempt = 0; attempt < 16; ++attempt) {
        auto file = std::make_unique<QFile>(NameBeside(target_));
        // Unbuffered: our callers gather large blocks themselves, and a write
        // that fails (a full disk) must fail here, not in a later flush.
        if (file->open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
            if (existing.exists())
                file->setPermissions(existing.permissions());
            file_ = std::move(file);
            return true;
        }
        if (QFileInfo::exists(file->fileName()))
            continue;  // the name was taken: another
        return false;
    }
    return false;
}

bool SafeWriteFile::IsOpen() const { return file_ != nullptr; }

bool SafeWriteFile::Write(const char* data, qint64 size)
{
    if (!file_ || failed_)
        return false;
    qint64 done = 0;
    while (done < size) {
        const qint64 n = file_->write(data + done, size - done);
        if (n <= 0) {
            failed_ = true;
            return false;
        }
        done += n;
    }
    return true;
}

bool SafeWriteFile::Commit()
{
    if (!file_)
        return false;
    if (batch_)
        return HandTo(*batch_);
    // On the disk before it takes the target's place: a crash after the
    // rename finds the whole new file, before it the whole old one.
    bool ok = !failed_ && ::fsync(file_->handle()) == 0;
    file_->close();
    ok = ok && file_->error() == QFileDevice::NoError;
    ok = ok && std::rename(QFile::encodeName(file_->fileName()).constData(), QFile::encodeName(target_).constData()) == 0;
    if (!ok)
        file_->remove();
    file_.reset();
    return ok;
}

// Closed and left for the batch to sync and rename with the others. Its
// writing to the disk starts now, while the command goes on with the next.
bool SafeWriteFile::HandTo(SafeWriteBatch& batch)
{
    bool ok = !failed_;
    if (ok)
        ::sync_file_range(file_->handle(), 0, 0, SYNC_FILE_RANGE_WRITE);
    file_->close();
    ok = ok && file_->error() == QFileDevice::NoError;
    if (ok)
        batch.Add(file_->fileName(), target_, path_);
    else
        file_->remove();
    file_.reset();
    return ok;
}

void SafeWriteFile::Discard()
{
    if (!file_)
        return;
    file_->close();
    file_->remove();
    file_.reset();
}

QString SafeWriteFile::TempPath() const { return file_ ? file_->fileName() : QString(); }

QString SafeWriteFile::ErrorString() const { return file_ ? file_->errorString() : QString(); }

std::vector<QByteArray> SafeWriteSession::TakeStrays(const QString& target)
{
    const QFileInfo info(target);
    const QByteArray dirPath = QFile::encodeName(info.path());
    auto folder = strays_.find(dirPath);
    if (folder == strays_.end())
        folder = strays_.emplace(dirPath, ListStrays(dirPath)).first;
    const QByteArray name = QFile::encodeName(info.fileName());
    std::vector<QByteArray> taken;
    auto& list = folder->second;
    for (auto it = list.begin(); it != list.end();) {
        if (it->first == name) {
            taken.push_back(it->second);
            it = list.erase(it);
        } else {
            ++it;
        }
    }
    return taken;
}

int SweepDeadLeftovers(const QString& folder)
{
    int removed = 0;
    for (const auto& [targetName, path] : ListStrays(QFile::encodeName(folder), Writers::GoneOnly))
        if (QFileInfo(QFile::decodeName(path)).isFile() && ::unlink(path.constData()) == 0)
            ++removed;
    return removed;
}

QString NameBeside(const QString& target)
{
    return target + QLatin1String(kTempMark) + QString::number(::getpid()) + u'-' + RandomSuffix();
}
