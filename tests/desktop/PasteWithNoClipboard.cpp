// Pasting where nobody owns the clipboard (nor the X selection), as on a
// desktop just started: each place that takes a paste (the text pane and its
// find window, the find window of the page view, a dialog's fields, the
// edit pane's grid and its editor in place), by each key and by the middle
// button, does nothing and the program lives on. Each gesture is tried
// again with text on the clipboard, where it pastes: it did arrive.
#include <QApplication>
#include <QClipboard>
#include <QDockWidget>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QMimeData>
#include <QPlainTextEdit>
#include <optional>

#include "app/dialogs/CDlgFont.h"
#include "app/dialogs/CDlgSetTechnique.h"
#include "app/dialogs/CDlgSetUp.h"
#include "app/find/FindDialog.h"
#include "app/panes/TextFindDialog.h"
#include "app/panes/EditView.h"
#include "app/panes/TextView.h"
#include "desktop/Desktop.h"
#include "grid/InPlaceEdit.h"
#include "support/GridRows.h"
#include "support/MainWindowFixture.h"
#include "tests/app/BookFixture.h"

using namespace Qt::StringLiterals;

namespace {

struct PasteGesture {
    const char* what;
    Qt::Key key;  // Qt::Key_unknown: the middle button
    Qt::KeyboardModifiers modifiers;
    bool gridPastes;  // the grid's cells paste by it (the others must only leave them be)
};

const PasteGesture kGestures[] = {
    {"Ctrl+V", Qt::Key_V, Qt::ControlModifier, true},
    {"Shift+Insert", Qt::Key_Insert, Qt::ShiftModifier, false},
    {"Ctrl+Shift+Insert", Qt::Key_Insert, Qt::ControlModifier | Qt::ShiftModifier, false},
    {"middle button", Qt::Key_unknown, Qt::NoModifier, false},
};

bool NoTextOn(QClipboard::Mode mode)
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(mode);
    return data == nullptr || !data->hasText();
}

// The program owns the clipboard and the X selection with a text while this
// lives; after it nobody owns them again.
class OwnedClipboard {
public:
    explicit OwnedClipboard(const QString& text)
    {
        for (const QClipboard::Mode mode : {QClipboard::Clipboard, QClipboard::Selection})
            QGuiApplication::clipboard()->setText(text, mode);
    }
    ~OwnedClipboard()
    {
        for (const QClipboard::Mode mode : {QClipboard::Clipboard, QClipboard::Selection})
            QGuiApplication::clipboard()->clear(mode);
        EXPECT_TRUE(
            QTest::qWaitFor([] { return NoTextOn(QClipboard::Clipboard) && NoTextOn(QClipboard::Selection); }, 5000))
            << "the clipboard still holds a text";
    }
};

// The texts of the fields: what they hold and what the clipboard offers
// (digits, which every field of the dialogs takes).
const QString kHeld = u"1"_s;
const QString kOffered = u"2"_s;

// The text after a paste of kOffered into before: kOffered once, anywhere.
bool PastedOnce(QString after, const QString& before)
{
    const qsizetype at = after.indexOf(kOffered);
    return at >= 0 && after.remove(at, kOffered.size()) == before;
}

void Paste(QWidget& target, const PasteGesture& gesture)
{
    if (gesture.key == Qt::Key_unknown)
        QTest::mouseClick(&target, Qt::MiddleButton, Qt::NoModifier, QPoint(8, 8));
    else
        QTest::keyClick(&target, gesture.key, gesture.modifiers);
    QApplication::processEvents();
}

class PasteWithNoClipboard : public MainWindowFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop::WindowManagerRuns());
        MainWindowFixture::SetUp();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        ASSERT_TRUE(NoTextOn(QClipboard::Clipboard));
        ASSERT_TRUE(NoTextOn(QClipboard::Selection));
    }
    // Every gesture on a line edit leaves its text as it was, and pastes
    // once the clipboard holds a text.
    static void PasteIntoLine(QLineEdit& edit, const QString& where)
    {
        ASSERT_TRUE(edit.isEnabled() && !edit.isReadOnly()) << where.toStdString() << " takes no input";
        for (const PasteGesture& gesture : kGestures) {
            for (const bool owned : {false, true}) {
                std::optional<OwnedClipboard> clipboard;
                if (owned)
                    clipboard.emplace(kOffered);
                edit.setText(kHeld);
                edit.setFocus();
                edit.setCursorPosition(1);
                Paste(edit, gesture);
                if (owned) {
                    EXPECT_TRUE(PastedOnce(edit.text(), kHeld))
                        << where.toStdString() << ", " << gesture.what << " with a text on the clipboard gave "
                        << edit.text().toStdString();
                } else {
                    EXPECT_EQ(edit.text(), kHeld) << where.toStdString() << ", " << gesture.what;
                }
            }
        }
    }

    BookOnDisk disk{{3}};
};

TEST_F(PasteWithNoClipboard, TheTextPaneKeepsItsText)
{
    window->TextDock().show();
    window->TextDock().raise();
    TShow& editor = window->TextView().Editor();
    for (const PasteGesture& gesture : kGestures) {
        for (const bool owned : {false, true}) {
            std::optional<OwnedClipboard> clipboard;
            if (owned)
                clipboard.emplace(kOffered);
            editor.setPlainText(u"宇宙洪荒"_s);
            editor.setFocus();
            Paste(*editor.viewport(), gesture);
            if (gesture.key != Qt::Key_unknown)
                Paste(editor, gesture);
            if (owned) {
                EXPECT_TRUE(editor.toPlainText().contains(kOffered)) << gesture.what << " with a text on the clipboard";
            } else {
                EXPECT_EQ(editor.toPlainText(), u"宇宙洪荒"_s) << gesture.what;
            }
        }
    }
    editor.setPlainText(u"宇宙洪荒"_s);

    // The context menu offers no paste; the frame's 粘貼 pastes nothing.
    QString offered;
    QTimer::singleShot(200, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* action : menu->actions())
                if (action->text() == u"粘貼"_s)
                    offered = action->isEnabled() ? u"enabled"_s : u"disabled"_s;
            menu->close();
        }
    });
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(8, 8), editor.viewport()->mapToGlobal(QPoint(8, 8)));
    QApplication::sendEvent(editor.viewport(), &menuEvent);
    EXPECT_EQ(offered, u"disabled"_s);
    editor.paste();
    EXPECT_EQ(editor.toPlainText(), u"宇宙洪荒"_s);

    // The pane's own find and replace window.
    emit editor.FindRequested(true);
    auto* find = window->TextView().findChild<TextFindDialog*>();
    ASSERT_NE(find, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(find));
    for (QLineEdit* edit : find->findChildren<QLineEdit*>())
        if (edit->isVisible())
            PasteIntoLine(*edit, u"text find window"_s);
}

TEST_F(PasteWithNoClipboard, TheFindWindowsKeepTheirFields)
{
    window->FindDialog().Open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window->FindDialog()));
    PasteIntoLine(window->FindDialog().FindEdit(), u"find"_s);
    // The replacement takes input once a find has matched.
    window->FindDialog().ReplaceEdit().setEnabled(true);
    PasteIntoLine(window->FindDialog().ReplaceEdit(), u"replace with"_s);
}

TEST_F(PasteWithNoClipboard, TheGridAndItsEditorKeepTheirTexts)
{
    OpenBookInWindow(disk, *window);
    ASSERT_FALSE(HasFatalFailure());
    TEditList& list = window->EditView().List();
    const int row = GridRowOf(list, list.FirstPage(), 0);
    ASSERT_GT(row, 0);
    const QString line = list.GetItemText(row, 0);
    for (const PasteGesture& gesture : kGestures) {
        for (const bool owned : {false, true}) {
            if (owned && !gesture.gridPastes)
                continue;
            std::optional<OwnedClipboard> clipboard;
            if (owned)
                clipboard.emplace(kOffered);
            list.SetItemText(row, 0, line);
            list.setFocus();
            list.SetFocusCell({row, 0});
            Paste(gesture.key == Qt::Key_unknown ? *list.viewport() : static_cast<QWidget&>(list), gesture);
            if (owned) {
                EXPECT_NE(list.GetItemText(row, 0), line) << gesture.what << " with a text on the clipboard";
            } else {
                EXPECT_EQ(list.GetItemText(row, 0), line) << gesture.what;
            }
        }
    }
    list.SetItemText(row, 0, line);
    list.setFocus();
    list.SetFocusCell({row, 0});
    QTest::keyClick(&list, Qt::Key_Return);
    CInPlaceEdit* editor = list.InPlaceEditor();
    ASSERT_NE(editor, nullptr);
    PasteIntoLine(*editor, u"the editor in place"_s);
}

TEST_F(PasteWithNoClipboard, TheDialogsKeepTheirFields)
{
    TStyle style;
    TFontAndColor font;
    TTechnique technique;
    const std::vector<std::unique_ptr<QDialog>> dialogs = [&] {
        std::vector<std::unique_ptr<QDialog>> made;
        made.push_back(std::make_unique<CDlgSetUp>(style, false, TDisplayMode{}));
        made.push_back(std::make_unique<CDlgFont>(font));
        made.push_back(std::make_unique<CDlgSetTechnique>(technique));
        return made;
    }();
    for (const auto& dialog : dialogs) {
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        int tried = 0;
        for (QLineEdit* edit : dialog->findChildren<QLineEdit*>()) {
            if (!edit->isVisible() || !edit->isEnabled() || edit->isReadOnly())
                continue;
            PasteIntoLine(*edit, dialog->windowTitle() + u' ' + edit->objectName());
            ++tried;
        }
        EXPECT_GT(tried, 0) << dialog->windowTitle().toStdString();
        dialog->close();
    }
}

}  // namespace
