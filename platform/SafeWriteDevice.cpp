/*
 * Each writer call is appended to pending_, and every full kBlockSize block goes on to the
 * SafeWriteFile, so the temporary file sees few large writes. Once a write fails, failed_ holds
 * until the next Open: later writeData calls return -1, and Commit discards the temporary file
 * instead of replacing the target.
 */
#include "platform/SafeWriteDevice.h"

namespace {

// Writers of this kind write many small pieces: they go to the file in
// blocks of this size.
constexpr qsizetype kBlockSize = 1 << 20;

}  // namespace

SafeWriteDevice::~SafeWriteDevice() { Discard(); }

bool SafeWriteDevice::Open(const QString& path)
{
    Discard();
    failed_ = false;
    if (!file_.Open(path))
        return false;
    pending_.reserve(kBlockSize);
    return QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 SafeWriteDevice::writeData(const char* data, qint64 size)
{
    if (failed_)
        return -1;
    pending_.append(data, qsizetype(size));
    if (pending_.size() >= kBlockSize && !Flush())
        return -1;
    return size;
}

bool SafeWriteDevice::Flush()
{
    failed_ = failed_ || !file_.Write(pending_.constData(), pending_.size());
    // The block is cleared even when its write failed, and writeData appends nothing after a
    // failure.
    pending_.clear();
    return !failed_;
}

bool SafeWriteDevice::Commit()
{
    if (!isOpen())
        return false;
    const bool written = Flush();
    QIODevice::close();
    if (!written) {
        file_.Discard();
        return false;
    }
    return file_.Commit();
}

void SafeWriteDevice::Discard()
{
    pending_.clear();
    if (isOpen())
        QIODevice::close();
    file_.Discard();
}
