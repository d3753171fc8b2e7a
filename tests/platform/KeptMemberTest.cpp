// The emboldened member kept between runs is used only while it is the one
// the program made: a file cut short, with changed glyph data, or another
// face under its name is made again and replaced. Made here for a small
// TrueType face with no bold member of its own, so that making it is quick.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <atomic>
#include <functional>
#include <thread>

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QLockFile>
#include <QRawFont>
#include <QTemporaryDir>

#include "platform/EmboldenedFace.h"
#include "platform/KeptFile.h"
#include "support/ScratchFiles.h"

using namespace Qt::StringLiterals;

namespace {

const QString kFamily = u"DejaVu Math TeX Gyre"_s;

QRawFont RegularFace()
{
    QFont font(kFamily);
    font.setPixelSize(64);
    return QRawFont::fromFont(font);
}

quint64 InodeOf(const QString& path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? quint64(info.st_ino) : 0;
}

void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Bytes length bytes into the file's glyph outlines, changed in place.
QByteArray WithGlyphDataChanged(QByteArray bytes, qsizetype length)
{
    const qsizetype at = bytes.size() / 3;
    for (qsizetype i = at; i < at + length && i < bytes.size(); ++i)
        bytes[i] = char(~bytes[i]);
    return bytes;
}

class KeptMember : public ::testing::Test {
protected:
    void SetUp() override
    {
        regular = RegularFace();
        if (!regular.isValid() || regular.familyName() != kFamily)
            GTEST_SKIP() << kFamily.toStdString() << " is not installed";
        path = KeptMemberPath(regular, dir.path());
    }
    void TearDown() override
    {
        for (const int id : ids)
            QFontDatabase::removeApplicationFont(id);
    }
    // Installs the member from the test's folder; false when it is not.
    bool Install()
    {
        const int id = InstallKeptMember(regular, dir.path());
        if (id < 0)
            return false;
        ids.push_back(id);
        return true;
    }

    QTemporaryDir dir;
    QRawFont regular;
    QString path;
    std::vector<int> ids;
};

TEST_F(KeptMember, AWholeMemberIsUsedAsItIsAlsoWhenTouched)
{
    ASSERT_TRUE(Install());
    const QByteArray made = FileBytes(path);
    ASSERT_FALSE(made.isEmpty());
    const quint64 inode = InodeOf(path);
    ASSERT_TRUE(Install());
    EXPECT_EQ(InodeOf(path), inode) << "made again";
    // Touched: read whole once, found the same, and used.
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), nullptr, 0), 0);
    ASSERT_TRUE(Install());
    EXPECT_EQ(InodeOf(path), inode) << "made again";
    EXPECT_EQ(FileBytes(path), made);
    EXPECT_TRUE(IsKeptFileWhole(path));
}

TEST_F(KeptMember, ADamagedOrForeignMemberIsMadeAgainAndReplaced)
{
    ASSERT_TRUE(Install());
    const QByteArray made = FileBytes(path);
    ASSERT_GT(made.size(), 100000);
    // The regular face's own file, as a user might copy it there.
    const QByteArray regularFile = FileBytes(u"/usr/share/fonts/truetype/dejavu/DejaVuMathTeXGyre.ttf"_s);
    struct Case {
        const char* what;
        std::function<void()> damage;
    };
    const Case cases[] = {
        {"cut by one byte at its tail", [&] { Write(path, made.left(made.size() - 1)); }},
        {"cut to 20 KB", [&] { Write(path, made.left(20 * 1024)); }},
        {"glyph data changed, header intact", [&] { Write(path, WithGlyphDataChanged(made, made.size() / 40)); }},
        {"glyph data changed, its stamp put back",
         [&] {
             struct stat before {};
             ::stat(QFile::encodeName(path).constData(), &before);
             Write(path, WithGlyphDataChanged(made, 4096));
             const timespec times[2] = {before.st_atim, before.st_mtim};
             ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0);
         }},
        {"the regular face under its name", [&] { Write(path, regularFile); }},
        {"the regular face kept with a record of its own", [&] { ASSERT_TRUE(KeepFile(path, regularFile)); }},
        {"no record", [&] { QFile::remove(KeptFileRecordPath(path)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (regularFile.isEmpty() && std::string(c.what).find("regular") != std::string::npos)
            continue;
        c.damage();
        ASSERT_TRUE(Install());
        EXPECT_EQ(FileBytes(path), made);
        EXPECT_TRUE(IsKeptFileWhole(path));
        EXPECT_EQ(QDir(dir.path()).entryList({u"*.ttf"_s}, QDir::Files), QStringList{QFileInfo(path).fileName()});
    }
}

// While another program makes the member, this one waits for it and uses
// the file that one kept rather than making its own.
TEST_F(KeptMember, ProgramsStartedTogetherMakeItOnce)
{
    ASSERT_TRUE(Install());
    const QByteArray made = FileBytes(path);
    ASSERT_TRUE(QFile::remove(path));
    QLockFile other(path + u".lock"_s);
    ASSERT_TRUE(other.tryLock(0));
    std::atomic<quint64> keptInode{0};
    std::thread making([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        KeepFile(path, made);
        keptInode = InodeOf(path);
        other.unlock();
    });
    const bool installed = Install();
    making.join();
    ASSERT_TRUE(installed);
    EXPECT_NE(keptInode.load(), 0u);
    EXPECT_EQ(InodeOf(path), keptInode.load()) << "made again while another program was making it";
}

// At start-up only what an earlier run kept whole is installed, and only
// for a face without a bold member: nothing is made, and a damaged file is
// left for the first bold text to make again.
TEST_F(KeptMember, StartUpInstallsOnlyWhatIsKeptWhole)
{
    const auto installAtStart = [this] {
        const std::vector<int> installed = InstallKeptMembers({u"DejaVu Sans"_s, kFamily}, dir.path());
        ids.insert(ids.end(), installed.begin(), installed.end());
        return installed.size();
    };
    EXPECT_EQ(installAtStart(), 0u);
    EXPECT_FALSE(QFile::exists(path)) << "made at start-up";
    ASSERT_TRUE(Install());
    QFontDatabase::removeApplicationFont(ids.back());
    ids.pop_back();
    ASSERT_FALSE(HasBoldMember(kFamily));
    EXPECT_EQ(installAtStart(), 1u) << "DejaVu Sans has a bold member of its own";
    EXPECT_TRUE(HasBoldMember(kFamily));
    QFontDatabase::removeApplicationFont(ids.back());
    ids.pop_back();
    const QByteArray made = FileBytes(path);
    Write(path, made.left(made.size() / 2));
    EXPECT_EQ(installAtStart(), 0u);
    EXPECT_FALSE(HasBoldMember(kFamily));
    EXPECT_EQ(FileBytes(path).size(), made.size() / 2) << "made again at start-up";
}

}  // namespace
