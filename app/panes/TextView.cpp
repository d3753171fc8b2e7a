#include "app/panes/TextView.h"

#include <algorithm>
#include <array>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QPlainTextDocumentLayout>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolBar>
#include <QVBoxLayout>

#include "app/AppGlobals.h"
#include "app/panes/EditorLines.h"
#include "app/panes/MarkTool.h"
#include "app/panes/TextFindDialog.h"
#include "app/text/ReplacedBytes.h"
#include "foundation/FoundationGlobals.h"
#include "foundation/io/Paths.h"
#include "foundation/io/TextFile.h"
#include "platform/FontSubstitutions.h"
#include "platform/Prompter.h"
#include "render/RenderGlobals.h"
#include "render/pipeline/ShownPages.h"
#include "typeset/TypesetGlobals.h"

namespace {

// The editor's source lines joined with CR LF, whatever wraps them on screen.
QString EditorSourceText(const QTextDocument& document)
{
    // characterCount counts the document's closing paragraph separator, so ending one position
    // short leaves that separator out.
    return SourceText(document, 0, document.characterCount() - 1, u"\r\n");
}

// The editor's text put in at the cursor, its stand-ins marked, as one step.
void InsertEditorText(QTextCursor& cursor, const EditorText& text)
{
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    const int base = cursor.position();
    cursor.insertText(text.text, QTextCharFormat());
    MarkStandIns(*cursor.document(), base, text.standIns);
    cursor.endEditBlock();
}

// One toolbar button: the command it runs, its label and tooltip, and whether it stays pressed.
struct ToolButton {
    TTextView::Command command;
    const char16_t* text;
    const char16_t* tip;
    bool checkable;
};

// The buttons appear in this order. BuildToolBar stores each command in its action's data, and
// Action and UpdateActions read it back from there.
constexpr std::array kToolButtons = {
    ToolButton{TTextView::ShowAllToggle, u"全部/單頁", u"顯示全部/單頁切換", true},
    ToolButton{TTextView::Save, u"保存", u"保存預處理文本", false},
    ToolButton{TTextView::Undo, u"撤銷", u"撤銷上一操作", false},
    ToolButton{TTextView::Redo, u"恢復", u"恢復上一撤銷", false},
    ToolButton{TTextView::Typeset, u"排版", u"按照當前預處理文本排版", false},
    ToolButton{TTextView::PreviousPage, u"上一頁", u"顯示上一頁", false},
    ToolButton{TTextView::NextPage, u"下一頁", u"顯示下一頁", false},
    ToolButton{TTextView::WordWrap, u"換行", u"自動換行", true},
    ToolButton{TTextView::Font, u"字體", u"設置字體", false},
    ToolButton{TTextView::MarkTool, u"標記", u"", false},
};

}  // namespace

// --- the editor --------------------------------------------------------------

TShow::TShow(QWidget* parent) : QPlainTextEdit(parent)
{
    setObjectName(QStringLiteral("TShow"));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFont(WithSourceTextFallbacks(font()));
}

void TShow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        const QFont withFallbacks = WithSourceTextFallbacks(font());
        // Comparing the families ends the round trip: once the fallbacks are in, the next
        // FontChange finds nothing to add and goes on to the base class.
        if (withFallbacks.families() != font().families()) {
            setFont(withFallbacks);  // comes back here with the faces in place
            return;
        }
    }
    QPlainTextEdit::changeEvent(event);
}

bool TShow::FindNext(const QString& text, bool down)
{
    if (text.isEmpty())
        return false;
    QTextCursor from = textCursor();
    // Starting past the selection keeps the current match from being found again: downwards from
    // its end, upwards from its start.
    from.setPosition(down ? from.selectionEnd() : from.selectionStart());
    const QTextCursor found = document()->find(text, from, down ? QTextDocument::FindFlags() : QTextDocument::FindBackward);
    if (found.isNull())
        return false;
    setTextCursor(found);
    ensureCursorVisible();
    return true;
}

bool TShow::ReplaceOne(const QString& text, const QString& with, bool down)
{
    // The selection is a match under the find's own rule: case is ignored.
    QTextCursor cursor = textCursor();
    // When the selection is no match, FindNext selects the next one instead. If there is none,
    // nothing is replaced and the closing FindNext returns false.
    if (cursor.selectedText().compare(text, Qt::CaseInsensitive) == 0 || FindNext(text, down)) {
        cursor = textCursor();
        cursor.insertText(with);
        setTextCursor(cursor);
    }
    return FindNext(text, down);
}

int TShow::ReplaceAll(const QString& text, const QString& with, bool down)
{
    if (text.isEmpty())
        return 0;
    QTextCursor cursor = textCursor();
    // The search starts at the document's start going down, or at its end going up, wherever the
    // caret stood.
    cursor.movePosition(down ? QTextCursor::Start : QTextCursor::End);
    setTextCursor(cursor);
    int count = 0;
    cursor.beginEditBlock();
    for (QTextCursor found = document()->find(text, cursor, down ? QTextDocument::FindFlags() : QTextDocument::FindBackward);
         !found.isNull();
         found = document()->find(text, found, down ? QTextDocument::FindFlags() : QTextDocument::FindBackward)) {
        // Each replacement joins the edit block opened on cursor, so a single undo takes back
        // every replacement made here.
        found.joinPreviousEditBlock();
        found.insertText(with);
        found.endEditBlock();
        if (!down)
            found.setPosition(found.position() - int(with.size()));
        ++count;
    }
    cursor.endEditBlock();
    return count;
}

void TShow::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    // Cut and copy are offered only when there is something selected.
    if (textCursor().hasSelection()) {
        menu.addAction(QStringLiteral("剪切"), this, &QPlainTextEdit::cut);
        menu.addAction(QStringLiteral("複製"), this, &QPlainTextEdit::copy);
    }
    QAction* paste = menu.addAction(QStringLiteral("粘貼"), this, &QPlainTextEdit::paste);
    // canPaste goes through the canInsertFromMimeData override, so Paste is greyed out whenever
    // the clipboard holds no text.
    paste->setEnabled(canPaste());
    menu.addAction(QStringLiteral("查找"), this, [this] { emit FindRequested(false); });
    menu.addAction(QStringLiteral("替換"), this, [this] { emit FindRequested(true); });
    menu.exec(event->globalPos());
}

bool TShow::canInsertFromMimeData(const QMimeData* source) const
{
    return source && source->hasText() && QPlainTextEdit::canInsertFromMimeData(source);
}

void TShow::insertFromMimeData(const QMimeData* source)
{
    if (!canInsertFromMimeData(source))
        return;
    QTextCursor cursor = textCursor();
    InsertEditorText(cursor, ToEditorTextFromOutside(source->text()));
    setTextCursor(cursor);
    ensureCursorVisible();
}

QMimeData* TShow::createMimeDataFromSelection() const
{
    // The source text, a line separator of the text's own included.
    const QTextCursor cursor = textCursor();
    auto* data = new QMimeData;
    // Copies carry the source text with LF between lines, while ApplyEdits writes CR LF back into
    // the pane's text.
    data->setText(SourceText(*document(), cursor.selectionStart(), cursor.selectionEnd(), u"\n"));
    return data;
}

void TShow::mouseDoubleClickEvent(QMouseEvent* event)
{
    QPlainTextEdit::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton) {
        // The time and place of the double-click are what mousePressEvent checks to tell a
        // triple-click.
        sinceDoubleClick_.start();
        doubleClickAt_ = event->position();
    }
}

void TShow::mousePressEvent(QMouseEvent* event)
{
    // A press soon after a double-click, where it was, is a triple-click,
    // as Qt tells one. Qt would select the whole block and scroll to its
    // end: the press is not handed on.
    lineAnchor_.reset();
    // A triple-click needs the left button, a press within the platform's double-click interval,
    // and a distance (Manhattan length) under its drag distance.
    const bool triple = event->button() == Qt::LeftButton && sinceDoubleClick_.isValid() &&
                        sinceDoubleClick_.elapsed() < QApplication::doubleClickInterval() &&
                        (event->position() - doubleClickAt_).manhattanLength() < QApplication::startDragDistance();
    if (!triple) {
        QPlainTextEdit::mousePressEvent(event);
        return;
    }
    const int position = cursorForPosition(event->position().toPoint()).position();
    // The anchor keeps the clicked line for mouseMoveEvent. The event is accepted without reaching
    // Qt, so Qt neither selects the block nor scrolls.
    lineAnchor_ = SourceLineAt(*document(), position);
    SelectSourceLines(*this, *lineAnchor_, position);
    event->accept();
}

void TShow::mouseMoveEvent(QMouseEvent* event)
{
    if (!lineAnchor_) {
        QPlainTextEdit::mouseMoveEvent(event);
        return;
    }
    // Moves without the left button held leave the line selection as it is.
    if (event->buttons() & Qt::LeftButton)
        SelectSourceLines(*this, *lineAnchor_, cursorForPosition(event->position().toPoint()).position());
}

void TShow::mouseReleaseEvent(QMouseEvent* event)
{
    // Releases of other buttons, and any release outside a line drag, go to Qt as usual.
    if (!lineAnchor_ || event->button() != Qt::LeftButton) {
        QPlainTextEdit::mouseReleaseEvent(event);
        return;
    }
    // Ending the drag here hands the following moves back to Qt.
    lineAnchor_.reset();
    // The lines become the X selection, as any selection by mouse does.
    QClipboard& clipboard = *QGuiApplication::clipboard();
    if (clipboard.supportsSelection() && textCursor().hasSelection())
        clipboard.setMimeData(createMimeDataFromSelection(), QClipboard::Selection);
}

void TShow::keyPressEvent(QKeyEvent* event)
{
    // Keys taken by RunSourceLineKey never reach Qt, whose handling would act on the whole block.
    if (RunSourceLineKey(*this, *event))
        return;
    if (!event->text().isEmpty())
        TypeWithPlainFormat();
    QPlainTextEdit::keyPressEvent(event);
}

void TShow::inputMethodEvent(QInputMethodEvent* event)
{
    if (!event->commitString().isEmpty())
        TypeWithPlainFormat();
    QPlainTextEdit::inputMethodEvent(event);
}

void TShow::TypeWithPlainFormat()
{
    QTextCursor cursor = textCursor();
    if (isReadOnly() || !IsStandInFormat(cursor.charFormat()))
        return;
    // A selection would take the format itself: it goes first.
    cursor.removeSelectedText();
    // With no selection left, setCharFormat sets the format the next typed text takes, so that
    // text comes out plain; setTextCursor then makes this cursor the editor's.
    cursor.setCharFormat(QTextCharFormat());
    setTextCursor(cursor);
}

// --- the pane ----------------------------------------------------------------

TTextView::TTextView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TTextView"));
    edit_ = new TShow(this);
    BuildToolBar();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 0, 1, 1);
    layout->setSpacing(0);
    layout->addWidget(toolBar_);
    layout->addWidget(edit_);
    // Puts the editor into the wrap mode wordWrap_ starts with.
    SetWordWrap(wordWrap_);
    connect(edit_, &TShow::FindRequested, this, &TTextView::ShowFindDialog);
    // Undo and Redo follow the editor's history each time it becomes available or not.
    connect(edit_, &QPlainTextEdit::undoAvailable, this, &TTextView::UpdateActions);
    connect(edit_, &QPlainTextEdit::redoAvailable, this, &TTextView::UpdateActions);
    UpdateActions();
}

void TTextView::BuildToolBar()
{
    toolBar_ = new QToolBar(this);
    toolBar_->setMovable(false);
    toolBar_->setFloatable(false);
    for (const ToolButton& b : kToolButtons) {
        QAction* action = toolBar_->addAction(QString::fromUtf16(b.text));
        action->setData(int(b.command));
        action->setToolTip(QString::fromUtf16(b.tip));
        action->setCheckable(b.checkable);
        connect(action, &QAction::triggered, this, [this, command = b.command] { RunCommand(command); });
    }
}

QAction* TTextView::Action(int command) const
{
    // Linear search on the command stored in each action's data; nullptr when no button carries
    // the command.
    for (QAction* action : toolBar_->actions())
        if (action->data().toInt() == command)
            return action;
    return nullptr;
}

bool TTextView::IsCommandEnabled(int command) const
{
    switch (command) {
    case Undo:
        return edit_->document()->isUndoAvailable();
    case Redo:
        return edit_->document()->isRedoAvailable();
    case PreviousPage:
        return g_CurrentPage > 0;
    case NextPage:
        // Page steps stay within 0..GetShownPageCount() - 1: with 5 shown pages, NextPage is off
        // on page 4.
        return g_CurrentPage + 1 < GetShownPageCount();
    default:
        return true;
    }
}

void TTextView::UpdateActions()
{
    for (QAction* action : toolBar_->actions()) {
        const int command = action->data().toInt();
        action->setEnabled(IsCommandEnabled(command));
        if (command == ShowAllToggle)
            action->setChecked(showAll_);
        else if (command == WordWrap)
            action->setChecked(wordWrap_);
    }
}

void TTextView::RunCommand(int command)
{
    // A disabled command does nothing, even when it is called directly rather than from its
    // button.
    if (!IsCommandEnabled(command))
        return;
    switch (command) {
    case ShowAllToggle:
        // The edits go into the range shown so far before the switch changes what shown_ will
        // name.
        ApplyEdits();
        showAll_ = !showAll_;
        ShowText();
        break;
    case Save:
        SaveText();
        break;
    case Undo:
        edit_->undo();
        break;
    case Redo:
        edit_->redo();
        break;
    case Typeset:
        // Retypesetting reads g_TextLines, so the editor's changes have to be in it first. With no
        // page table yet, the page goes back to 0.
        ApplyEdits();
        if (text_.PageEnds().empty())
            g_CurrentPage = 0;
        g_VolumeShown = true;
        if (host_.retypeset)
            host_.retypeset();
        break;
    case PreviousPage:
        StepPage(-1);
        break;
    case NextPage:
        StepPage(+1);
        break;
    case WordWrap:
        SetWordWrap(!wordWrap_);
        break;
    case Font:
        ChooseFont();
        break;
    case MarkTool:
        ShowMarkTool();
        break;
    default:
        break;
    }
    // Every command, whatever it did, leaves the buttons' states refreshed.
    UpdateActions();
}

void TTextView::ClearText()
{
    edit_->clear();
    edit_->document()->setModified(false);
    text_.Clear();
    // The empty text's whole range has end -1, which TextOf reads as empty.
    shown_ = text_.WholeRange();
    textChanged_ = false;
    showAll_ = true;
    UpdateActions();
}

namespace {

// What the editor's document is filled with at a time while a text is made
// ready: a stretch ends at a line's end.
constexpr qsizetype kStretchUnits = 1 << 20;

}  // namespace

bool TTextView::PrepareText(const TextLines& lines,
                            const std::function<bool(int32_t done, int32_t total)>& step)
{
    prepared_.reset();
    // The first step maps the pages; then a step for each stretch of lines
    // put into the editor's document.
    const int32_t total = int32_t(lines.Joined().size() / kStretchUnits + 2);
    if (!step(0, total))
        return false;
    auto prepared = std::make_unique<PreparedText>();
    prepared->text.Load(lines);
    // As the editor's own document is set up: its layout, font and options.
    prepared->document = std::make_unique<QTextDocument>();
    QTextDocument& document = *prepared->document;
    const QTextDocument& own = *edit_->document();
    document.setDocumentLayout(new QPlainTextDocumentLayout(&document));
    document.setDefaultFont(own.defaultFont());
    document.setDefaultTextOption(own.defaultTextOption());
    document.setDocumentMargin(own.documentMargin());
    // Filling with undo off keeps the loading itself out of the history; undo is turned back on
    // once the document is full.
    document.setUndoRedoEnabled(false);
    // The editor's text is made a stretch of lines at a time, straight from
    // the lines: no second copy of the whole text.
    QTextCursor cursor(&document);
    EditorLineWriter writer;
    int32_t done = 1;
    QString stretch;
    for (size_t line = 0; line < lines.size(); ++done) {
        // Stopping here drops the half-made text with its local owner, and prepared_ stays empty.
        if (!step(done, total))
            return false;
        stretch.clear();
        while (line < lines.size() && stretch.size() < kStretchUnits)
            writer.Append(stretch, lines[line++]);
        const int base = cursor.position();
        cursor.insertText(stretch);
        MarkStandIns(document, base, writer.TakeStandIns());
    }
    if (!step(done, total))
        return false;
    document.setUndoRedoEnabled(true);
    // Not modified, so ApplyEdits sees no edit until the user makes one.
    document.setModified(false);
    prepared_ = std::move(prepared);
    return true;
}

void TTextView::AdoptDocument(std::unique_ptr<QTextDocument> document)
{
    // The editor's first document goes with the editor's control as it is
    // replaced; one adopted before is ours to delete.
    QTextDocument* previous = edit_->document();
    const bool ours = previous->parent() == edit_;
    document->setParent(edit_);
    edit_->setDocument(document.release());
    if (ours)
        delete previous;
}

void TTextView::LoadText()
{
    std::unique_ptr<PreparedText> prepared = std::move(prepared_);
    // The prepared text is used only for the whole-text view and only when its size matches
    // g_TextLines. It is moved out first, so it is used at most once and dropped if it does not
    // fit.
    if (prepared && showAll_ && prepared->text.FullText().size() == g_TextLines.Joined().size() && !g_TextLines.empty()) {
        text_ = std::move(prepared->text);
        shown_ = text_.WholeRange();
        AdoptDocument(std::move(prepared->document));
        StandAtShownPage();
        edit_->horizontalScrollBar()->setValue(0);
        edit_->document()->setModified(false);
        UpdateActions();
        return;
    }
    if (g_TextLines.empty()) {
        // With no lines, only the pane's text is emptied, and the editor is left alone.
        text_.Load(g_TextLines);
        return;
    }
    // The old text's document goes before the new text's pages are mapped
    // and its document is made: a long text's two are not held at once.
    edit_->clear();
    edit_->document()->setModified(false);
    text_.Load(g_TextLines);
    ShowText();
}

void TTextView::ShowText()
{
    ApplyEdits();
    if (showAll_) {
        shown_ = text_.WholeRange();
    } else {
        const TextPages pages = ShownPageToTextPages(g_CurrentPage);
        // A shown page beyond the page table gives an empty range, and the editor then shows
        // nothing.
        shown_ = text_.PagesRange(pages.first, pages.second);
    }
    // A new text: the undo history starts again, its stand-ins marked.
    const EditorText editorText = ToEditorText(text_.TextOf(shown_));
    edit_->setPlainText(editorText.text);
    QTextDocument& document = *edit_->document();
    // Marking with undo off keeps the marks out of the history, so the first undo cannot strip
    // them.
    document.setUndoRedoEnabled(false);
    MarkStandIns(document, 0, editorText.standIns);
    document.setUndoRedoEnabled(true);
    StandAtShownPage();
    // Lines are long and not wrapped: show their heads, not their tails.
    edit_->horizontalScrollBar()->setValue(0);
    // Cleared so that ApplyEdits finds no edit until the user makes one.
    edit_->document()->setModified(false);
    UpdateActions();
}

void TTextView::StandAtShownPage()
{
    // The whole text opens at the shown page's first line (a page's own
    // text at its start), not at the end of the text.
    qsizetype position = 0;
    // Only the whole-text view on a page past the first moves the caret; the page's start is
    // turned into an editor position.
    if (showAll_ && g_CurrentPage > 0) {
        const TextPages pages = ShownPageToTextPages(g_CurrentPage);
        const TextPaneText::Range range = text_.PagesRange(pages.first, pages.second);
        if (range.start <= range.end)
            position = EditorPosition(text_.FullText(), range.start);
    }
    QTextCursor cursor(edit_->document());
    // The position is capped at the document's last position.
    cursor.setPosition(int(std::min<qsizetype>(position, edit_->document()->characterCount() - 1)));
    edit_->setTextCursor(cursor);
    QScrollBar& down = *edit_->verticalScrollBar();
    // From the foot, the caret's line comes into view at the top.
    down.setValue(position == 0 ? 0 : down.maximum());
    edit_->ensureCursorVisible();
}

void TTextView::ApplyEdits()
{
    if (!edit_->document()->isModified())
        return;
    const QString now = EditorSourceText(*edit_->document());
    // An editor whose text still equals its range only has its modified flag cleared.
    if (!text_.Holds(shown_, now)) {
        // The lines share the pane's text: let go of them first, and the
        // text changes in place instead of in a copy of the whole.
        g_TextLines.clear();
        text_.Replace(shown_, now);
        // The shown range takes the new text's length (start 100 with 50 new units gives end 149).
        // It keeps its last page, so the next Replace shifts the same page ends.
        shown_.end = shown_.start + int32_t(now.size()) - 1;
        g_TextLines = text_.Lines();
        textChanged_ = true;
    }
    edit_->document()->setModified(false);
}

bool TTextView::SaveText()
{
    ApplyEdits();
    // With no save-path callback, the path is empty and the save counts as cancelled.
    const QString path = host_.chooseSavePath ? host_.chooseSavePath() : QString();
    // AskSaveOverReplacedBytes returning false also cancels the save.
    if (path.isEmpty() || !AskSaveOverReplacedBytes(path))
        return false;
    TTextFile file;
    bool written = file.OpenWrite(path);
    if (written) {
        for (const QStringView line : g_TextLines)
            file.WriteLine(line);
        // A failed close counts as a failed write.
        written = file.Close();
    }
    if (!written) {
        TellUser(QStringLiteral("寫預處理文件失敗！"));
        return false;
    }
    // Only after a successful write do the project name and folder come from the path and the
    // flags get set.
    ForgetReplacedBytes(path);
    textChanged_ = false;
    g_ProjectName = StripExtension(path);
    g_ProjectFolder = GetFolderPart(path);
    g_ProjectDirty = true;
    g_VolumeShown = true;
    return true;
}

void TTextView::StepPage(int32_t step)
{
    const int32_t next = g_CurrentPage + step;
    // A step past either end leaves the page as it is, but the host is still asked to show it.
    if (next >= 0 && next < GetShownPageCount())
        g_CurrentPage = next;
    if (host_.goToShownPage)
        host_.goToShownPage(g_CurrentPage);
}

void TTextView::SetWordWrap(bool wrap)
{
    wordWrap_ = wrap;
    edit_->setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void TTextView::ChooseFont()
{
    QFont font = edit_->font();
    // A cancelled font dialog leaves the font unchanged; a chosen font still passes through
    // changeEvent, which adds the fallbacks.
    if (host_.chooseFont && host_.chooseFont(font))
        edit_->setFont(font);
}

void TTextView::ShowMarkTool()
{
    // Only one mark tool is open at a time. The QPointer turns null when the tool is deleted on
    // close, so it can be opened again.
    if (markTool_)
        return;
    markTool_ = new CDlgMarkTool(this);
    markTool_->setAttribute(Qt::WA_DeleteOnClose);
    // Each command from the tool inserts its tag at the editor's cursor.
    connect(markTool_, &CDlgMarkTool::MarkToolCommand, this, [this](int id) { InsertMarkTag(*edit_, id); });
    markTool_->show();
}

void TTextView::ShowFindDialog(bool replace)
{
    // A new find dialog is made on each request and deleted when it closes.
    auto* dialog = new TextFindDialog(*edit_, replace, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
}
