// The text pane: whole and per-page showing, edits spliced back into the
// text and g_TextLines, page stepping, saving, and its tools.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QTextBlock>
#include <QTemporaryDir>
#include <QTest>

#include "app/AppGlobals.h"
#include "app/panes/MarkTool.h"
#include "app/panes/TextView.h"
#include "render/RenderGlobals.h"
#include "support/ScratchFiles.h"
#include "support/ScriptedPrompter.h"
#include "typeset/TypesetGlobals.h"
#include "typeset/pages/PageRecord.h"

using namespace Qt::StringLiterals;

namespace {

// QTest's key clicks take ASCII only: key events that carry the text.
void TypeInto(QWidget& widget, const QString& text)
{
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Press, &widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

}  // namespace

TEST(TextPaneText, SplicingAPageMovesTheEndsOfThatPageAndTheLaterOnes)
{
    TextPaneText text;
    text.Load({u"天地玄黃"_s, u"宇宙洪荒"_s, u"日月盈昃"_s});
    text.PageEnds() = {3, 9, 15};  // each page ends on its line's last character
    const TextPaneText::Range second = text.PagesRange(1, -99);
    EXPECT_EQ(text.TextOf(second), u"\r\n宇宙洪荒"_s);
    EXPECT_TRUE(text.Replace(second, u"\r\n宇宙"_s));
    EXPECT_EQ(text.PageEnds(), (std::vector<int32_t>{3, 7, 13}));
    EXPECT_EQ(text.Lines(), (std::vector<QString>{u"天地玄黃"_s, u"宇宙"_s, u"日月盈昃"_s}));
    EXPECT_FALSE(text.Replace(text.PagesRange(1, -99), u"\r\n宇宙"_s)) << "the same text is no change";
    // Pages the table has no end for give nothing to show.
    EXPECT_EQ(text.TextOf(text.PagesRange(3, -99)), QString());
    EXPECT_EQ(text.TextOf(text.PagesRange(2, 5)), QString());
}

namespace {

class TextPane : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetRenderGlobals();
        ResetTypesetGlobals();
        ResetAppGlobals();
        g_TwoPageMode = 0;
        g_CurrentPage = 0;
        g_CurrentPages = &table;
        // Two pages, one source line each: the page-to-source map finds them.
        for (const QString& line : {u"天地玄黃"_s, u"宇宙洪荒"_s}) {
            TPageRec& page = *AppendPageRecord(table);
            page.lines = {{line}};
        }
        g_TextLines = {u"天地玄黃"_s, u"宇宙洪荒"_s};
        pane.SetHost({.goToShownPage = [this](int32_t shown) { shownPages.push_back(shown); },
                      .retypeset = [this] { ++retypesets; },
                      .chooseSavePath = [this] { return savePath; },
                      .chooseFont = {}});
    }
    void TearDown() override
    {
        ResetRenderGlobals();
        ResetTypesetGlobals();
        ResetAppGlobals();
    }
    // Types at a position of the editor (its end when -1).
    void Type(const QString& text, int at = -1)
    {
        QTextCursor cursor = pane.Editor().textCursor();
        if (at < 0)
            cursor.movePosition(QTextCursor::End);
        else
            cursor.setPosition(at);
        pane.Editor().setTextCursor(cursor);
        TypeInto(pane.Editor(), text);
    }

    TPageTable table;
    TTextView pane;
    std::vector<int32_t> shownPages;
    int retypesets = 0;
    QString savePath;
};

}  // namespace

TEST_F(TextPane, ShowsThePageAndSplicesItsEditIntoTheRangeItShowed)
{
    pane.LoadText();
    ASSERT_EQ(pane.Text().PageEnds().size(), 2u);
    EXPECT_EQ(pane.Editor().toPlainText(), u"天地玄黃\n宇宙洪荒"_s);
    pane.RunCommand(TTextView::ShowAllToggle);
    EXPECT_FALSE(pane.ShowAll());
    // A page runs to the line break after its last character.
    EXPECT_EQ(pane.Editor().toPlainText(), u"天地玄黃\n"_s);

    Type(u"也"_s, 4);
    // The view moves on before the pane shows the next page: the edit still
    // belongs to page 0.
    g_CurrentPage = 1;
    pane.ShowText();
    EXPECT_EQ(g_TextLines, (std::vector<QString>{u"天地玄黃也"_s, u"宇宙洪荒"_s}));
    EXPECT_TRUE(pane.TextChanged());
    EXPECT_EQ(pane.Editor().toPlainText(), u"宇宙洪荒"_s);
    EXPECT_EQ(pane.Text().PageEnds(), (std::vector<int32_t>{6, 10}));
    EXPECT_FALSE(pane.Editor().document()->isUndoAvailable()) << "a new page starts a new undo history";
}

TEST_F(TextPane, TogglingToAllAppliesEditsFirstAndEditsOfAllMapThePagesAgain)
{
    pane.LoadText();
    pane.RunCommand(TTextView::ShowAllToggle);
    Type(u"矣"_s, 4);
    pane.RunCommand(TTextView::ShowAllToggle);
    EXPECT_EQ(pane.Editor().toPlainText(), u"天地玄黃矣\n宇宙洪荒"_s);
    QTextCursor cursor = pane.Editor().textCursor();
    cursor.setPosition(0);
    pane.Editor().setTextCursor(cursor);
    TypeInto(pane.Editor(), u"曰"_s);
    pane.ApplyEdits();
    EXPECT_EQ(g_TextLines.front(), u"曰天地玄黃矣"_s);
    EXPECT_EQ(pane.Text().PageEnds(), (std::vector<int32_t>{4, 11}));
}

TEST_F(TextPane, WrappedLinesAreStillReadAsSourceLines)
{
    g_TextLines = {QString(300, u'天'), u"地"_s};
    pane.resize(200, 300);
    ASSERT_TRUE(pane.WordWrapping());  // the pane starts wrapping
    pane.LoadText();
    Type(u"玄"_s);
    pane.ApplyEdits();
    EXPECT_EQ(g_TextLines, (std::vector<QString>{QString(300, u'天'), u"地玄"_s}));
}

TEST_F(TextPane, PageStepsStayInsideTheShownPages)
{
    pane.LoadText();
    EXPECT_FALSE(pane.IsCommandEnabled(TTextView::PreviousPage));
    pane.RunCommand(TTextView::NextPage);
    pane.RunCommand(TTextView::NextPage);
    EXPECT_EQ(g_CurrentPage, 1);
    EXPECT_EQ(shownPages, (std::vector<int32_t>{1}));
    // Eleven pages, one cover, two-page display: shown pages 0 to 5.
    for (int i = 0; i < 9; ++i)
        AppendPageRecord(table);
    g_CoverPages = 1;
    g_TwoPageMode = 1;
    g_CurrentPage = 4;
    pane.RunCommand(TTextView::NextPage);
    EXPECT_EQ(g_CurrentPage, 5);
    EXPECT_FALSE(pane.IsCommandEnabled(TTextView::NextPage));
}

TEST_F(TextPane, TypesetAppliesEditsAndAsksForTheTextToBeTypesetAgain)
{
    pane.LoadText();
    Type(u"也"_s);
    g_CurrentPage = 3;
    pane.RunCommand(TTextView::Typeset);
    EXPECT_EQ(g_TextLines.back(), u"宇宙洪荒也"_s);
    EXPECT_EQ(retypesets, 1);
    EXPECT_TRUE(g_VolumeShown);
}

TEST_F(TextPane, SavesUtf16WithCrLfAndNamesTheProject)
{
    QTemporaryDir dir;
    savePath = dir.filePath(u"書.txt"_s);
    pane.LoadText();
    Type(u"也"_s);
    ASSERT_TRUE(pane.SaveText());
    EXPECT_FALSE(pane.TextChanged());
    EXPECT_EQ(g_ProjectName, dir.filePath(u"書"_s));
    EXPECT_TRUE(g_ProjectDirty);
    const QByteArray bytes = FileBytes(savePath);
    ASSERT_GE(bytes.size(), 4);
    EXPECT_EQ(bytes.left(2), QByteArray("\xFF\xFE", 2));
    EXPECT_TRUE(bytes.contains(QByteArray("\x0D\x00\x0A\x00", 4)));
    EXPECT_EQ(QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2), (bytes.size() - 2) / 2),
              u"天地玄黃\r\n宇宙洪荒也"_s);
}

TEST_F(TextPane, AFailedSaveIsToldAndKeepsTheChangedFlag)
{
    QTemporaryDir dir;
    savePath = dir.filePath(u"no/such/folder/書.txt"_s);
    pane.LoadText();
    Type(u"也"_s);
    pane.ApplyEdits();
    ScriptedPrompter prompter;
    prompter.ExpectTell(u"寫預處理文件失敗！"_s);
    EXPECT_FALSE(pane.SaveText());
    EXPECT_TRUE(pane.TextChanged());
    EXPECT_TRUE(g_ProjectName.isEmpty());
}

TEST_F(TextPane, TheMarkToolOpensOnceAndWritesIntoTheEditor)
{
    pane.LoadText();
    pane.Editor().moveCursor(QTextCursor::End);  // the mark goes in at the caret
    pane.RunCommand(TTextView::MarkTool);
    CDlgMarkTool* palette = pane.MarkToolWindow();
    ASSERT_NE(palette, nullptr);
    pane.RunCommand(TTextView::MarkTool);
    EXPECT_EQ(pane.MarkToolWindow(), palette);
    emit palette->MarkToolCommand(1163);
    EXPECT_TRUE(pane.Editor().toPlainText().endsWith(u"宇宙洪荒【BK】"_s));
}

TEST_F(TextPane, FindAndReplaceInTheEditor)
{
    g_TextLines = {u"天地天地"_s, u"天"_s};
    pane.LoadText();
    TShow& edit = pane.Editor();
    edit.moveCursor(QTextCursor::Start);
    ASSERT_TRUE(edit.FindNext(u"天地"_s, true));
    EXPECT_EQ(edit.textCursor().selectionStart(), 0);
    EXPECT_TRUE(edit.ReplaceOne(u"天地"_s, u"玄"_s, true));
    EXPECT_EQ(edit.toPlainText(), u"玄天地\n天"_s);
    EXPECT_EQ(edit.textCursor().selectionStart(), 1);
    EXPECT_EQ(edit.ReplaceAll(u"天"_s, u"黃"_s, true), 2);
    EXPECT_EQ(edit.toPlainText(), u"玄黃地\n黃"_s);
    EXPECT_EQ(edit.ReplaceAll(u"黃"_s, u"宇"_s, false), 2);
    EXPECT_EQ(edit.toPlainText(), u"玄宇地\n宇"_s);
    EXPECT_FALSE(edit.FindNext(u"洪"_s, true));
}

// The find ignores case, so a found match that differs in case from the
// typed text is the one replaced.
TEST_F(TextPane, ReplaceTakesTheMatchFoundWhateverItsCase)
{
    g_TextLines = {u"ZW one ZW two ZW"_s};
    pane.LoadText();
    TShow& edit = pane.Editor();
    edit.moveCursor(QTextCursor::Start);
    ASSERT_TRUE(edit.FindNext(u"zw"_s, true));
    edit.ReplaceOne(u"zw"_s, u"Q"_s, true);
    EXPECT_EQ(edit.toPlainText(), u"Q one ZW two ZW"_s);
}

// The vertical presentation forms a text may hold (﹁﹂﹃﹄︵︶︽︾) are drawn
// in the pane whatever face it was given, not left blank.
TEST_F(TextPane, VerticalPresentationFormsAreDrawn)
{
    const QString forms = u"﹁﹂﹃﹄︵︶︽︾"_s;
    pane.Editor().setCursorWidth(0);  // the caret is no ink of the text
    const auto inkOf = [this](const QString& text) {
        g_TextLines = {text};
        pane.LoadText();
        const QImage shot = pane.Editor().viewport()->grab().toImage();
        int ink = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                ink += qGray(shot.pixel(x, y)) < 128 ? 1 : 0;
        return ink;
    };
    ASSERT_EQ(inkOf(u"\u3000"_s), 0);
    for (const QString& face : {QString(), u"AR PL UMing TW"_s, u"HanaMinA"_s, u"System"_s}) {
        QFont font = pane.Editor().font();
        if (!face.isEmpty())
            font.setFamily(face);
        font.setPointSize(20);
        pane.Editor().setFont(font);
        pane.resize(600, 200);
        for (const QChar c : forms)
            EXPECT_GT(inkOf(QString(c)), 4) << "U+" << QString::number(c.unicode(), 16).toStdString() << " in " << face.toStdString();
    }
}

// A text just opened shows its beginning (the first page's text), with the
// caret there, not the end of a long text.
TEST_F(TextPane, ALoadedTextStandsAtItsFirstPage)
{
    g_TextLines.clear();
    for (int i = 0; i < 400; ++i)
        g_TextLines.push_back(u"天地玄黃宇宙洪荒%1"_s.arg(i));
    pane.resize(400, 300);
    pane.show();
    pane.LoadText();
    QApplication::processEvents();
    EXPECT_EQ(pane.Editor().textCursor().position(), 0);
    EXPECT_EQ(pane.Editor().verticalScrollBar()->value(), 0);
    EXPECT_EQ(pane.Editor().cursorForPosition(QPoint(4, 4)).block().blockNumber(), 0);
}

// A long text goes into the editor's document a few dozen lines to a block,
// whether made ready beforehand or shown at once: each source line still
// shows on its own line, an edit in the middle comes back as that one line,
// and a later page's text is where the pane stands.
TEST_F(TextPane, ManyLinesShareBlocksYetReadBackAsTheirOwnLines)
{
    std::vector<QString> lines;
    for (int i = 0; i < 1000; ++i)
        lines.push_back(i % 7 == 3 ? QString() : u"學而時習之%1"_s.arg(i));
    lines[500] = QString(3000, u'說');  // longer than a block holds
    table.pages.Clear();
    for (int i : {0, 499, 999}) {  // pages end after lines 0, 499 and 999
        TPageRec& page = *AppendPageRecord(table);
        page.lines = {{i == 999 ? u"學而時習之999"_s : u"學而時習之%1"_s.arg(i)}};
    }
    for (const bool prepared : {true, false}) {
        SCOPED_TRACE(prepared ? "made ready" : "shown at once");
        g_TextLines = lines;
        g_CurrentPage = 1;
        if (prepared) {
            ASSERT_TRUE(pane.PrepareText(g_TextLines, [](int32_t, int32_t) { return true; }));
        }
        pane.LoadText();
        EXPECT_TRUE(pane.Text().FullText().isSharedWith(g_TextLines.Joined())) << "the pane holds no copy of the text";
        QTextDocument& document = *pane.Editor().document();
        EXPECT_LT(document.blockCount(), 100);
        EXPECT_EQ(document.toPlainText().split(u'\n'), QStringList(lines.begin(), lines.end()));
        if (prepared) {
            // Page 1 starts with line 1.
            const QTextCursor caret = pane.Editor().textCursor();
            EXPECT_EQ(document.toPlainText().left(caret.position()).count(u'\n'), 1);
        }
        const int line700 = int(document.toPlainText().indexOf(u"學而時習之700"_s));
        Type(u"也"_s, line700 + 5);
        pane.ApplyEdits();
        std::vector<QString> expected = lines;
        expected[700] = u"學而時習之也700"_s;
        EXPECT_EQ(g_TextLines, expected);
        EXPECT_TRUE(pane.Text().FullText().isSharedWith(g_TextLines.Joined())) << "nor after an edit";
        g_CurrentPage = 0;
        pane.ClearText();
    }
}

namespace {

// Lines that hold what the editor would take for a parting of lines or a
// block's end, and the symbols it shows in their place; among enough
// plain lines that several share a block.
// Lines shown one to a row, their own breaks as escapes, for a failure
// to be read.
std::string Shown(const TextLines& lines)
{
    QString shown;
    for (const QStringView line : lines) {
        for (QChar c : line)
            shown += (c.unicode() >= 0x3000 && c.unicode() < 0xE000) || c.isDigit() ? QString(c) : u"<%1>"_s.arg(c.unicode(), 0, 16);
        shown += u'\n';
    }
    return shown.toStdString();
}

std::vector<QString> LinesWithOwnBreaks()
{
    std::vector<QString> lines;
    for (int i = 0; i < 100; ++i)
        lines.push_back(u"學而時習之%1"_s.arg(i));
    const QString own[] = {
        u"天地\u2028玄黃"_s, u"\u2028"_s, u"宇宙\u2029洪荒\u2028"_s, u"日月\r盈昃\n辰宿"_s,
        u"\u2424\u00B6\u240A\u240D\uFFFD"_s, u"\uFDD0寒來\uFDD1"_s, u"\u2028\u2028\u2424\u2028"_s,
    };
    for (size_t i = 0; i < std::size(own); ++i)
        lines[5 + i * 13] = own[i];
    return lines;
}

}  // namespace

// A source line's own line separator (or anything else the editor would
// part lines at) is shown as a symbol of its own and comes back unchanged:
// applied to g_TextLines (as a save or a typeset does) and saved.
TEST_F(TextPane, ALinesOwnSeparatorsComeBackUnchanged)
{
    const std::vector<QString> lines = LinesWithOwnBreaks();
    QTemporaryDir dir;
    savePath = dir.filePath(u"書.txt"_s);
    for (const bool prepared : {true, false}) {
        SCOPED_TRACE(prepared ? "made ready" : "shown at once");
        g_TextLines = lines;
        if (prepared) {
            ASSERT_TRUE(pane.PrepareText(g_TextLines, [](int32_t, int32_t) { return true; }));
        }
        pane.LoadText();
        const QTextDocument& document = *pane.Editor().document();
        EXPECT_EQ(document.toPlainText().split(u'\n').size(), qsizetype(lines.size())) << "one shown line a source line";
        EXPECT_TRUE(document.toPlainText().contains(u"天地\u2424玄黃"_s));
        Type(u"也"_s);
        pane.RunCommand(TTextView::Typeset);
        std::vector<QString> expected = lines;
        expected.back() += u"也"_s;
        EXPECT_EQ(Shown(g_TextLines), Shown(expected));
        ASSERT_TRUE(pane.SaveText());
        const QString saved = QStringList(expected.begin(), expected.end()).join(u"\r\n"_s);
        const QByteArray bytes = FileBytes(savePath);
        EXPECT_EQ(QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2), (bytes.size() - 2) / 2), saved);
        pane.ClearText();
    }
}

// A copy holds the source text, its lines parted by LF; pasted, it comes
// back as the same lines, own separators and symbols as they were (a CR or
// LF of a line's own cannot be told from a line break on the clipboard).
TEST_F(TextPane, CopyAndPasteCarryTheSourceText)
{
    const std::vector<QString> lines = LinesWithOwnBreaks();
    g_TextLines = lines;
    pane.LoadText();
    TShow& edit = pane.Editor();
    const QString shown = edit.document()->toPlainText();
    QTextCursor cursor = edit.textCursor();
    cursor.setPosition(int(shown.indexOf(u"天地"_s)));  // lines 5 to 31
    cursor.setPosition(int(shown.indexOf(u"洪荒"_s)) + 3, QTextCursor::KeepAnchor);
    edit.setTextCursor(cursor);
    edit.copy();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringList(lines.begin() + 5, lines.begin() + 32).join(u'\n'));
    edit.moveCursor(QTextCursor::End);
    edit.paste();
    pane.ApplyEdits();
    std::vector<QString> expected = lines;
    expected.back() += lines[5];
    expected.insert(expected.end(), lines.begin() + 6, lines.begin() + 32);
    EXPECT_EQ(Shown(g_TextLines), Shown(expected));
}

// What is typed next to a stand-in is typed text, even the stand-in's own
// symbol, and does not take over its format.
TEST_F(TextPane, TypedNextToAStandInIsWhatWasTyped)
{
    g_TextLines = {u"天地\u2028玄黃"_s, u"宇宙"_s};
    pane.LoadText();
    Type(u"\u2424也"_s, 3);
    pane.ApplyEdits();
    EXPECT_EQ(Shown(g_TextLines), Shown({u"天地\u2028\u2424也玄黃"_s, u"宇宙"_s}));
}

// The keys that move by paragraph take one source line, though the lines
// share a block (Ctrl+K, bound on a desktop only, is tried there).
TEST_F(TextPane, ParagraphKeysTakeOneSourceLine)
{
    const std::vector<QString> lines = {u"天地玄黃"_s, u"宇宙洪荒"_s, u"日月盈昃"_s, u"辰宿列張"_s};
    // Lines start at 0, 5, 10 and 15 in the editor.
    struct Case {
        const char* what;
        int at;
        QKeyCombination keys;
        int anchor, position;
    } const cases[] = {
        {"Ctrl+Shift+Down in a line", 6, Qt::CTRL | Qt::SHIFT | Qt::Key_Down, 6, 9},
        {"Ctrl+Shift+Down at a line's start", 5, Qt::CTRL | Qt::SHIFT | Qt::Key_Down, 5, 9},
        {"Ctrl+Down at a line's end", 9, Qt::CTRL | Qt::Key_Down, 14, 14},
        {"Ctrl+Down at the end", 19, Qt::CTRL | Qt::Key_Down, 19, 19},
        {"Ctrl+Up in a line", 7, Qt::CTRL | Qt::Key_Up, 5, 5},
        {"Ctrl+Up at a line's start", 5, Qt::CTRL | Qt::Key_Up, 0, 0},
        {"Ctrl+Shift+Up", 12, Qt::CTRL | Qt::SHIFT | Qt::Key_Up, 12, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_TextLines = lines;
        pane.LoadText();
        TShow& edit = pane.Editor();
        ASSERT_EQ(edit.document()->blockCount(), 1);
        QTextCursor cursor = edit.textCursor();
        cursor.setPosition(c.at);
        edit.setTextCursor(cursor);
        QTest::keyClick(&edit, c.keys.key(), c.keys.keyboardModifiers());
        EXPECT_EQ(edit.textCursor().anchor(), c.anchor);
        EXPECT_EQ(edit.textCursor().position(), c.position);
        pane.ApplyEdits();
        EXPECT_EQ(g_TextLines, lines);
        pane.ClearText();
    }
}
