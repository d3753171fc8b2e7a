#pragma once
// A SafeWriteFile as a QIODevice, for writers that want a device (a PDF
// writer): what they write goes to a temporary file beside the target, in
// large blocks, and replaces the target only at Commit. A write that fails
// (a full disk) fails every later one, and Commit reports it.
#include <QIODevice>

#include "platform/SafeWriteFile.h"

class SafeWriteDevice final : public QIODevice {
public:
    SafeWriteDevice() = default;
    ~SafeWriteDevice() override;  // an uncommitted file is discarded

    // Creates the temporary file beside path; false when it cannot be made.
    bool Open(const QString& path);
    // Replaces the target with what was written; false when anything failed.
    bool Commit();
    // Drops what was written; the target stays untouched.
    void Discard();

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

private:
    bool Flush();

    SafeWriteFile file_;
    QByteArray pending_;
    bool failed_ = false;
};
