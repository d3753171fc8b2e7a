#include <gtest/gtest.h>

#include "support/ScratchFiles.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/SafeWriteBatch.h"
#include "support/FileSizeLimit.h"

namespace {

bool WriteText(const QString& path, const QByteArray& bytes)
{
    SafeWriteFile file;
    return file.Open(path) && file.Write(bytes.constData(), bytes.size()) && file.Commit();
}

// Three files a.bin, b.bin, c.bin holding "old".
struct ThreeFiles {
    ThreeFiles()
    {
        for (const char* name : {"a.bin", "b.bin", "c.bin"}) {
            paths << dir.filePath(QString::fromLatin1(name));
            EXPECT_TRUE(WriteText(paths.back(), "old"));
        }
    }
    QStringList Contents() const
    {
        QStringList contents;
        for (const QString& path : paths)
            contents << QString::fromLatin1(FileBytes(path));
        return contents;
    }
    QStringList Names() const { return QDir(dir.path()).entryList(QDir::Files); }

    QTemporaryDir dir;
    QStringList paths;
};

}  // namespace

// The files of a batch replace their targets only when it commits, all of
// them, and nothing of theirs stays beside the targets; a batch dropped
// without a commit leaves every target as it was.
TEST(SafeWriteBatch, ReplacesEveryTargetAtItsCommitOnly)
{
    ThreeFiles files;
    {
        SafeWriteBatch batch;
        for (const QString& path : files.paths)
            ASSERT_TRUE(WriteText(path, "new"));
        EXPECT_EQ(batch.Pending(), 3);
        EXPECT_EQ(files.Contents(), QStringList({"old", "old", "old"}));
    }
    EXPECT_EQ(files.Contents(), QStringList({"old", "old", "old"}));
    EXPECT_EQ(files.Names(), QStringList({"a.bin", "b.bin", "c.bin"}));

    SafeWriteBatch batch;
    for (const QString& path : files.paths)
        ASSERT_TRUE(WriteText(path, "new"));
    EXPECT_TRUE(batch.Commit());
    EXPECT_EQ(files.Contents(), QStringList({"new", "new", "new"}));
    EXPECT_EQ(std::vector<QString>(files.paths.begin(), files.paths.end()), batch.Committed());
    EXPECT_TRUE(batch.Failed().isEmpty());
    EXPECT_EQ(files.Names(), QStringList({"a.bin", "b.bin", "c.bin"}));
    // Saves after a commit go to the batch again.
    ASSERT_TRUE(WriteText(files.paths[0], "newer"));
    EXPECT_EQ(files.Contents()[0], u"new");
    EXPECT_TRUE(batch.Commit());
    EXPECT_EQ(files.Contents()[0], u"newer");
}

// A file that cannot be written (a full disk) fails its own save and is
// left out; the others of the batch still take their places.
TEST(SafeWriteBatch, AFailedWriteLeavesItsTargetAndNotTheOthers)
{
    ThreeFiles files;
    SafeWriteBatch batch;
    ASSERT_TRUE(WriteText(files.paths[0], "new"));
    {
        FileSizeLimit full(1024);
        EXPECT_FALSE(WriteText(files.paths[1], QByteArray(4096, 'x')));
    }
    ASSERT_TRUE(WriteText(files.paths[2], "new"));
    EXPECT_TRUE(batch.Commit());
    EXPECT_EQ(files.Contents(), QStringList({"new", "old", "new"}));
    EXPECT_EQ(files.Names(), QStringList({"a.bin", "b.bin", "c.bin"}));
}

// A target that cannot be replaced (a folder has taken its name) stops the
// renames there: the targets before it are new, it and those after are
// old, their temporary files are gone, and the batch names it.
TEST(SafeWriteBatch, ARenameThatFailsStopsTheRest)
{
    ThreeFiles files;
    SafeWriteBatch batch;
    for (const QString& path : files.paths)
        ASSERT_TRUE(WriteText(path, "new"));
    ASSERT_TRUE(QFile::remove(files.paths[1]));
    ASSERT_TRUE(QDir(files.dir.path()).mkpath("b.bin/inside"));
    EXPECT_FALSE(batch.Commit());
    EXPECT_EQ(batch.Failed(), files.paths[1]);
    EXPECT_EQ(batch.Committed(), std::vector<QString>{files.paths[0]});
    EXPECT_EQ(FileBytes(files.paths[0]), "new");
    EXPECT_EQ(FileBytes(files.paths[2]), "old");
    EXPECT_EQ(files.Names(), QStringList({"a.bin", "c.bin"}));
}

// A program killed while its batch holds files written aside leaves every
// target old; the next save of each target, alone or in a batch, removes
// what the killed one left.
TEST(SafeWriteBatch, AKilledBatchLeavesTheTargetsOldAndItsFilesGoAtTheNextSave)
{
    ThreeFiles files;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SafeWriteBatch batch;
        for (const QString& path : files.paths)
            WriteText(path, "new");
        ::kill(::getpid(), SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(files.Contents(), QStringList({"old", "old", "old"}));
    EXPECT_EQ(files.Names().size(), 6);

    ASSERT_TRUE(WriteText(files.paths[0], "a"));
    {
        SafeWriteBatch batch;
        ASSERT_TRUE(WriteText(files.paths[1], "b"));
        ASSERT_TRUE(WriteText(files.paths[2], "c"));
        ASSERT_TRUE(batch.Commit());
    }
    EXPECT_EQ(files.Contents(), QStringList({"a", "b", "c"}));
    EXPECT_EQ(files.Names(), QStringList({"a.bin", "b.bin", "c.bin"}));
}
