// Opening a text: its project file when there is one, its parameter file
// named in the text when there is none, and a text that cannot be read.
#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QFile>
#include <QPlainTextEdit>
#include <QStringEncoder>
#include <QStatusBar>
#include <QStringDecoder>
#include <QTemporaryDir>

#include "app/AppGlobals.h"
#include "app/files/ProjectFile.h"
#include "app/frame/MainWindow.h"
#include "app/panes/TextView.h"
#include "foundation/FoundationGlobals.h"
#include "foundation/params/LayoutRanges.h"
#include "foundation/params/ParaFile.h"
#include "render/RenderGlobals.h"
#include "support/ScriptedPrompter.h"
#include "typeset/TypesetGlobals.h"

using namespace Qt::StringLiterals;

namespace {

class TextOpeningTest : public ::testing::Test {
protected:
    QString Put(const QString& name, const QByteArray& bytes)
    {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    // A set of one style named name, with three columns a page.
    static TParaSet SetNamed(const QString& name)
    {
        TParaSet set;
        TStyle* style = set.styles.AddNew();
        style->NAME = name;
        style->TEXT_BOX.size.LINES = 3;
        return set;
    }

    QTemporaryDir folder;
    ScriptedPrompter prompter;
};

TEST_F(TextOpeningTest, ParameterFileNamedInTheTextWithoutAProject)
{
    ASSERT_TRUE(ExportParaFile(folder.filePath(u"a.pra"_s), SetNamed(u"甲式"_s)));
    const QString text = Put(u"t.txt"_s, u"【CSa.pra】\n天地玄黃\n"_s.toUtf8().prepend("\xEF\xBB\xBF"));
    MainWindow window;
    ASSERT_TRUE(window.OpenText(text));
    EXPECT_TRUE(g_ProjectDirty);
    EXPECT_EQ(g_PageTable.pages.First()->styleName, u"甲式"_s);
    ASSERT_NE(g_CurrentStyle, nullptr);
    EXPECT_EQ(g_CurrentStyle->NAME, u"甲式"_s);
}

// A parameter file with a value out of range (here past int32, and at its
// end) is refused, told once with the number as it stands in the file, and
// the text opens under the default layout.
TEST_F(TextOpeningTest, ADamagedParameterFileIsToldOnce)
{
    int n = 0;
    for (const QString& lines : {u"2147483647"_s, u"99999999999999999999"_s}) {
        SCOPED_TRACE(lines.toStdString());
        ++n;
        TParaSet set = SetNamed(u"甲式"_s);
        set.styles.First()->TEXT_BOX.size.LINES = 9;
        const QString pra = folder.filePath(u"x%1.pra"_s.arg(n));
        ASSERT_TRUE(ExportParaFile(pra, set));
        QFile file(pra);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QString written = QStringDecoder(QStringDecoder::Utf16LE)(file.readAll().mid(2));
        file.close();
        ASSERT_TRUE(written.contains(u"LINES=9,"_s));
        written.replace(u"LINES=9,"_s, u"LINES="_s + lines + u',');
        Put(u"x%1.pra"_s.arg(n), written.toUtf8());
        const QString text = Put(u"t%1.txt"_s.arg(n), u"【CSx%1.pra】\n天地玄黃\n"_s.arg(n).toUtf8());

        set.styles.First()->TEXT_BOX.size.LINES = INT32_MAX;
        const std::optional<TLayoutFault> fault = FindLayoutFault(set);
        ASSERT_TRUE(fault);
        prompter.ExpectTell(u"文件已損壞，無法打開：%1\n%2"_s.arg(QDir::toNativeSeparators(pra),
                                                                 LayoutFaultMessage(*fault, lines)));
        MainWindow window;
        ASSERT_TRUE(window.OpenText(text));
        EXPECT_TRUE(prompter.Done());
        EXPECT_EQ(g_PageTable.pages.First()->styleName, kDefaultStyleName);
    }
}

TEST_F(TextOpeningTest, ProjectFileBesideTheTextIsReadAndLeftClean)
{
    ASSERT_TRUE(ExportParaFile(folder.filePath(u"a.pra"_s), SetNamed(u"甲式"_s)));
    const QString text = Put(u"t.txt"_s, u"【CSa.pra】\n天地玄黃\n"_s.toUtf8().prepend("\xEF\xBB\xBF"));
    g_ProjectName = folder.filePath(u"t"_s);
    ReplaceProjectParaSet(SetNamed(u"乙式"_s));
    ASSERT_TRUE(SaveProjectFile());
    ResetAppGlobals();
    MainWindow window;
    ASSERT_TRUE(window.OpenText(text));
    EXPECT_FALSE(g_ProjectDirty);
    EXPECT_EQ(g_PageTable.pages.First()->styleName, u"乙式"_s);  // the 【CS…】 line is not honoured
}

// The file chosen is the file read, whatever its extension; the project
// is named by the path without it.
TEST_F(TextOpeningTest, TextOfAnyExtensionIsOpenedByItsOwnPath)
{
    for (const QString& name : {u"X.TXT"_s, u"X.text"_s, u"X"_s}) {
        QTemporaryDir dir;
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(u"天地玄黃\n"_s.toUtf8().prepend("\xEF\xBB\xBF"));
        file.close();
        MainWindow window;
        ASSERT_TRUE(window.OpenText(file.fileName())) << name.toStdString();
        EXPECT_EQ(g_ProjectName, dir.filePath(u"X"_s));
        ASSERT_FALSE(g_TextLines.empty());
        EXPECT_EQ(g_TextLines.front(), u"天地玄黃"_s);
        // The status text starts with the text's name.
        EXPECT_EQ(window.StatusPane(2).text(), u"X 第1-2頁，正文共2頁"_s);
        ResetAppGlobals();
        ResetRenderGlobals();
        ResetTypesetGlobals();
        ResetFoundationGlobals();
    }
}

TEST_F(TextOpeningTest, TextThatCannotBeRead)
{
    const QString missing = folder.filePath(u"missing.txt"_s);
    prompter.ExpectTell(u"打开预处理文本文件出错！\n"_s + QDir::toNativeSeparators(missing));
    MainWindow window;
    EXPECT_FALSE(window.OpenText(missing));
    EXPECT_TRUE(g_PageTable.pages.IsEmpty());
}

// A text that is there but unreadable is told so, after the reader's own
// word; only a text with nothing in it (but perhaps its mark) is empty.
TEST_F(TextOpeningTest, UnreadableAndEmptyTextsAreToldApart)
{
    const QString unreadable = u"打开预处理文本文件出错！"_s;
    const struct {
        const char* name;
        QByteArray bytes;
        QStringList told;
    } cases[] = {
        {"refused encoding", QByteArray("\xFF\xFF\x41\x00", 4), {u"本程序不支持该编码！"_s, unreadable}},
        {"UTF-8 mark cut", QByteArray("\xEF\xBB\x41\x00", 4), {u"本程序不支持该编码！"_s, unreadable}},
        {"no bytes", QByteArray(), {u"empty"_s}},
        {"only a mark", QByteArray("\xEF\xBB\xBF"), {u"empty"_s}},
        {"only a UTF-16 mark", QByteArray("\xFF\xFE"), {u"empty"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = Put(u"t.txt"_s, c.bytes);
        for (const QString& told : c.told)
            prompter.ExpectTell(told == u"empty"_s     ? u"預處理文本文件是空的，無法打開：%1"_s.arg(QDir::toNativeSeparators(path))
                                : told == unreadable ? told + u'\n' + QDir::toNativeSeparators(path)
                                                     : told);
        {
            MainWindow window;
            EXPECT_FALSE(window.OpenText(path));
            EXPECT_TRUE(g_PageTable.pages.IsEmpty());
        }
        EXPECT_TRUE(prompter.Done());
        ResetAppGlobals();
        ResetRenderGlobals();
        ResetTypesetGlobals();
        ResetFoundationGlobals();
    }
}

// The sample text without its mark, its last line ended.
QByteArray UnmarkedSample()
{
    QFile sample(QStringLiteral(VELLUMOR_SAMPLES "/sample.txt"));
    EXPECT_TRUE(sample.open(QIODevice::ReadOnly));
    QByteArray bytes = sample.readAll();
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    if (!bytes.endsWith('\n'))
        bytes += "\r\n";
    return bytes;
}

// A UTF-8 text with one line that is not UTF-8 opens as UTF-8, that line's
// bad bytes replaced, page and pane alike; the user is told once, with the
// file and the line.
TEST_F(TextOpeningTest, AUtf8TextWithAFewBadBytesOpensAsUtf8AndSaysSoOnce)
{
    const QByteArray sample = UnmarkedSample();
    const qsizetype sampleLines = sample.count('\n');
    const struct {
        const char* name;
        QByteArray bad;
    } cases[] = {
        {"one GBK line", QStringEncoder("GBK").encode(u"子曰：學而時習之"_s)},
        {"one stray FF", "\xFF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = Put(u"t.txt"_s, sample.repeated(3) + c.bad + "\r\n" + sample);
        prompter.ExpectTell(u"預處理文本文件中有無法識別的字節，讀入時已替換：%1\n首見於第%2行。"_s
                                .arg(QDir::toNativeSeparators(path))
                                .arg(3 * sampleLines + 1));
        {
            MainWindow window;
            ASSERT_TRUE(window.OpenText(path));
            EXPECT_TRUE(prompter.Done());
            ASSERT_EQ(qsizetype(g_TextLines.size()), 4 * sampleLines + 1);
            const QString first = QString::fromUtf8(sample.left(sample.indexOf('\n'))).remove(u'\r');
            EXPECT_EQ(g_TextLines.front(), first);
            EXPECT_EQ(g_TextLines[size_t(3 * sampleLines + 1)], first);
            EXPECT_TRUE(g_TextLines[size_t(3 * sampleLines)].contains(QChar(0xFFFD)));
            EXPECT_TRUE(window.TextView().Editor().toPlainText().startsWith(first));
            // Typesetting the text again tells nothing more.
            window.TextView().RunCommand(TTextView::Typeset);
        }
        EXPECT_TRUE(prompter.Done());
        ResetAppGlobals();
        ResetRenderGlobals();
        ResetTypesetGlobals();
        ResetFoundationGlobals();
    }
}

}  // namespace
