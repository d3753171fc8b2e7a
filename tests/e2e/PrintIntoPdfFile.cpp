// 文件/打印 into a PDF file writes the file aside and puts it in place of the
// chosen one only when it is whole: while the sheets are printed the file
// that was there is untouched (a program killed then leaves it as it was),
// and a print that cannot be written or is cancelled says so, naming the
// file, and leaves the old file (or none) and nothing beside it.
#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <unistd.h>

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include "app/FakeDialogs.h"
#include "app/commands/CommandIds.h"
#include "render/pipeline/ShownPages.h"
#include "support/FileSizeLimit.h"
#include "support/MainWindowFixture.h"
#include "support/PrintDialogAnswers.h"
#include "support/ScratchFiles.h"

using namespace Qt::StringLiterals;

namespace {

const QByteArray kOldPdf = "%PDF-1.4 the print of yesterday";

class PrintIntoPdfFile : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        const QString text = WriteText(u"論語.txt"_s, u"【JM論語】\n"_s + u"子曰：「學而時習之，不亦說乎？」\n"_s.repeated(60));
        ASSERT_TRUE(window->OpenText(text));
        ASSERT_GE(GetShownPageCount(), 3);
        QDir(dir.path()).mkdir(u"out"_s);
        folder = dir.filePath(u"out"_s);
    }
    // An earlier print at path.
    static void WriteOld(const QString& path)
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(kOldPdf);
    }
    QStringList FilesInFolder() const { return QDir(folder).entryList(QDir::Files | QDir::Hidden); }
    // In place of the opened text, one whose lines hold characters beyond
    // the basic plane in the text (bold) and in a note (regular).
    void OpenTextBeyondTheBasicPlane(int lines)
    {
        const QString text =
            WriteText(u"玄.txt"_s, u"【JM玄】\n"_s + u"自稱𤣥黃子，有𤓰與𧦬。【ZW】注𤣥𤓰𧦬【-ZW】\n"_s.repeated(lines));
        prompter.ExpectAsk(u"是否保存當前項目？"_s, Prompter::Answer::No);
        ASSERT_TRUE(window->OpenText(text));
        ASSERT_TRUE(prompter.Done());
    }

    QString folder;
};

TEST_F(PrintIntoPdfFile, PrintsAsideAndReplacesTheFileOnlyWhenWhole)
{
    const QString path = folder + u"/out.pdf"_s;
    WriteOld(path);
    QList<QByteArray> targetWhilePrinting;
    QList<int> filesWhilePrinting;
    {
        FakeDialogs dialogs;
        dialogs.OnRun(PrintInto(path));
        dialogs.OnProgress([&](QDialog&) {
            targetWhilePrinting << FileBytes(path);
            filesWhilePrinting << int(FilesInFolder().size());
        });
        window->Dispatch(Cmd::Print);
    }
    EXPECT_TRUE(prompter.Done());
    ASSERT_FALSE(targetWhilePrinting.isEmpty());
    for (const QByteArray& seen : targetWhilePrinting)
        EXPECT_EQ(seen, kOldPdf);
    for (const int files : filesWhilePrinting)
        EXPECT_EQ(files, 2) << "the file being printed lies beside the old one";
    EXPECT_EQ(FilesInFolder(), QStringList{u"out.pdf"_s});
    EXPECT_TRUE(FileBytes(path).startsWith("%PDF-"));
    EXPECT_TRUE(FileBytes(path).trimmed().endsWith("%%EOF"));
    if (QStandardPaths::findExecutable(u"pdfinfo"_s).isEmpty())
        GTEST_SKIP() << "pdfinfo is not installed";
    QProcess info;
    info.start(u"pdfinfo"_s, {path});
    info.waitForFinished();
    const QString told = QString::fromUtf8(info.readAllStandardOutput());
    const QRegularExpressionMatch pages = QRegularExpression(u"Pages:\\s+(\\d+)"_s).match(told);
    EXPECT_EQ(pages.captured(1).toInt(), GetShownPageCount());
    // The paper as the printer lies (landscape, the stored orientation) and
    // the shown text's title.
    EXPECT_TRUE(told.contains(QRegularExpression(u"Page size:\\s+842 x 595 pts"_s))) << told.toStdString();
    EXPECT_TRUE(told.contains(QRegularExpression(u"Title:\\s+論語"_s))) << told.toStdString();
}

// A full disk part way through, and a folder that is not there: the print
// is told as not saved, naming the file; the old file is as it was and no
// part of the new one is left.
TEST_F(PrintIntoPdfFile, APrintThatCannotBeWrittenIsToldAndLeavesTheOldFile)
{
    struct Case {
        const char* what;
        QString path;
        rlim_t sizeLimit;  // 0: none
    };
    const Case cases[] = {
        {"a full disk", folder + u"/滿.pdf"_s, 4096},
        {"no such folder", folder + u"/nowhere/無.pdf"_s, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool folderThere = QFileInfo(QFileInfo(c.path).path()).isDir();
        if (folderThere)
            WriteOld(c.path);
        prompter.ExpectTell(u"保存文件出錯！\n"_s + c.path);
        {
            FakeDialogs dialogs;
            dialogs.OnRun(PrintInto(c.path));
            std::optional<FileSizeLimit> full;
            if (c.sizeLimit > 0)
                full.emplace(c.sizeLimit);
            window->Dispatch(Cmd::Print);
        }
        EXPECT_TRUE(prompter.Done());
        if (folderThere) {
            EXPECT_EQ(FileBytes(c.path), kOldPdf);
            EXPECT_EQ(FilesInFolder(), QStringList{QFileInfo(c.path).fileName()});
        } else {
            EXPECT_FALSE(QFileInfo::exists(QFileInfo(c.path).path()));
        }
        QFile::remove(c.path);
    }
}

// 取消 in the progress window part way: the sheets printed so far are
// dropped, the file that was there (or its absence) is as it was, nothing is
// left beside it, and the message says the file was not written.
TEST_F(PrintIntoPdfFile, ACancelledPrintLeavesTheFileAsItWas)
{
    const int count = GetShownPageCount();
    for (const bool oldThere : {true, false}) {
        SCOPED_TRACE(oldThere ? "over an old file" : "no file there");
        const QString path = folder + u"/取消.pdf"_s;
        if (oldThere)
            WriteOld(path);
        prompter.ExpectTell(u"打印已取消：已打印2頁，共%1頁，未寫出文件\n"_s.arg(count) + path);
        {
            FakeDialogs dialogs;
            dialogs.OnRun(PrintInto(path));
            dialogs.CancelProgressAt(2);
            window->Dispatch(Cmd::Print);
        }
        EXPECT_TRUE(prompter.Done());
        if (oldThere) {
            EXPECT_EQ(FileBytes(path), kOldPdf);
            EXPECT_EQ(FilesInFolder(), QStringList{u"取消.pdf"_s});
        } else {
            EXPECT_EQ(FilesInFolder(), QStringList{});
        }
        QFile::remove(path);
    }
}

}  // namespace

namespace {

// What a reader (pdftotext, mutool) reads of a PDF file; empty when it
// cannot.
QString PdfText(const QStringList& command)
{
    QProcess process;
    process.start(command.front(), command.mid(1));
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

// A text with characters beyond the basic plane, in the text (bold) and in
// its notes (regular), printed into a PDF file: the file's text has every
// one of them once, as printed, whichever reader reads it.
TEST_F(PrintIntoPdfFile, EveryCharacterBeyondTheBasicPlaneIsReadOnce)
{
    const int lines = 20;
    OpenTextBeyondTheBasicPlane(lines);
    const QString path = folder + u"/玄.pdf"_s;
    {
        FakeDialogs dialogs;
        dialogs.OnRun(PrintInto(path));
        window->Dispatch(Cmd::Print);
    }
    ASSERT_TRUE(prompter.Done());
    const QList<QStringList> readers = {{u"pdftotext"_s, path, u"-"_s},
                                        {u"mutool"_s, u"draw"_s, u"-q"_s, u"-F"_s, u"txt"_s, u"-o"_s, u"-"_s, path}};
    for (const QStringList& reader : readers) {
        if (QStandardPaths::findExecutable(reader.front()).isEmpty())
            continue;
        SCOPED_TRACE(reader.front().toStdString());
        const QString read = PdfText(reader);
        for (const QString& c : {u"𤣥"_s, u"𤓰"_s, u"𧦬"_s})
            EXPECT_EQ(read.count(c), 2 * lines) << c.toStdString();
    }
}

// A print killed while its file was being written leaves its temporary
// file (and an earlier build's text-layer mend left a temporary of that
// temporary): the next print into the file removes both.
TEST_F(PrintIntoPdfFile, TheNextPrintRemovesWhatAKilledPrintLeft)
{
    const QString path = folder + u"/out.pdf"_s;
    WriteOld(path);
    const QString killed = path + u".vellumor-save-999999999-k1ll3d"_s;  // no such process
    PutFile(killed, kOldPdf);
    PutFile(killed + u".vellumor-save-999999999-m3nd3d"_s, kOldPdf);
    {
        FakeDialogs dialogs;
        dialogs.OnRun(PrintInto(path));
        window->Dispatch(Cmd::Print);
    }
    EXPECT_TRUE(prompter.Done());
    EXPECT_EQ(FilesInFolder(), QStringList{u"out.pdf"_s});
    EXPECT_TRUE(FileBytes(path).startsWith("%PDF-"));
}

// 取消 part way through a print of text beyond the basic plane: the file
// printed so far is dropped as it is (no file is made in the folder but the
// print's own).
TEST_F(PrintIntoPdfFile, ACancelledPrintMakesNoFileButItsOwn)
{
    OpenTextBeyondTheBasicPlane(80);
    ASSERT_GE(GetShownPageCount(), 3);
    const QString path = folder + u"/玄.pdf"_s;
    const int watch = inotify_init1(IN_NONBLOCK);
    ASSERT_GE(watch, 0);
    ASSERT_GE(inotify_add_watch(watch, QFile::encodeName(folder).constData(), IN_CREATE | IN_MOVED_TO), 0);
    prompter.ExpectTell(u"打印已取消：已打印2頁，共%1頁，未寫出文件\n"_s.arg(GetShownPageCount()) + path);
    {
        FakeDialogs dialogs;
        dialogs.OnRun(PrintInto(path));
        dialogs.CancelProgressAt(2);
        window->Dispatch(Cmd::Print);
    }
    EXPECT_TRUE(prompter.Done());
    QStringList made;
    alignas(inotify_event) char events[4096];
    for (ssize_t n; (n = ::read(watch, events, sizeof events)) > 0;)
        for (ssize_t at = 0; at < n; at += ssize_t(sizeof(inotify_event)) + reinterpret_cast<inotify_event*>(events + at)->len)
            made << QFile::decodeName(reinterpret_cast<inotify_event*>(events + at)->name);
    ::close(watch);
    EXPECT_EQ(made.size(), 1) << made.join(u' ').toStdString();
    EXPECT_EQ(FilesInFolder(), QStringList{});
}
