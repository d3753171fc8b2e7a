#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "platform/SafeWriteDevice.h"
#include "support/FileSizeLimit.h"
#include "support/ScratchFiles.h"

// Many small writes, as a PDF writer makes them, replace the target whole
// at Commit; a full disk anywhere in them (also in the last block, which
// only Commit writes) fails Commit and keeps the old file, with nothing left
// beside it.
TEST(SafeWriteDevice, ReplacesTheTargetWholeOrNotAtAll)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.pdf"));
    const QByteArray piece(100, 'x');
    struct Case {
        const char* what;
        int pieces;
        rlim_t limit;  // 0: none
        bool committed;
    };
    const Case cases[] = {
        {"fits", 30000, 0, true},
        {"full in a block", 30000, 1 << 20, false},
        {"full in the last block", 300, 4096, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            QFile old(path);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("old");
        }
        SafeWriteDevice device;
        ASSERT_TRUE(device.Open(path));
        {
            std::optional<FileSizeLimit> full;
            if (c.limit > 0)
                full.emplace(c.limit);
            for (int i = 0; i < c.pieces; ++i)
                device.write(piece);
            EXPECT_EQ(FileBytes(path), "old") << "not before Commit";
            EXPECT_EQ(device.Commit(), c.committed);
        }
        EXPECT_EQ(FileBytes(path).size(), c.committed ? qsizetype(c.pieces) * piece.size() : 3);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("a.pdf")});
    }
}

TEST(SafeWriteDevice, AnUncommittedDeviceLeavesNothing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.pdf"));
    {
        SafeWriteDevice device;
        ASSERT_TRUE(device.Open(path));
        device.write("half a document");
    }
    EXPECT_TRUE(QDir(dir.path()).isEmpty(QDir::Files | QDir::Hidden));
    EXPECT_FALSE(SafeWriteDevice().Open(dir.filePath(QStringLiteral("none/a.pdf"))));
}
