// Damaged and odd files opened through the window (cut short, empty, or
// carrying a layout value no page can be made of): each is told and refused; the book that was open stays open at the
// volume and page it showed, and no project is left behind.
#include <gtest/gtest.h>

#include <limits>

#include <QDateTime>
#include <QDir>

#include "app/FakeDialogs.h"
#include "app/commands/CommandIds.h"
#include "app/files/FileFrame.h"
#include "foundation/Edition.h"
#include "foundation/io/BinFile.h"
#include "foundation/params/StyleBinary.h"
#include "foundation/text/ScrambledString.h"
#include "support/MainWindowFixture.h"
#include "support/ScratchFiles.h"
#include "typeset/book/Book.h"

using namespace Qt::StringLiterals;

namespace {

// StaleVolume: a volume written after the book's index, read again when
// the book is opened.
enum class Form { Text, Project, Typeset, VolumeData, StaleVolume };
// The count damages put one int32 over a count of the file: NegativeCount
// over its style count (its page count for a volume), the cover damages
// over a typeset file's cover-page count.
enum class Damage {
    Empty,
    CutInFrame,
    LastPercent,
    CountPastData,
    LinesOutOfRange,
    NegativeCount,
    CoversAtMaximum,
    CoversAtBit28,
    // The frame's magic refused: its first units at 0xFFFF.
    FrameRefused
};

struct DamagedCase {
    const char* name;
    Form form;
    Damage damage;
};

FileKind FormKind(Form form)
{
    switch (form) {
    case Form::Project:
        return FileKind::Project;
    case Form::Typeset:
        return FileKind::Typeset;
    default:
        return FileKind::VolumeData;
    }
}

// The bytes a file keeps of its size after the damage.
qsizetype KeptBytes(Damage damage, qsizetype size)
{
    switch (damage) {
    case Damage::Empty:
        return 0;
    case Damage::CutInFrame:
        return 2;
    case Damage::LastPercent:
        return size - std::max<qsizetype>(1, size / 100);
    case Damage::CountPastData:
        return size * 3000 / 24236;  // what a cut volume was seen to keep
    case Damage::LinesOutOfRange:
    case Damage::NegativeCount:
    case Damage::CoversAtMaximum:
    case Damage::CoversAtBit28:
    case Damage::FrameRefused:
        break;
    }
    return size;
}

// Where the count that damage overwrites lies in a whole file of form.
int64_t CountOffset(Form form, Damage damage, const QString& path)
{
    TBinFile file;
    int32_t version = 0;
    if (!file.OpenRead(path) || ReadFileFrame(file, FormKind(form), version) != FrameCheck::Accepted)
        return -1;
    if (form == Form::Typeset && damage != Damage::NegativeCount)
        return file.ReadPosition();  // the cover-page count
    if (form != Form::Project && form != Form::Typeset) {
        QString title;
        ReadScrambledString(file, title);
        return file.ReadPosition();  // the page count
    }
    if (form == Form::Typeset) {
        int32_t covers = 0;
        file.ReadInt32(covers);
        file.ReadInt32(covers);
    }
    TCoverList skipped;
    ReadCoverParaList(file, version, skipped);
    return file.ReadPosition();
}

int32_t CountPut(Damage damage)
{
    switch (damage) {
    case Damage::CoversAtMaximum:
        return std::numeric_limits<int32_t>::max();
    case Damage::CoversAtBit28:
        return 0x10000000;
    default:
        return -1;
    }
}

void PutInt32At(QByteArray& bytes, int64_t offset, int32_t value)
{
    ASSERT_GE(offset, 0);
    ASSERT_LE(offset + 4, bytes.size());
    for (int i = 0; i < 4; ++i)
        bytes[qsizetype(offset) + i] = char(uint32_t(value) >> (8 * i));
}

class DamagedFiles : public MainWindowFixture, public ::testing::WithParamInterface<DamagedCase> {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        ASSERT_TRUE(QDir(dir.path()).mkdir(u"書"_s));
        folder = dir.filePath(u"書"_s);
        // A text with its project file, then a book of two volumes, opened.
        textPath = WriteText(u"文.txt"_s, u"\uFEFF【JM文】\n天地玄黃，宇宙洪荒。\n"_s);
        ASSERT_TRUE(window->OpenText(textPath));
        window->Dispatch(Cmd::SaveProject);
        ASSERT_FALSE(g_ProjectDirty);
        for (int v = 1; v <= 2; ++v)
            WriteText(u"書/卷%1.txt"_s.arg(v),
                      u"\uFEFF【JM卷%1】\n"_s.arg(v) + u"子曰：學而時習之，不亦說乎？\n"_s.repeated(60));
        chooser.ExpectFolder(folder);
        prompter.ExpectAsk(u"生成前必須清除當前數據，是否繼續？"_s, Prompter::Answer::Yes);
        prompter.ExpectTell(u"生成排版文件结束！"_s);
        window->Dispatch(Cmd::MakeTypeset);
        ASSERT_NE(g_CurrentBook, nullptr);
        ASSERT_EQ(g_CurrentVolume, 0);
        ASSERT_TRUE(prompter.Done());
    }
    QString Ext(FileKind kind) const { return g_Edition->Extension(kind); }
    QString PathOf(Form form) const
    {
        switch (form) {
        case Form::Text:
            return textPath;
        case Form::Project:
            return dir.filePath(u"文."_s + Ext(FileKind::Project));
        case Form::Typeset:
            return folder + u'.' + Ext(FileKind::Typeset);
        case Form::VolumeData:
        case Form::StaleVolume:
            return folder + u"/卷2."_s + Ext(FileKind::VolumeData);
        }
        return {};
    }
    // The open book's set, its first style's lines per page at the 32-bit
    // maximum, written whole as a project or typeset file.
    static void WriteLinesOutOfRange(Form form, const QString& path)
    {
        TParaSet set = g_CurrentBook->parameters;
        set.styles.First()->TEXT_BOX.size.LINES = std::numeric_limits<int32_t>::max();
        TBinFile file;
        ASSERT_TRUE(file.OpenWrite(path));
        WriteFileFrame(file, form == Form::Project ? FileKind::Project : FileKind::Typeset, 32);
        if (form == Form::Typeset) {
            file.WriteInt32(g_CurrentBook->coverPages);
            file.WriteInt32(g_CurrentBook->backPages);
        }
        WriteParaSet(set, file);
        ASSERT_TRUE(file.Close());
    }
    // The command that reads the damaged file, with the messages it gives.
    void OpenDamaged(Form form, Damage damage, const QString& path)
    {
        // A file refused by its frame is no damage, but it is named too.
        const QString damaged = damage == Damage::FrameRefused
                                    ? u"打開文件出錯！\n"_s + QDir::toNativeSeparators(path)
                                    : u"文件已損壞，無法打開：%1"_s.arg(QDir::toNativeSeparators(path));
        switch (form) {
        case Form::Text:
            prompter.ExpectTell(u"預處理文本文件是空的，無法打開：%1"_s.arg(QDir::toNativeSeparators(path)));
            chooser.ExpectOpen(path);
            window->Dispatch(Cmd::OpenText);
            break;
        case Form::Project:  // opening its text reads it
            prompter.ExpectTell(damaged);
            chooser.ExpectOpen(textPath);
            window->Dispatch(Cmd::OpenText);
            break;
        case Form::Typeset:
            prompter.ExpectTell(damaged);
            chooser.ExpectOpen(path);
            window->Dispatch(Cmd::OpenTypeset);
            break;
        case Form::VolumeData:
            prompter.ExpectTell(damaged);
            window->Dispatch(Cmd::NextVolume);
            break;
        case Form::StaleVolume: {
            QFile volume(path);
            ASSERT_TRUE(volume.open(QIODevice::ReadWrite));
            volume.setFileTime(QDateTime::currentDateTime().addSecs(3600), QFileDevice::FileModificationTime);
            volume.close();
            prompter.ExpectTell(damaged);
            chooser.ExpectOpen(PathOf(Form::Typeset));
            window->Dispatch(Cmd::OpenTypeset);
            break;
        }
        }
    }

    QString folder;
    QString textPath;
};

TEST_P(DamagedFiles, AreToldAndLeaveTheOpenBookAsItWas)
{
    const DamagedCase c = GetParam();
    const QString path = PathOf(c.form);
    const QByteArray whole = FileBytes(path);
    ASSERT_FALSE(whole.isEmpty());
    if (c.damage == Damage::LinesOutOfRange) {
        WriteLinesOutOfRange(c.form, path);
    } else if (c.damage == Damage::FrameRefused) {
        QByteArray damaged = whole;
        PutInt32At(damaged, 4, -1);
        PutFile(path, damaged);
    } else if (c.damage >= Damage::NegativeCount) {
        QByteArray damaged = whole;
        PutInt32At(damaged, CountOffset(c.form, c.damage, path), CountPut(c.damage));
        PutFile(path, damaged);
    } else {
        PutFile(path, whole.left(KeptBytes(c.damage, whole.size())));
    }

    const TBook* book = g_CurrentBook;
    const int32_t pages = g_PageTable.pages.Size();
    const QString title = window->windowTitle();
    const TextLines lines = g_TextLines;
    OpenDamaged(c.form, c.damage, path);

    EXPECT_TRUE(prompter.Done());
    EXPECT_EQ(g_CurrentBook, book);
    EXPECT_EQ(g_CurrentVolume, 0);
    EXPECT_EQ(g_PageTable.pages.Size(), pages);
    EXPECT_EQ(g_CurrentPage, 0);
    EXPECT_TRUE(g_VolumeShown);
    EXPECT_EQ(window->windowTitle(), title);
    EXPECT_EQ(g_TextLines, lines);
    EXPECT_TRUE(g_ProjectName.isEmpty());
    EXPECT_FALSE(g_ProjectDirty);
    EXPECT_FALSE(g_VolumeDirty);
    EXPECT_FALSE(g_LayoutDirty);
    // Nothing asks to be saved on closing: nothing changed.
    EXPECT_TRUE(window->close());
}

const DamagedCase kCases[] = {
    {"EmptyText", Form::Text, Damage::Empty},
    {"EmptyProject", Form::Project, Damage::Empty},
    {"ProjectCutInItsFrame", Form::Project, Damage::CutInFrame},
    {"ProjectWithoutItsLastPercent", Form::Project, Damage::LastPercent},
    {"ProjectCutShort", Form::Project, Damage::CountPastData},
    {"ProjectWithLinesOutOfRange", Form::Project, Damage::LinesOutOfRange},
    {"ProjectWithNegativeStyleCount", Form::Project, Damage::NegativeCount},
    {"EmptyTypeset", Form::Typeset, Damage::Empty},
    {"TypesetCutInItsFrame", Form::Typeset, Damage::CutInFrame},
    {"TypesetWithoutItsLastPercent", Form::Typeset, Damage::LastPercent},
    {"TypesetCutShort", Form::Typeset, Damage::CountPastData},
    {"TypesetWithLinesOutOfRange", Form::Typeset, Damage::LinesOutOfRange},
    {"TypesetWithNegativeStyleCount", Form::Typeset, Damage::NegativeCount},
    {"TypesetWithCoversAtMaximum", Form::Typeset, Damage::CoversAtMaximum},
    {"TypesetWithCoversAtBit28", Form::Typeset, Damage::CoversAtBit28},
    {"EmptyVolume", Form::VolumeData, Damage::Empty},
    {"VolumeCutInItsFrame", Form::VolumeData, Damage::CutInFrame},
    {"VolumeWithoutItsLastPercent", Form::VolumeData, Damage::LastPercent},
    {"VolumeCutShort", Form::VolumeData, Damage::CountPastData},
    {"VolumeWithNegativePageCount", Form::VolumeData, Damage::NegativeCount},
    {"VolumeWithItsFrameRefused", Form::VolumeData, Damage::FrameRefused},
    {"StaleVolumeCutShort", Form::StaleVolume, Damage::CountPastData},
    {"StaleVolumeWithoutItsLastPercent", Form::StaleVolume, Damage::LastPercent},
};

INSTANTIATE_TEST_SUITE_P(FormAndDamage, DamagedFiles, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<DamagedCase>& info) { return std::string(info.param.name); });

}  // namespace
