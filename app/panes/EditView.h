#pragma once
// The 編輯 pane: the typeset lines of the shown page of the open book, one
// per grid row, corrected in place. An edited cell (typed, deleted, cut,
// pasted or dropped) is written back into its page record and marks the
// volume modified; the characters of the last find are drawn white on blue;
// a line too long for its column (cut at the frame) is shown red.
// The frame refills the grid where the shown page changes, never from a
// paint.
#include <cstdint>
#include <functional>

#include <QWidget>

#include "app/panes/EditViewRows.h"
#include "foundation/params/Font.h"
#include "grid/GridCtrl.h"
#include "grid/GridImageList.h"

class TEditToolBar;

class TEditList : public CGridCtrl {
    Q_OBJECT
public:
    explicit TEditList(QWidget* parent = nullptr);
    ~TEditList() override;

    // Shows the page again after an edit (the page combo's way to it).
    void SetGoToCurrentPage(std::function<void()> go) { goToCurrentPage_ = std::move(go); }

    // Fills the grid from the shown page of g_CurrentPages. Without an open
    // book the grid is emptied; a page that cannot be counted leaves it as
    // it was. An open edit is ended (and written back) first; while a cell
    // is written back the fill waits until it is done.
    void LoadPage();
    const EditPaneRows& Rows() const { return rows_; }
    // The index of the first text page shown; -1 when none.
    int32_t FirstPage() const { return rows_.pages.empty() ? -1 : rows_.pages.front().page; }

protected:
    bool OnEditCell(int row, int col, uint32_t startChar) override;
    void OnEndEditCell(int row, int col, const QString& text) override;
    void OnCellTextChangedByGrid(int row, int col, const QString& text) override;
    // A pasted or dropped line lands whole in its row (PastedRowTexts).
    bool PasteTextToGrid(CCellID cell, const QMimeData* data) override;
    bool DrawCell(GridDc& dc, int row, int col, WinRect rect, bool eraseBk) override;
    void DrawCellText(GridDc& dc, const QString& text, WinRect& rect, uint32_t format) override;
    // The one column always spans the pane.
    void resizeEvent(QResizeEvent* event) override;

private:
    // The header row and rows rows below it, in one column, all empty.
    void Shape(int rows);
    void Fill();
    void Empty();
    void WriteBack(int row, const QString& text);
    // Red for the rows whose lines run past the frame, the plain colours
    // for the others.
    void MarkTooLongLines();

    EditPaneRows rows_;
    std::function<void()> goToCurrentPage_;
    int drawRow_ = -1;
    int drawCol_ = -1;
    bool writing_ = false;
    bool reloadPending_ = false;
};

// The pane: its (empty) toolbar across the top and the grid below it, inset
// by one pixel and framed in the button-shadow colour. A right click on the
// grid shows the context menu registered as 編輯, the sort orders.
class TEditView : public QWidget {
    Q_OBJECT
public:
    explicit TEditView(QWidget* parent = nullptr);

    TEditList& List() { return *list_; }
    TEditToolBar& ToolBar() { return *toolbar_; }
    const CGridImageList& Images() const { return images_; }
    // A sort command (261 to 264) chosen: recorded, so that the menu ticks
    // it, and its image given to a first toolbar button that is a menu
    // button. The grid's rows stay as they are.
    void OnSort(int id);
    // The sort command last chosen; 0 before any.
    int SortChoice() const { return sortChoice_; }
    // The pane's font, kept in the settings archive; its colours are stored
    // with it but not used by the grid.
    TFontAndColor& Font() { return font_; }
    // Gives the font to the grid (after loading the settings).
    void ApplyFont();
    // 編輯窗口字體: the font dialog on the pane's font; a change is given to
    // the grid and every row sized again.
    void OnEditFont();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    TEditToolBar* toolbar_;
    TEditList* list_;
    CGridImageList images_{{16, 16}};
    TFontAndColor font_;
    int sortChoice_ = 0;
};
