// Typing straight after a button of the mark tool: the tag goes into the
// text pane, and the keys that follow (a space among them) go there too, to
// the caret the button left, not to the tool's window and its buttons.
#include <QApplication>
#include <QCursor>
#include <QDockWidget>
#include <QPushButton>

#include "app/panes/MarkTool.h"
#include "app/panes/TextView.h"
#include "support/MainWindowFixture.h"

using namespace Qt::StringLiterals;

namespace {

class MarkToolTyping : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        window->TextDock().show();
        window->TextDock().raise();
        window->TextView().RunCommand(TTextView::MarkTool);
        tool = window->TextView().MarkToolWindow();
        ASSERT_NE(tool, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(tool));
    }
    // Clicks a button of the tool as a hand does: the real pointer rests on
    // the button (the window manager has seen it come in), the tool's window
    // is active and the button takes the focus.
    void Press(int id)
    {
        QPushButton* button = tool->Button(id);
        QCursor::setPos(button->mapToGlobal(button->rect().center()));
        // A request to activate the window already active would come back
        // late and take the keyboard from the pane again; so would one still
        // on its way when the button is clicked.
        if (!tool->isActiveWindow())
            tool->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(tool));
        QTest::qWait(300);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Types into whatever window the keyboard goes to, as the X server does.
    static void Type(const QString& keys)
    {
        for (const QChar c : keys) {
            QWindow* target = QGuiApplication::focusWindow();
            ASSERT_NE(target, nullptr);
            QTest::keyClick(target, c.toLatin1());
        }
        QApplication::processEvents();
    }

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
        ASSERT_TRUE(QTest::qWaitFor([&] { return editor.toPlainText() != u"天地玄黃"_s; }, 2000)) << c.what;
        EXPECT_TRUE(QTest::qWaitFor([&] { return editor.hasFocus() && window->isActiveWindow(); }, 2000))
            << c.what << ": the pane did not get the keyboard back";
        Type(c.typed);
        EXPECT_EQ(editor.toPlainText().toStdString(), c.text.toStdString()) << c.what;
    }
}

}  // namespace
