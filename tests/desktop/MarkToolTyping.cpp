// Typing straight after a button of the mark tool, clicked and typed by the
// X server: the tag goes into the text pane, and the keys that follow (a
// space among them) go there too, to the caret the button left, never to
// the tool's window and its buttons.
#include <QApplication>
#include <QDockWidget>
#include <QPushButton>

#include "desktop/Desktop.h"
#include "app/panes/MarkTool.h"
#include "app/panes/TextView.h"
#include "support/MainWindowFixture.h"

using namespace Qt::StringLiterals;

namespace {

class MarkToolTyping : public MainWindowFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop::WindowManagerRuns());
        MainWindowFixture::SetUp();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        window->TextDock().show();
        window->TextDock().raise();
        window->TextView().RunCommand(TTextView::MarkTool);
        tool = window->TextView().MarkToolWindow();
        ASSERT_NE(tool, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(tool));
        QTest::qWait(300);
    }
    // Real input of the X server, which the window manager sees too (a
    // click on a window is where it hands the keyboard over).
    void X(const QStringList& args)
    {
        ASSERT_TRUE(desktop::XDoTool(args));
        QTest::qWait(100);
    }
    void Press(int id)
    {
        QPushButton* button = tool->Button(id);
        const QPoint at = button->mapToGlobal(button->rect().center());
        X({u"mousemove"_s, QString::number(at.x()), QString::number(at.y()), u"click"_s, u"1"_s});
    }
    void Type(const QString& keys) { X({u"type"_s, u"--delay"_s, u"30"_s, keys}); }

    CDlgMarkTool* tool = nullptr;
};

TEST_F(MarkToolTyping, KeysAfterEachKindOfButtonLandInThePane)
{
    struct Case {
        const char* what;
        int id;
        int selStart, selEnd;  // in "天地玄黃"
        QString typed;
        QString text;
    } const cases[] = {
        {"single tag (空格)", 1163, 4, 4, u"a b"_s, u"天地玄黃【BK】a b"_s},
        {"pair (注文) around a selection", 1175, 0, 2, u"x y"_s, u"【ZW】x y天地【-ZW】玄黃"_s},
        {"pair with parameter (字體) around a selection", 1144, 1, 3, u"2 "_s, u"天【ZT2 】地玄【-ZT】黃"_s},
        {"picture (圖片)", 1166, 2, 2, u"a.png"_s, u"天地【TP+a.png】玄黃"_s},
        {"book title (書名)", 1160, 0, 0, u"lun yu"_s, u"【SMlun yu】天地玄黃"_s},
        {"volume name (卷名)", 1161, 4, 4, u"juan 1"_s, u"天地玄黃【JMjuan 1】"_s},
    };
    TShow& editor = window->TextView().Editor();
    for (const Case& c : cases) {
        editor.setPlainText(u"天地玄黃"_s);
        QTextCursor cursor = editor.textCursor();
        cursor.setPosition(c.selStart);
        cursor.setPosition(c.selEnd, QTextCursor::KeepAnchor);
        editor.setTextCursor(cursor);
        Press(c.id);
        // The button's command arrives queued, as a posted message would.
        ASSERT_TRUE(QTest::qWaitFor([&] { return editor.toPlainText() != u"天地玄黃"_s; }, 5000)) << c.what;
        EXPECT_TRUE(QTest::qWaitFor([&] { return editor.hasFocus() && window->isActiveWindow(); }, 5000))
            << c.what << ": the pane lost the keyboard";
        Type(c.typed);
        ASSERT_FALSE(HasFatalFailure());
        (void)QTest::qWaitFor([&] { return editor.toPlainText() == c.text; }, 2000);
        EXPECT_EQ(editor.toPlainText().toStdString(), c.text.toStdString()) << c.what;
    }
}

}  // namespace
