// The text pane's gestures and keys by line, clicked and typed by the X
// server on the sample text: its lines share the editor's blocks, yet a
// triple-click takes the clicked source line (and a drag on from it whole
// lines), Ctrl+Shift+Down selects to that line's end, Ctrl+K deletes to it,
// a copy holds the line as it is in the text, and what is typed replaces
// that line alone.
#include <QApplication>
#include <QClipboard>
#include <QDockWidget>
#include <QProcess>
#include <QStandardPaths>

#include "app/panes/TextView.h"
#include "support/MainWindowFixture.h"

using namespace Qt::StringLiterals;

namespace {

class TextPaneLines : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        xdotool = QStandardPaths::findExecutable(u"xdotool"_s);
        ASSERT_FALSE(xdotool.isEmpty()) << "xdotool clicks and types as a hand does (scripts/setup installs it)";
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        ASSERT_TRUE(window->OpenText(QStringLiteral(VELLUMOR_SAMPLES "/sample.txt")));
        window->TextDock().show();
        window->TextDock().raise();
        for (const QStringView line : g_TextLines)
            source.push_back(line.toString());
        ASSERT_GT(source.size(), 20u);
        ASSERT_LT(Editor().document()->blockCount(), int(source.size())) << "the lines share blocks";
        QTest::qWait(300);
    }
    void TearDown() override
    {
        if (HasFailure())
            window->grab().save(u"/tmp/TextPaneLines-%1.png"_s.arg(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        MainWindowFixture::TearDown();
    }
    TShow& Editor() { return window->TextView().Editor(); }
    // The sample text shown again, whatever was done to it.
    void ShowSource(const TextLines& lines)
    {
        window->TextView().ApplyEdits();
        g_TextLines = lines;
        window->TextView().LoadText();
        QGuiApplication::clipboard()->clear();
        Editor().setFocus();
        QTest::qWait(100);
    }
    // Where the source line starts in the editor.
    int LineStart(size_t line) const
    {
        int position = 0;
        for (size_t i = 0; i < line; ++i)
            position += int(g_TextLines[i].size()) + 1;
        return position;
    }
    // A point on the screen over the editor's character at position, which
    // the text shown from its start has in sight.
    QPoint On(int position)
    {
        QTextCursor cursor(Editor().document());
        cursor.setPosition(position);
        const QPoint at = Editor().cursorRect(cursor).center() + QPoint(4, 0);
        EXPECT_TRUE(Editor().viewport()->rect().contains(at)) << "position " << position << " is out of sight: " << at.x() << "," << at.y() << " of " << Editor().viewport()->width() << "x" << Editor().viewport()->height();
        EXPECT_NEAR(Editor().cursorForPosition(at).position(), position, 1) << "the point is over the character";
        return Editor().viewport()->mapToGlobal(at);
    }
    void X(const QStringList& args)
    {
        ASSERT_EQ(QProcess::execute(xdotool, args), 0) << args.join(u' ').toStdString();
        QTest::qWait(150);
    }
    void MoveTo(QPoint at) { X({u"mousemove"_s, QString::number(at.x()), QString::number(at.y())}); }
    void TripleClick(QPoint at)
    {
        MoveTo(at);
        X({u"click"_s, u"--repeat"_s, u"3"_s, u"--delay"_s, u"60"_s, u"1"_s});
    }
    void Keys(const QString& keys) { X({u"key"_s, keys}); }
    void PutCaret(int position)
    {
        QTextCursor cursor = Editor().textCursor();
        cursor.setPosition(position);
        Editor().setTextCursor(cursor);
    }
    QString Copied()
    {
        Keys(u"ctrl+c"_s);
        (void)QTest::qWaitFor([] { return !QGuiApplication::clipboard()->text().isEmpty(); }, 1000);
        return QGuiApplication::clipboard()->text();
    }
    TextLines Applied()
    {
        window->TextView().ApplyEdits();
        return g_TextLines;
    }

    QString xdotool;
    std::vector<QString> source;
};

TEST_F(TextPaneLines, ATripleClickTakesTheClickedLineAlone)
{
    // Lines in the first block, one holding a line separator of its own.
    std::vector<QString> withOwnSeparator = source;
    withOwnSeparator[6].insert(4, QChar::LineSeparator);
    for (const auto& lines : {source, withOwnSeparator}) {
        ShowSource(lines);
        for (const size_t line : {size_t(3), size_t(6), size_t(11)}) {
            SCOPED_TRACE(line);
            TripleClick(On(LineStart(line) + 2));
            const QTextCursor selected = Editor().textCursor();
            EXPECT_EQ(selected.selectionStart(), LineStart(line));
            EXPECT_EQ(selected.selectionEnd(), LineStart(line) + int(lines[line].size()));
            EXPECT_EQ(Copied().toStdString(), lines[line].toStdString());
        }
    }
    // Typing replaces that line, the others stay.
    ShowSource(source);
    TripleClick(On(LineStart(6) + 2));
    X({u"type"_s, u"X"_s});
    std::vector<QString> expected = source;
    expected[6] = u"X"_s;
    EXPECT_EQ(Applied(), expected);
}

TEST_F(TextPaneLines, DraggingOnFromATripleClickTakesWholeLines)
{
    ShowSource(source);
    MoveTo(On(LineStart(5) + 2));
    X({u"click"_s, u"--repeat"_s, u"2"_s, u"--delay"_s, u"60"_s, u"1"_s});
    X({u"mousedown"_s, u"1"_s});
    MoveTo(On(LineStart(8) + 1));
    MoveTo(On(LineStart(8) + 2));
    X({u"mouseup"_s, u"1"_s});
    const QStringList lines(source.begin() + 5, source.begin() + 9);
    EXPECT_EQ(Copied().toStdString(), lines.join(u'\n').toStdString());
}

TEST_F(TextPaneLines, KeysByLineTakeOneSourceLine)
{
    ShowSource(source);
    PutCaret(LineStart(11));
    Keys(u"ctrl+shift+Down"_s);
    EXPECT_EQ(Copied().toStdString(), source[11].toStdString()) << "Ctrl+Shift+Down selects to the end of the line";

    PutCaret(LineStart(11) + 3);
    Keys(u"ctrl+shift+Up"_s);
    EXPECT_EQ(Copied().toStdString(), source[11].left(3).toStdString()) << "Ctrl+Shift+Up selects to its start";

    PutCaret(LineStart(11) + 3);
    Keys(u"ctrl+Down"_s);
    Keys(u"ctrl+Down"_s);
    EXPECT_EQ(Editor().textCursor().position(), LineStart(12) + int(source[12].size())) << "Ctrl+Down goes on to the next line's end";
    Keys(u"ctrl+Up"_s);
    Keys(u"ctrl+Up"_s);
    EXPECT_EQ(Editor().textCursor().position(), LineStart(11)) << "Ctrl+Up goes back to the line's start";

    PutCaret(LineStart(11) + 3);
    Keys(u"ctrl+k"_s);
    std::vector<QString> expected = source;
    expected[11] = source[11].left(3);
    EXPECT_EQ(Applied(), expected) << "Ctrl+K deletes to the end of the line";
}

}  // namespace
