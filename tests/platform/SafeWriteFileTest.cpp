#include <gtest/gtest.h>

#include "support/ScratchFiles.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/SafeWriteBatch.h"
#include "platform/SafeWriteFile.h"
#include "support/FileSizeLimit.h"

namespace {
bool WriteText(const QString& path, const QByteArray& bytes, SafeWriteBatch* batch = nullptr)
{
    SafeWriteFile file;
    return file.Open(path, batch) && file.Write(bytes.constData(), bytes.size()) && file.Commit();
}
}  // namespace

TEST(SafeWriteFile, ReplacesTheTargetOnlyOnCommit)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.bin");
    ASSERT_TRUE(WriteText(path, "old"));
    {
        SafeWriteFile file;
        ASSERT_TRUE(file.Open(path));
        ASSERT_TRUE(file.Write("new", 3));
        EXPECT_EQ(FileBytes(path), "old");  // not yet committed
    }                                     // dropped without commit
    EXPECT_EQ(FileBytes(path), "old");
    ASSERT_TRUE(WriteText(path, "new"));
    EXPECT_EQ(FileBytes(path), "new");
}

TEST(SafeWriteFile, FailsInAReadOnlyFolderAndKeepsTheOldFile)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    QTemporaryDir dir;
    const QString path = dir.filePath("a.bin");
    ASSERT_TRUE(WriteText(path, "old"));
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(WriteText(path, "new"));
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(FileBytes(path), "old");
}

TEST(SafeWriteFile, ReportsAWriteThatRunsOutOfSpaceAndKeepsTheOldFile)
{
    // A file-size limit makes the disk "full" for this process, also for root.
    QTemporaryDir dir;
    const QString path = dir.filePath("a.bin");
    ASSERT_TRUE(WriteText(path, "old"));
    // Both a write larger than Qt's own buffer and one smaller than it.
    for (const qsizetype size : {qsizetype(1) << 16, qsizetype(9840)}) {
        FileSizeLimit limit(1024);
        EXPECT_FALSE(WriteText(path, QByteArray(size, 'x'))) << size;
        EXPECT_EQ(FileBytes(path), "old");
    }
}

// A save killed before its temporary file took the target's place leaves
// that file; the next save of the target removes it, and nothing else: not a
// user's file of a like name, not the file of a save still running. A
// temporary of a temporary (an earlier build wrote a print's PDF through one)
// goes with the target's own.
TEST(SafeWriteFile, RemovesWhatAKilledSaveLeftAtTheNextSave)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.bin");
    ASSERT_TRUE(WriteText(path, "old"));
    const QString killed = path + ".vellumor-save-999999999-k1ll3d";  // no such process
    const QString killedTwice = killed + ".vellumor-save-999999999-s7r4y";
    const QString running = path + ".vellumor-save-" + QString::number(getppid()) + "-runnin";
    const QStringList users = {path + ".backup", path + ".abc123", dir.filePath("b.bin.vellumor-save-999999999-x")};
    for (const QString& other : QStringList{killed, killedTwice, running} + users)
        PutFile(other, "copy");

    ASSERT_TRUE(WriteText(path, "new"));
    EXPECT_EQ(FileBytes(path), "new");
    EXPECT_FALSE(QFile::exists(killed));
    EXPECT_FALSE(QFile::exists(killedTwice));
    EXPECT_TRUE(QFile::exists(running));
    for (const QString& other : users)
        EXPECT_TRUE(QFile::exists(other)) << other.toStdString();
    // A save leaves nothing of its own beside the target.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2 + users.size());
}

// Within a batch (one command saving many files into a folder) each save
// still removes its own target's leftovers and nothing else; the folder is
// read once, at the first save into it.
TEST(SafeWriteFile, ABatchRemovesEachTargetsLeftoversReadingTheFolderOnce)
{
    QTemporaryDir dir;
    const QString a = dir.filePath("a.bin");
    const QString b = dir.filePath("b.bin");
    const QString killedA = a + ".vellumor-save-999999999-k1ll3d";
    const QString killedB = b + ".vellumor-save-999999998-k1ll3d";
    const QString running = a + ".vellumor-save-" + QString::number(getppid()) + "-runnin";
    const QString user = a + ".backup";
    for (const QString& file : {killedA, killedB, running, user})
        PutFile(file, "copy");

    {
        SafeWriteBatch batch;
        ASSERT_TRUE(WriteText(a, "a", &batch));
        EXPECT_FALSE(QFile::exists(killedA));
        EXPECT_TRUE(QFile::exists(killedB));
        // Left after the folder was read: this batch does not see it.
        const QString later = b + ".vellumor-save-999999997-l4t3r";
        PutFile(later, "copy");
        ASSERT_TRUE(WriteText(b, "b", &batch));
        EXPECT_FALSE(QFile::exists(killedB));
        EXPECT_TRUE(QFile::exists(later));
        EXPECT_TRUE(QFile::exists(running));
        EXPECT_TRUE(QFile::exists(user));
        ASSERT_TRUE(batch.Commit());
    }
    SafeWriteBatch::WaitForFreeing();
    ASSERT_TRUE(WriteText(b, "b2"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
              QStringList({"a.bin", "a.bin.backup", QFileInfo(running).fileName(), "b.bin"}));
    EXPECT_EQ(FileBytes(a), "a");
    EXPECT_EQ(FileBytes(b), "b2");
}
