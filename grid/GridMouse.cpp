// The mouse: selecting, sizing rows and columns at their dividers, starting
// an edit or a drag, the auto-scroll timer while selecting past an edge, and
// the title tip offered while the mouse rests.
#include <algorithm>

#include <QFocusEvent>
#include <QMouseEvent>
#include <QTimerEvent>

#include "grid/GridCtrl.h"
#include "grid/TitleTip.h"

// Worked example with a capture range of 3, a column starting at x 100, 50 wide: x 102 returns the
// column before it (its far edge), x 148 returns this column, x 120 returns -1.
int CGridCtrl::DividerAt(QPoint point, bool column) const
{
    // The column (row) whose far edge is under the pointer in the fixed
    // rows (columns); near a cell's start, the one before it.
    if (column ? point.y() >= GetFixedRowHeight() : point.x() >= GetFixedColumnWidth())
        return -1;
    const CCellID cell = GetCellFromPt(point);
    QPoint start;
    if (!GetCellOrigin(cell.row, cell.col, &start))
        return -1;
    const int pos = column ? point.x() : point.y();
    const int begin = column ? start.x() : start.y();
    const int index = column ? cell.col : cell.row;
    const int size = column ? GetColumnWidth(index) : GetRowHeight(index);
    // index 0 has no column (row) before it, so a press near the very first start edge is not a
    // divider.
    if (pos - begin <= resizeCaptureRange_ && index != 0)
        return index - 1;
    if (begin + size - pos <= resizeCaptureRange_)
        return index;
    return -1;
}

// Columns are tested first, so in the fixed corner where both could match the column divider wins;
// the cursor is reset only when a mode was set, not on every move.
void CGridCtrl::HoverDividers(QPoint point)
{
    if (allowColResize_ && DividerAt(point, true) >= 0) {
        mouseMode_ = kMouseOverColumnDivider;
        viewport()->setCursor(Qt::SizeHorCursor);
    } else if (allowRowResize_ && DividerAt(point, false) >= 0) {
        mouseMode_ = kMouseOverRowDivider;
        viewport()->setCursor(Qt::SizeVerCursor);
    } else if (mouseMode_ != kMouseNothing) {
        mouseMode_ = kMouseNothing;
        viewport()->setCursor(Qt::ArrowCursor);
    }
}

// Needs mouseMode_ still set to a divider mode by the hover that came before the press; the
// divider is looked up again from the press point.
void CGridCtrl::StartResize(QPoint point)
{
    const bool column = mouseMode_ == kMouseOverColumnDivider;
    sizingIndex_ = DividerAt(point, column);
    mouseMode_ = column ? kMouseSizingColumn : kMouseSizingRow;
    // Any resizeBar_ of 0 or more makes paintEvent draw the inverted bar.
    resizeBar_ = column ? point.x() : point.y();
    viewport()->update();
}

// The new size runs from the sized column's (row's) origin to the release point; for example,
// origin x 100 and release at x 160 give width 60.
void CGridCtrl::EndResize(QPoint point)
{
    const bool column = mouseMode_ == kMouseSizingColumn;
    resizeBar_ = -1;
    QPoint start;
    const bool found = column ? GetCellOrigin(0, sizingIndex_, &start) : GetCellOrigin(sizingIndex_, 0, &start);
    // A release at the press point means no drag, so sizes stay as they were.
    if (found && point != leftClickDownPoint_) {
        const int size = column ? point.x() - start.x() : point.y() - start.y();
        // A release before the column's (row's) start would give a negative size and is ignored.
        if (size >= 0)
            column ? SetColumnWidth(sizingIndex_, size) : SetRowHeight(sizingIndex_, size);
        ResetScrollBars();
    }
    viewport()->update();
}

void CGridCtrl::mousePressEvent(QMouseEvent* event)
{
    // Any button press hides the title tip.
    titleTip_->Hide();
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint point = event->position().toPoint();
    leftClickDownPoint_ = point;
    leftClickDownCell_ = GetCellFromPt(point);
    if (!IsValid(leftClickDownCell_))
        return;
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    // Shift extends from the focus cell; otherwise the selection starts at the pressed cell.
    selectionStartCell_ = (modifiers & Qt::ShiftModifier) ? focusCell_ : leftClickDownCell_;
    // Read before TakeFocus, so a drag needs the grid focused before this press.
    const bool hadFocus = hasFocus();
    TakeFocus();

    // Pressing the focus cell again only prepares an edit; the release starts it.
    if (leftClickDownCell_ == focusCell_) {
        mouseMode_ = kMousePrepareEdit;
        return;
    }
    SetFocusCell({});
    // Fixed cells are clamped to the first non-fixed row and column: with 1 fixed row, a press on
    // header (0,3) focuses (1,3).
    SetFocusCell({std::max(leftClickDownCell_.row, fixedRows_), std::max(leftClickDownCell_.col, fixedCols_)});

    // A drag starts only from a cell already selected in a grid that already had focus.
    if (dragAndDrop_ && hadFocus && IsCellSelected(leftClickDownCell_.row, leftClickDownCell_.col)) {
        mouseMode_ = kMousePrepareDrag;
        return;
    }
    // Release or OnCaptureChanged clears this and stops the timer.
    capturing_ = true;
    if (mouseMode_ == kMouseOverColumnDivider || mouseMode_ == kMouseOverRowDivider) {
        StartResize(point);
    } else {
        previousSelectedCells_.clear();
        // With Ctrl a copy of the current selection is kept; without it the copy is empty.
        if (modifiers & Qt::ControlModifier)
            previousSelectedCells_ = selectedCells_;
        if (leftClickDownCell_.row < fixedRows_) {
            OnFixedRowClick(leftClickDownCell_);
        } else if (leftClickDownCell_.col < fixedCols_) {
            OnFixedColumnClick(leftClickDownCell_);
        } else {
            // List mode selects whole rows.
            mouseMode_ = listMode_ ? kMouseSelectRows : kMouseSelectCells;
            OnSelecting(leftClickDownCell_);
        }
        // The timer runs for fixed clicks and cell selection, not for a resize.
        autoScrollTimer_.start(timerInterval_, this);
    }
    lastMousePoint_ = point;
}

void CGridCtrl::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    // The tip goes as soon as the pointer leaves its hover rectangle.
    if (titleTip_->isVisible() && !titleTip_->Covers(point))
        titleTip_->Hide();
    // The auto-scroll timer reads where the pointer went, inside or out.
    lastMousePoint_ = point;
    // Outside the viewport only a drag goes on; selecting beyond the edge is left to the timer.
    if (mouseMode_ != kMouseDragging && !viewport()->rect().contains(point))
        return;

    if (event->buttons() & Qt::LeftButton) {
        if (!IsValid(leftClickDownCell_))
            return;
        switch (mouseMode_) {
        case kMouseSelectColumns:
        case kMouseSelectRows:
        case kMouseSelectCells: {
            const CCellID cell = GetCellFromPt(point);
            if (!IsValid(cell))
                return;
            OnSelecting(cell);
            // Focus follows the pointer only into non-fixed cells.
            if (cell.row >= fixedRows_ && cell.col >= fixedCols_)
                SetFocusCell(cell);
            break;
        }
        case kMouseSizingColumn:
        case kMouseSizingRow: {
            // The bar stays right of (below) the sized column's (row's) start.
            QPoint start;
            const bool column = mouseMode_ == kMouseSizingColumn;
            if (column ? GetCellOrigin(0, sizingIndex_, &start) : GetCellOrigin(sizingIndex_, 0, &start))
                resizeBar_ = column ? std::max(point.x(), start.x()) : std::max(point.y(), start.y());
            viewport()->update();
            break;
        }
        // The first move with the button held after a press on a selected cell starts the drag.
        case kMousePrepareDrag:
            StartDrag();
            break;
        default:
            break;
        }
        return;
    }
    // With no button held, a divider hover takes priority and the tip is offered only when no mode
    // is set.
    HoverDividers(point);
    if (mouseMode_ == kMouseNothing && titleTips_)
        OfferTitleTip(point);
}

// Show itself declines when a tip is visible or the text fits the cell.
void CGridCtrl::OfferTitleTip(QPoint point)
{
    const CCellID cell = GetCellFromPt(point);
    WinRect rect;
    if (!IsValid(cell) || !GetCellRect(cell.row, cell.col, &rect))
        return;
    titleTip_->Show(GetItemText(cell.row, cell.col), rect, GridQFont());
}

void CGridCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint point = event->position().toPoint();
    if (capturing_) {
        capturing_ = false;
        autoScrollTimer_.stop();
    }
    switch (mouseMode_) {
    case kMousePrepareEdit:
        OnEditCell(focusCell_.row, focusCell_.col, kEditStartedByMouse);
        break;
    // A press on a selected cell released without a move clears the selection and the focus.
    case kMousePrepareDrag:
        previousSelectedCells_.clear();
        SetSelectedRange({});
        SetFocusCell({});
        break;
    case kMouseSizingColumn:
    case kMouseSizingRow:
        EndResize(point);
        break;
    default:
        break;
    }
    // Every left release ends the mode; the divider cursor comes back on the next hover.
    mouseMode_ = kMouseNothing;
    viewport()->setCursor(Qt::ArrowCursor);
    // Only presses that landed on a valid cell report a click.
    if (IsValid(leftClickDownCell_))
        PostClick();
}

void CGridCtrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint point = event->position().toPoint();
    if (mouseMode_ == kMouseOverColumnDivider) {
        AutoSizeColumn(DividerAt(point, true));
        viewport()->update();
    } else if (mouseMode_ == kMouseOverRowDivider) {
        AutoSizeRow(DividerAt(point, false));
        viewport()->update();
    } else if (mouseMode_ == kMouseNothing) {
        // leftClickDownCell_ is from the first press, which already moved the focus to that cell.
        const CCellID click = leftClickDownCell_;
        if (IsValid(click) && click.row >= fixedRows_ && click.col >= fixedCols_) {
            OnEditCell(focusCell_.row, focusCell_.col, kEditStartedByMouse);
        } else if (listMode_) {
            const CCellID cell = GetCellFromPt(point);
            if (IsValid(cell) && cell.row >= fixedRows_ && cell.col < fixedCols_)
                OnEditCell(cell.row, cell.col, kEditStartedByMouse);
        }
    }
}

void CGridCtrl::PostClick()
{
    // Queued, so clicked is emitted after the mouse handler has returned to the event loop.
    QMetaObject::invokeMethod(this, [this] { emit clicked(); }, Qt::QueuedConnection);
}

void CGridCtrl::timerEvent(QTimerEvent* event)
{
    // Only the auto-scroll timer is handled here; other timers go to the base class.
    if (event->timerId() == autoScrollTimer_.timerId())
        AutoScrollTick();
    else
        QAbstractScrollArea::timerEvent(event);
}

void CGridCtrl::focusOutEvent(QFocusEvent* event)
{
    // A popup or another window (a message box) takes the mouse with the
    // focus; a focus move inside the window leaves the mouse here.
    if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason)
        OnCaptureChanged();
    QAbstractScrollArea::focusOutEvent(event);
}

// Only a drag mode is dropped; selecting and sizing modes stay until the release.
void CGridCtrl::OnCaptureChanged()
{
    capturing_ = false;
    autoScrollTimer_.stop();
    if (mouseMode_ == kMouseDragging)
        mouseMode_ = kMouseNothing;
}

// lastMousePoint_ can lie outside the viewport. Each tick past an edge moves the focus one cell
// and extends the selection to the cell at the clamped point; the two axes are tested separately,
// so a corner moves diagonally.
void CGridCtrl::AutoScrollTick()
{
    const QPoint point = lastMousePoint_;
    const int width = ClientWidth(), height = ClientHeight();
    const int x = std::clamp(point.x(), 0, width);
    const int y = std::clamp(point.y(), 0, height);
    // With client height 300 and the pointer at y 340, Key_Down is sent and the cell at (x, 300)
    // is selected.
    if (point.y() >= height) {
        OnKeyDown(Qt::Key_Down, Qt::NoModifier);
        OnSelecting(GetCellFromPt({x, height}));
    } else if (point.y() < GetFixedRowHeight()) {
        OnKeyDown(Qt::Key_Up, Qt::NoModifier);
        OnSelecting(GetCellFromPt({x, GetFixedRowHeight() + 1}));
    }
    if (point.x() >= width) {
        OnKeyDown(Qt::Key_Right, Qt::NoModifier);
        OnSelecting(GetCellFromPt({width, y}));
    } else if (point.x() < GetFixedColumnWidth()) {
        OnKeyDown(Qt::Key_Left, Qt::NoModifier);
        OnSelecting(GetCellFromPt({GetFixedColumnWidth() + 1, y}));
    }
}
