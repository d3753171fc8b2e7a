#pragma once
// Another writer on the disk while a benchmark runs, as a user's machine
// has one (a download, a backup, a build): a thread writes a file in the
// given folder block by block and syncs it every few blocks, starting over
// when the file is large, until the load is destroyed.
#include <atomic>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QString>

class DiskLoad {
public:
    explicit DiskLoad(const QString& folder)
        : path_(QFile::encodeName(folder + QStringLiteral("/disk-load.bin"))), writer_([this] { Write(); })
    {
    }
    ~DiskLoad()
    {
        stop_ = true;
        writer_.join();
        ::unlink(path_.constData());
    }
    DiskLoad(const DiskLoad&) = delete;
    DiskLoad& operator=(const DiskLoad&) = delete;

    // Bytes written so far (a load that writes nothing measures nothing).
    long long Written() const { return written_; }

private:
    static constexpr size_t kBlock = 1 << 20;
    static constexpr int kBlocksPerSync = 8;
    static constexpr int kBlocksPerFile = 256;

    void Write()
    {
        const std::vector<char> block(kBlock, 'x');
        while (!stop_) {
            const int fd = ::open(path_.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            if (fd < 0)
                return;
            for (int i = 0; i < kBlocksPerFile && !stop_; ++i) {
                if (::write(fd, block.data(), block.size()) != ssize_t(block.size()))
                    break;
                written_ += static_cast<long long>(block.size());
                if (i % kBlocksPerSync == kBlocksPerSync - 1)
                    ::fdatasync(fd);
            }
            ::close(fd);
        }
    }

    QByteArray path_;
    std::atomic<bool> stop_{false};
    std::atomic<long long> written_{0};
    std::thread writer_;
};
