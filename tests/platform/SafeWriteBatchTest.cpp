#include <gtest/gtest.h>

#include "support/ScratchFiles.h"

#include <csignal>
#include <cstdlib>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/SafeWriteBatch.h"
#include "support/FileSizeLimit.h"

namespace {

bool WriteText(const QString& path, const QByteArray& bytes, SafeWriteBatch* batch = nullptr)
{
    SafeWriteFile file;
    return file.Open(path, batch) && file.Write(bytes.constData(), bytes.size()) && file.Commit();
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

[[noreturn]] void KillThisProcess()
{
    ::kill(::getpid(), SIGKILL);
    std::abort();
}

// Runs work, which ends with KillThisProcess() while its saves are under
// way, in a child process; true when the child was killed so.
bool KilledWhile(const std::function<void()>& work)
{
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        work();
        std::abort();
    }
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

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
            ASSERT_TRUE(WriteText(path, "new", &batch));
        EXPECT_EQ(batch.Pending(), 3);
        EXPECT_EQ(files.Contents(), QStringList({"old", "old", "old"}));
    }
    EXPECT_EQ(files.Contents(), QStringList({"old", "old", "old"}));
    EXPECT_EQ(files.Names(), QStringList({"a.bin", "b.bin", "c.bin"}));

    {
        SafeWriteBatch batch;
        for (const QString& path : files.paths)
            ASSERT_TRUE(WriteText(path, "new", &batch));
        EXPECT_TRUE(batch.Commit());
        EXPECT_EQ(files.Contents(), QStringList({"new", "new", "new"}));
        EXPECT_EQ(std::vector<QString>(files.paths.begin(), files.paths.end()), batch.Committed());
        EXPECT_TRUE(batch.Failed().isEmpty());
        // Saves after a commit go to the batch again.
        ASSERT_TRUE(WriteText(files.paths[0], "newer", &batch));
        EXPECT_EQ(files.Contents()[0], u"new");
        EXPECT_TRUE(batch.Commit());
        EXPECT_EQ(files.Contents()[0], u"newer");
    }
    SafeWriteBatch::WaitForFreeing();
    EXPECT_EQ(files.Names(), QStringList({"a.bin", "b.bin", "c.bin"}));
}

// A save not given the batch is a save of its own, also while a batch
// lives: it is in place at its commit, and the batch's commit leaves it.
TEST(SafeWriteBatch, ASaveNotGivenTheBatchIsAnOrdinarySave)
{
    ThreeFiles files;
    SafeWriteBatch batch;
    ASSERT_TRUE(WriteText(files.paths[0], "batch", &batch));
    ASSERT_TRUE(WriteText(files.paths[1], "alone"));
    EXPECT_EQ(files.Contents(), QStringList({"old", "alone", "old"}));
    EXPECT_EQ(batch.Pending(), 1);
    EXPECT_TRUE(batch.Commit());
    EXPECT_EQ(files.Contents(), QStringList({"batch", "alone", "old"}));
    EXPECT_EQ(batch.Committed(), std::vector<QString>{files.paths[0]});
}

// The file a commit replaces stays linked aside, under a leftover's name,
// while the batch lives (the rename frees nothing, which on a disk mounted
// with discard would wait for the disk); it is freed once the batch is gone.
TEST(SafeWriteBatch, KeepsTheReplacedFilesAsideUntilItGoes)
{
    ThreeFiles files;
    {
        SafeWriteBatch batch;
        ASSERT_TRUE(WriteText(files.paths[0], "new", &batch));
        ASSERT_TRUE(WriteText(files.dir.filePath("d.bin"), "new", &batch));
        ASSERT_TRUE(batch.Commit());
        const QStringList aside = QDir(files.dir.path()).entryList({"a.bin.vellumor-save-*"}, QDir::Files);
        ASSERT_EQ(aside.size(), 1);
        EXPECT_EQ(FileBytes(files.dir.filePath(aside[0])), "old");
        EXPECT_EQ(files.Names().size(), 5);  // a, its old copy, b, c, and the new d alone
    }
    SafeWriteBatch::WaitForFreeing();
    EXPECT_EQ(files.Names(), QStringList({"a.bin", "b.bin", "c.bin", "d.bin"}));
    EXPECT_EQ(files.Contents(), QStringList({"new", "old", "old"}));
}

// A file that cannot be written (a full disk) fails its own save and is
// left out; the others of the batch still take their places.
TEST(SafeWriteBatch, AFailedWriteLeavesItsTargetAndNotTheOthers)
{
    ThreeFiles files;
    {
        SafeWriteBatch batch;
        ASSERT_TRUE(WriteText(files.paths[0], "new", &batch));
        {
            FileSizeLimit full(1024);
            EXPECT_FALSE(WriteText(files.paths[1], QByteArray(4096, 'x'), &batch));
        }
        ASSERT_TRUE(WriteText(files.paths[2], "new", &batch));
        EXPECT_TRUE(batch.Commit());
        EXPECT_EQ(files.Contents(), QStringList({"new", "old", "new"}));
    }
    SafeWriteBatch::WaitForFreeing();
    EXPECT_EQ(files.Names(), QStringList({"a.bin", "b.bin", "c.bin"}));
}

// A target that cannot be replaced (a folder has taken its name) stops the
// renames there: the targets before it are new, it and those after are
// old, their temporary files are gone, and the batch names it.
TEST(SafeWriteBatch, ARenameThatFailsStopsTheRest)
{
    ThreeFiles files;
    {
        SafeWriteBatch batch;
        for (const QString& path : files.paths)
            ASSERT_TRUE(WriteText(path, "new", &batch));
        ASSERT_TRUE(QFile::remove(files.paths[1]));
        ASSERT_TRUE(QDir(files.dir.path()).mkpath("b.bin/inside"));
        EXPECT_FALSE(batch.Commit());
        EXPECT_EQ(batch.Failed(), files.paths[1]);
        EXPECT_EQ(batch.Committed(), std::vector<QString>{files.paths[0]});
        EXPECT_EQ(FileBytes(files.paths[0]), "new");
        EXPECT_EQ(FileBytes(files.paths[2]), "old");
    }
    SafeWriteBatch::WaitForFreeing();
    EXPECT_EQ(files.Names(), QStringList({"a.bin", "c.bin"}));
}

// A program killed while its batch holds files written aside leaves every
// target old; the next save of each target, alone or in a batch, removes
// what the killed one left.
TEST(SafeWriteBatch, AKilledBatchLeavesTheTargetsOldAndItsFilesGoAtTheNextSave)
{
    ThreeFiles files;
    ASSERT_TRUE(KilledWhile([&] {
        SafeWriteBatch batch;
        for (const QString& path : files.paths)
            WriteText(path, "new", &batch);
        KillThisProcess();
    }));
    EXPECT_EQ(files.Contents(), QStringList({"old", "old", "old"}));
    EXPECT_EQ(files.Names().size(), 6);

    ASSERT_TRUE(WriteText(files.paths[0], "a"));
    {
        SafeWriteBatch batch;
        ASSERT_TRUE(WriteText(files.paths[1], "b", &batch));
        ASSERT_TRUE(WriteText(files.paths[2], "c", &batch));
        ASSERT_TRUE(batch.Commit());
    }
    SafeWriteBatch::WaitForFreeing();
    EXPECT_EQ(files.Contents(), QStringList({"a", "b", "c"}));
    EXPECT_EQ(files.Names(), QStringList({"a.bin", "b.bin", "c.bin"}));
}

// A batch killed after some renames leaves the old files it kept aside,
// and a book's folder is swept of them and of the temporary files of the
// rest, but of nothing of a process still running and nothing of a user's.
TEST(SafeWriteBatch, ASweepRemovesWhatKilledBatchesLeft)
{
    ThreeFiles files;
    ASSERT_TRUE(KilledWhile([&] {
        SafeWriteBatch batch;
        WriteText(files.paths[0], "new", &batch);
        batch.Commit();                            // a's old copy kept aside
        WriteText(files.paths[1], "new", &batch);  // b's new file waiting
        KillThisProcess();
    }));
    EXPECT_EQ(files.Contents(), QStringList({"new", "old", "old"}));
    const QString running = files.paths[2] + ".vellumor-save-" + QString::number(getppid()) + "-runnin";
    const QString ours = NameBeside(files.paths[2]);
    for (const QString& other : {running, ours, files.paths[2] + ".backup"})
        PutFile(other, "copy");
    ASSERT_EQ(files.Names().size(), 8);

    EXPECT_EQ(SweepDeadLeftovers(files.dir.path()), 2);
    QStringList kept = {"a.bin", "b.bin", "c.bin", "c.bin.backup", QFileInfo(ours).fileName(), QFileInfo(running).fileName()};
    QStringList names = files.Names();
    kept.sort();
    names.sort();
    EXPECT_EQ(names, kept);
    EXPECT_EQ(files.Contents(), QStringList({"new", "old", "old"}));
}
