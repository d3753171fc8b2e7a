// A UTF-8 text with one GBK line is opened: it reads as UTF-8, the user is
// told once which file and line had bytes replaced, and a save from the text
// pane over that file asks first. 否 keeps the file as it was and the pane's
// edit unsaved; 是 writes it; a later save asks no more.
#include <QFile>
#include <QStringEncoder>

#include "app/panes/TextView.h"
#include "support/MainWindowFixture.h"
#include "support/ScratchFiles.h"

using namespace Qt::StringLiterals;

namespace {

class TextReadWithReplacements : public MainWindowFixture {};

TEST_F(TextReadWithReplacements, TheSaveOverItAsksFirst)
{
    const QString path = dir.filePath(u"混.txt"_s);
    QByteArray bytes;
    for (int i = 0; i < 3; ++i)
        bytes += u"天地玄黃，宇宙洪荒。\r\n日月盈昃，辰宿列張。\r\n"_s.toUtf8();
    bytes += QStringEncoder("GBK").encode(u"子曰：學而時習之"_s) + "\r\n" + u"寒來暑往"_s.toUtf8();
    PutFile(path, bytes);

    prompter.ExpectTell(u"預處理文本文件中有無法識別的字節，讀入時已替換：%1\n首見於第7行。"_s.arg(path));
    ASSERT_TRUE(window->OpenText(path));
    ASSERT_TRUE(prompter.Done());
    TTextView& pane = window->TextView();
    if (!pane.ShowAll())
        pane.RunCommand(TTextView::ShowAllToggle);
    EXPECT_TRUE(pane.Editor().toPlainText().startsWith(u"天地玄黃，宇宙洪荒。\n日月盈昃"_s));
    EXPECT_TRUE(pane.Editor().toPlainText().endsWith(u"\n寒來暑往"_s));
    pane.Editor().moveCursor(QTextCursor::End);
    // A key event that carries the character (QTest's clicks take ASCII only).
    QTest::sendKeyEvent(QTest::Press, &pane.Editor(), Qt::Key_unknown, u"也"_s, Qt::NoModifier);

    const QString question =
        u"%1\n讀入時有無法識別的字節（首見於第7行），已替換，保存後原來的字節不能恢復。\n是否仍然保存？"_s.arg(path);
    chooser.ExpectSave(path);
    prompter.ExpectAsk(question, Prompter::Answer::No);
    pane.RunCommand(TTextView::Save);
    EXPECT_TRUE(prompter.Done());
    EXPECT_EQ(FileBytes(path), bytes) << "否 keeps the file";
    EXPECT_TRUE(pane.TextChanged()) << "and the edit unsaved";

    chooser.ExpectSave(path);
    prompter.ExpectAsk(question, Prompter::Answer::Yes);
    pane.RunCommand(TTextView::Save);
    EXPECT_TRUE(prompter.Done());
    EXPECT_FALSE(pane.TextChanged());
    const QByteArray saved = FileBytes(path);
    ASSERT_TRUE(saved.startsWith("\xFF\xFE"));
    const QString written =
        QString::fromUtf16(reinterpret_cast<const char16_t*>(saved.constData() + 2), (saved.size() - 2) / 2);
    EXPECT_TRUE(written.endsWith(u"\r\n寒來暑往也"_s));
    EXPECT_TRUE(written.startsWith(u"天地玄黃，宇宙洪荒。\r\n"_s));

    // The file holds no bytes left to lose: the next save asks nothing.
    chooser.ExpectSave(path);
    pane.RunCommand(TTextView::Save);
    EXPECT_TRUE(chooser.Done());
}

// Saved under another name, the text is written without a question.
TEST_F(TextReadWithReplacements, ASaveElsewhereAsksNothing)
{
    const QString path = dir.filePath(u"混.txt"_s);
    PutFile(path, u"天地玄黃，宇宙洪荒。\n"_s.toUtf8().repeated(4) + "\xFF");
    prompter.ExpectTell(u"預處理文本文件中有無法識別的字節，讀入時已替換：%1\n首見於第5行。"_s.arg(path));
    ASSERT_TRUE(window->OpenText(path));
    chooser.ExpectSave(dir.filePath(u"另.txt"_s));
    window->TextView().RunCommand(TTextView::Save);
    EXPECT_TRUE(QFile::exists(dir.filePath(u"另.txt"_s)));
}

}  // namespace
