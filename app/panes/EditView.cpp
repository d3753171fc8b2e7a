/*
 * Shows the lines of the shown page of the open book in a one-column grid, one line per row below
 * a header row, and writes each edit back into its page record. LoadPage fills the rows through
 * ShownPageRows, RowToPageLine and RowText; typing, ending an edit, grid changes and pastes all
 * funnel into WriteBack, which stores the text, re-reads it and marks the volume dirty. writing_
 * and reloadPending_ defer a reload requested during a write until after it, queued. DrawCell
 * records the row being drawn so DrawCellText can highlight that line's find hits, and
 * MarkTooLongLines colours lines LinesPastTheFrame reports.
 */
#include "app/panes/EditView.h"

#include <algorithm>
#include <vector>

#include <QContextMenuEvent>
#include <QMimeData>
#include <QPainter>
#include <QVBoxLayout>

#include "app/AppGlobals.h"
#include "app/FrameServices.h"
#include "app/commands/CommandIds.h"
#include "app/commands/ContextMenus.h"
#include "app/panes/EditViewToolBar.h"
#include "foundation/text/StringUtils.h"
#include "grid/DrawTextFormat.h"
#include "grid/InPlaceEdit.h"
#include "render/RenderGlobals.h"
#include "render/pipeline/LinesPastTheFrame.h"
#include "typeset/TypesetGlobals.h"
#include "typeset/pages/PageRecord.h"

namespace {

// Rows are sized to one line of text, so a line is never broken into a
// second line the row would cut; a long one runs out at the right (the title
// tip shows it whole).
constexpr uint32_t kRowFormat = DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
constexpr ColorRef kHitText = Rgb(255, 255, 255);
// A line that no longer fits its column: dark red on pale red.
constexpr ColorRef kTooLongText = Rgb(160, 0, 0);
constexpr ColorRef kTooLongBack = Rgb(255, 205, 205);
constexpr ColorRef kHitBack = Rgb(0, 0, 255);

DcFont ToDcFont(const TFontAndColor& font)
{
    const bool bold = font.style == FontType::BOLD || font.style == FontType::BOLD_ITALICS;
    const bool italic = font.style == FontType::ITALICS || font.style == FontType::BOLD_ITALICS;
    // Point size to pixels at 96 per inch, stored negative: 12 points give -MulDiv(12, 96, 72) =
    // -16.
    return {.height = -MulDiv(font.size, 96, 72), .width = 0, .weight = bold ? 700 : kFontWeightNormal,
            .italic = italic, .face = font.face};
}

// A line's text cut into pieces at its hit characters: runs of plain text,
// and each hit character alone.
struct Piece {
    QStringView text;
    bool hit;
};

std::vector<Piece> CutAtHits(QStringView text, const std::vector<int32_t>& hits)
{
    std::vector<Piece> pieces;
    int32_t column = 0;
    qsizetype start = 0;
    // Columns are counted in code points rather than UTF-16 units, so a surrogate pair is one
    // column. For "abcd" with hits {1} the pieces are "a", "b" as a hit, then "cd".
    for (qsizetype i = 0; i < text.size(); ++column) {
        const qsizetype next = NextCodePointIndex(text, i);
        if (std::find(hits.begin(), hits.end(), column) != hits.end()) {
            if (i > start)
                pieces.push_back({text.mid(start, i - start), false});
            pieces.push_back({text.mid(i, next - i), true});
            start = next;
        }
        i = next;
    }
    if (start < text.size())
        pieces.push_back({text.mid(start), false});
    return pieces;
}

}  // namespace

// --- the grid ------------------------------------------------------------------

TEditList::TEditList(QWidget* parent) : CGridCtrl(parent)
{
    setObjectName(QStringLiteral("TEditList"));
    SetEditable(true);
    SetListMode(true);
    SetHeaderSort(false);
    Empty();
}

TEditList::~TEditList()
{
    // An editor that goes with the grid ends no edit: the drawing must not
    // stay stopped.
    if (InPlaceEditor())
        g_CellEditing = false;
}

void TEditList::LoadPage()
{
    // A reload asked for while a cell is written back (for example by the navigation WriteBack
    // triggers) is only noted; WriteBack queues it once done.
    if (writing_) {
        reloadPending_ = true;
        return;
    }
    // An open edit belongs to the rows shown now: it is written back first.
    if (CInPlaceEdit* editor = InPlaceEditor())
        editor->EndEdit();
    if (!g_CurrentBook || !g_CurrentPages) {
        Empty();
        return;
    }
    Fill();
}

void TEditList::Shape(int rows)
{
    DeleteAllItems();
    // One extra row for the fixed header at row 0, so grid row r holds the page line for rows_ row
    // r.
    SetRowCount(rows + 1);
    SetColumnCount(1);
    SetFixedRowCount(1);
    SetFixedColumnCount(0);
    SetRowResize(true);
}

void TEditList::Empty()
{
    rows_ = {};
    Shape(0);
    ExpandColumnsToFit();
}

void TEditList::Fill()
{
    const std::optional<EditPaneRows> rows = ShownPageRows(*g_CurrentPages, g_CurrentPage);
    // When the page's rows cannot be counted the previous rows and grid stay as they were.
    if (!rows)
        return;
    rows_ = *rows;
    Shape(rows_.RowCount());
    for (int row = 1; row < GetRowCount(); ++row) {
        const EditRowTarget target = RowToPageLine(rows_, row);
        TGridItem item = InitGridItem();
        item.row = row;
        item.mask = kItemText | kItemFormat;
        item.text = RowText(*g_CurrentPages, target);
        item.format = kRowFormat;
        SetItem(item);
    }
    MarkTooLongLines();
    for (int row = 0; row < GetRowCount(); ++row)
        AutoSizeRow(row);
    ExpandColumnsToFit();
    viewport()->update();
}

void TEditList::MarkTooLongLines()
{
    const std::vector<std::pair<const TPageRec*, int32_t>> tooLong = LinesPastTheFrame(g_CurrentPage);
    for (int row = 1; row < GetRowCount(); ++row) {
        const EditRowTarget target = RowToPageLine(rows_, row);
        const std::pair<const TPageRec*, int32_t> line{g_CurrentPages->pages.GetAtOrNull(target.page), target.line};
        // A line is matched by its page record pointer and line number against the list of lines
        // past the frame.
        const bool marked = std::find(tooLong.begin(), tooLong.end(), line) != tooLong.end();
        TGridItem item = InitGridItem();
        item.row = row;
        item.mask = kItemBackground | kItemTextColour;
        // Unmarked rows are set back to the default colours, so a line that now fits loses its
        // red.
        item.background = marked ? kTooLongBack : kGridDefaultColour;
        item.textColour = marked ? kTooLongText : kGridDefaultColour;
        SetItem(item);
    }
}

bool TEditList::OnEditCell(int row, int col, uint32_t startChar)
{
    const bool opened = CGridCtrl::OnEditCell(row, col, startChar);
    // The flag is set only when the grid really opened an editor.
    if (opened)
        g_CellEditing = true;
    return opened;
}

void TEditList::OnEndEditCell(int row, int, const QString& text)
{
    // Cleared before the write-back so the drawing that WriteBack triggers is not held back.
    g_CellEditing = false;
    WriteBack(row, text);
}

void TEditList::OnCellTextChangedByGrid(int row, int, const QString& text) { WriteBack(row, text); }

bool TEditList::PasteTextToGrid(CCellID cell, const QMimeData* data)
{
    if (!IsValid(cell) || !IsCellEditable(cell.row, cell.col) || !data || !data->hasText())
        return false;
    const std::vector<QString> texts = PastedRowTexts(data->text());
    for (size_t i = 0; i < texts.size(); ++i) {
        const int row = cell.row + int(i);
        // Pasted lines run down from the target row one per row; those beyond the last row are
        // lost.
        if (row >= GetRowCount())
            break;  // beyond the grid: dropped
        SetItemText(row, 0, texts[i]);
        // A written cell leaves the selection, so a move-drop onto its own
        // source keeps what it received.
        SetItemState(row, 0, GetItemState(row, 0) & ~kCellSelected);
        WriteBack(row, texts[i]);
    }
    viewport()->update();
    return true;
}

void TEditList::WriteBack(int row, const QString& text)
{
    if (!g_CurrentPages)
        return;
    // Set for the whole write so any LoadPage reached from the callbacks below only sets
    // reloadPending_ instead of rebuilding the rows being written.
    writing_ = true;
    const EditRowTarget target = RowToPageLine(rows_, row);
    const EditWriteBack result = WriteRowText(*g_CurrentPages, target, text);
    if (target.page >= 0)
        SetItemText(row, 0, RowText(*g_CurrentPages, target));
    if (result.changed) {
        g_VolumeDirty = true;
        // The index dirty flag is only ever raised here, never cleared by a write that does not
        // touch the index.
        g_IndexDirty = g_IndexDirty || result.indexDirty;
        if (result.refreshTree)
            Frame().RefreshPageTree();
        if (goToCurrentPage_)
            goToCurrentPage_();
        MarkTooLongLines();
        viewport()->update();
    }
    writing_ = false;
    if (reloadPending_) {
        // Later: the grid may still be ending the edit on this row.
        reloadPending_ = false;
        // Queued rather than called, since the grid may still be in the middle of ending the edit
        // on this row.
        QMetaObject::invokeMethod(this, &TEditList::LoadPage, Qt::QueuedConnection);
    }
}

bool TEditList::DrawCell(GridDc& dc, int row, int col, WinRect rect, bool eraseBk)
{
    // The grid gives DrawCellText no row, so DrawCell stores it for that call.
    drawRow_ = row;
    drawCol_ = col;
    return CGridCtrl::DrawCell(dc, row, col, rect, eraseBk);
}

void TEditList::DrawCellText(GridDc& dc, const QString& text, WinRect& rect, uint32_t format)
{
    // The header row has no page line and so never gets highlights.
    const std::vector<int32_t> hits =
        g_CurrentPages && drawRow_ >= GetFixedRowCount()
            ? GridHitColumns(*g_CurrentPages, RowToPageLine(rows_, drawRow_))
            : std::vector<int32_t>();
    if (hits.empty()) {
        CGridCtrl::DrawCellText(dc, text, rect, format);
        return;
    }
    int32_t x = rect.left;
    for (const Piece& piece : CutAtHits(text, hits)) {
        WinRect place{x, rect.top, rect.right, rect.bottom};
        WinRect measured = place;
        // Each piece is measured from where the previous one ended, and the next starts at its
        // measured right edge, so pieces sit side by side.
        dc.DrawText(piece.text, measured, format | DT_CALCRECT);
        if (piece.hit) {
            // The box spans the row, wherever the format puts the text in it.
            dc.FillRect({measured.left, rect.top, measured.right, rect.bottom}, kHitBack);
            // The old text colour is returned and put back so later pieces and cells draw in the
            // normal colour.
            const ColorRef normal = dc.SetTextColor(kHitText);
            dc.DrawText(piece.text, place, format);
            dc.SetTextColor(normal);
        } else {
            dc.DrawText(piece.text, place, format);
        }
        x = measured.right;
    }
}

void TEditList::resizeEvent(QResizeEvent* event)
{
    CGridCtrl::resizeEvent(event);
    // The single column is widened again to the new width.
    ExpandColumnsToFit();
}

// --- the pane ------------------------------------------------------------------

TEditView::TEditView(QWidget* parent)
    : QWidget(parent), toolbar_(new TEditToolBar(this)), list_(new TEditList(this))
{
    LoadEditPaneImages(images_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolbar_);
    auto* inset = new QVBoxLayout;
    inset->setContentsMargins(1, 1, 1, 1);
    // The one-pixel inset leaves room for the frame paintEvent draws around the grid.
    inset->addWidget(list_);
    layout->addLayout(inset);
    setFocusProxy(list_);
    ApplyFont();
}

void TEditView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Dark));
    // The rectangle is grown by one pixel to the left and top so the frame falls in the inset
    // margin, not on the grid.
    painter.drawRect(list_->geometry().adjusted(-1, -1, 0, 0));
}

void TEditView::contextMenuEvent(QContextMenuEvent* event)
{
    // Right clicks outside the grid get the default handling; the menu's tick callback marks the
    // current sort choice.
    if (!list_->geometry().contains(event->pos())) {
        QWidget::contextMenuEvent(event);
        return;
    }
    ContextMenus().ShowPopupMenu(
        ContextMenus().MenuIdOf(QStringLiteral("編輯")), event->globalPos(), this, [this](int id) { OnSort(id); },
        [this](int id) { return id == sortChoice_; });
}

void TEditView::OnSort(int id)
{
    // Ids outside the sort range are ignored, and the button image index is the offset from
    // Cmd::SortFirst.
    if (id < Cmd::SortFirst || id > Cmd::SortLast)
        return;
    sortChoice_ = id;
    const QList<QAction*> actions = toolbar_->actions();
    if (actions.isEmpty())
        return;
    if (auto* button = qobject_cast<TEditViewMenuButton*>(toolbar_->widgetForAction(actions.first())))
        button->SetImage(id - Cmd::SortFirst);
}

void TEditView::ApplyFont()
{
    list_->SetGridFont(ToDcFont(font_));
    list_->ExpandColumnsToFit();
}

void TEditView::OnEditFont()
{
    // A cancelled dialog leaves font and rows unchanged; a new font changes line heights, so every
    // row is resized.
    if (!EditFontColor(font_))
        return;
    ApplyFont();
    for (int row = 0; row < list_->GetRowCount(); ++row)
        list_->AutoSizeRow(row);
    list_->ExpandColumnsToFit();
}
