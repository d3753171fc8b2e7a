/*
 * Works out the edit pane's grid rows from a page table. ShownPageRows picks the one or two text
 * pages of a shown page and counts each page's centre row and line rows. RowToPageLine maps a grid
 * row back to a page and line, and RowText and GridHitColumns read what that row shows.
 * WriteRowText stores an edited row and reports what must be rebuilt, and PastedRowTexts splits
 * incoming text into row texts. Beyond the table passed in, the code reads only the global edition
 * and current styles, and only to count rows.
 */
#include "app/panes/EditViewRows.h"

#include <algorithm>
#include <array>

#include "foundation/Edition.h"
#include "foundation/FoundationGlobals.h"
#include "foundation/params/Style.h"
#include "foundation/text/TagUtils.h"
#include "render/RenderGlobals.h"
#include "render/pipeline/ShownPages.h"
#include "typeset/pages/PageRecord.h"

namespace {

// The tags whose values the contents and the index are built from.
constexpr std::array<QStringView, 4> kTreeTags = {u"JM", u"BT", u"V", u"@"};

bool IsCoverPage(const TPageRec& page) { return IsCoverName(page.styleName); }

TPageRec* PageAt(const TPageTable& table, int32_t index) { return table.pages.GetAtOrNull(index); }

bool AnyTreeTagDiffers(const QString& a, const QString& b)
{
    return std::any_of(kTreeTags.begin(), kTreeTags.end(),
                       [&](QStringView name) { return TagValueDiffers(a, b, name); });
}

// The page's style for counting its rows: its own, else the current one.
const TStyleBase* CountingStyle(const TPageRec& page)
{
    // Returns null only when the page has no style of its own and the matching current style is
    // null too; LineRowsOf then gives no count.
    if (const TStyleBase* own = GetPageStyle(page))
        return own;
    if (IsCoverPage(page))
        return g_CurrentCover;
    return g_CurrentStyle;
}

// A missing page, or one with no style to count by, gives nullopt; a non-empty centreText adds the
// centre row.
std::optional<EditPageRows> PageRows(const TPageTable& table, int32_t index)
{
    const TPageRec* page = PageAt(table, index);
    if (!page)
        return std::nullopt;
    const std::optional<int32_t> lines = LineRowsOf(*page);
    if (!lines)
        return std::nullopt;
    return EditPageRows{index, !page->centreText.isEmpty(), *lines};
}

}  // namespace

int32_t EditPaneRows::RowCount() const
{
    // Each page adds one row for its centre text and one per line row: a page with centre text and
    // 10 line rows, followed by one with 10 line rows and no centre text, gives 21.
    int32_t n = 0;
    for (const EditPageRows& page : pages)
        n += (page.centreRow ? 1 : 0) + page.lineRows;
    return n;
}

std::optional<int32_t> LineRowsOf(const TPageRec& page)
{
    const int32_t stored = int32_t(page.lines.size());
    // Without an edition, the woodblock counting below is used. Other editions count the stored
    // lines but never fewer than one, so a page with no lines still gets a row to type into.
    if (g_Edition && g_Edition->Kind() != EditionKind::Woodblock)
        return std::max(stored, 1);
    const TStyleBase* style = CountingStyle(page);
    if (!style)
        return std::nullopt;
    // A cover keeps its stored line count; any other page gets its style's LINES whatever it
    // stores, and the rows past its stored lines show the filler.
    return IsCoverPage(page) ? stored : style->TEXT_BOX.size.LINES;
}

std::optional<EditPaneRows> ShownPageRows(const TPageTable& table, int32_t shownPage)
{
    const TextPages text = ShownPageToTextPages(shownPage);
    const std::optional<EditPageRows> first = PageRows(table, text.first);
    if (!first)
        return std::nullopt;
    EditPaneRows rows{{*first}};
    const TPageRec* second = PageAt(table, text.second);
    // The second page joins only when it exists and neither page is a cover; if its rows cannot be
    // counted, the pane shows the first page alone.
    if (second && !IsCoverPage(table.pages[text.first]) && !IsCoverPage(*second))
        if (const std::optional<EditPageRows> more = PageRows(table, text.second))
            rows.pages.push_back(*more);
    return rows;
}

EditRowTarget RowToPageLine(const EditPaneRows& rows, int32_t row)
{
    // Rows are 1-based, so b counts from 0, and a row of 0 or below yields the empty target.
    // Example with page 4 (centre, 3 lines) then page 5 (no centre, 3 lines): row 1 is {4,-1} and
    // row 2 is {4,0}. Row 5 passes the centre and 3 lines (b 4, 3, 0) and lands on {5,0}. Row 8
    // runs past both pages and gives {}.
    int32_t b = row - 1;
    for (const EditPageRows& page : rows.pages) {
        if (b < 0)
            break;
        if (page.centreRow) {
            if (b == 0)
                return {page.page, -1};
            --b;
        }
        if (b < page.lineRows)
            return {page.page, b};
        b -= page.lineRows;
    }
    return {};
}

QString RowText(const TPageTable& table, const EditRowTarget& target)
{
    const TPageRec* page = PageAt(table, target.page);
    if (!page)
        return QString();
    if (target.line < 0)
        return page->centreText;
    if (size_t(target.line) < page->lines.size())
        return page->lines[size_t(target.line)].text;
    // A row within the counted rows but past the stored lines shows the filler, which WriteRowText
    // compares against.
    return QString(QChar(kEditFiller));
}

std::vector<int32_t> GridHitColumns(const TPageTable& table, const EditRowTarget& target)
{
    std::vector<int32_t> columns;
    const THitRecord* hit = table.gridHits.First();
    // Only the first hit record is looked at; its columns come in the order its positions are
    // stored.
    if (!hit || target.line < 0)
        return columns;
    for (const THitPosition& p : hit->positions)
        if (p.page == target.page && p.line == target.line)
            columns.push_back(p.column);
    return columns;
}

std::vector<QString> PastedRowTexts(const QString& text)
{
    std::vector<QString> rows;
    // Each LF ends a row and a CR right before it is dropped, so CR LF and LF both work; a lone CR
    // elsewhere stays in its row.
    for (QStringView line : QStringView(text).split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        rows.push_back(line.toString());
    }
    // A final line feed leaves one empty piece, which is dropped: a CR LF b CR LF gives two rows.
    // An empty text still gives one empty row, and so does a lone LF.
    if (rows.size() > 1 && rows.back().isEmpty() && text.endsWith(u'\n'))
        rows.pop_back();
    return rows;
}

EditWriteBack WriteRowText(TPageTable& table, const EditRowTarget& target, const QString& text)
{
    TPageRec* page = PageAt(table, target.page);
    // Comparing with RowText first turns any unchanged text, including the filler left in a filler
    // row, into no edit.
    if (!page || text == RowText(table, target))
        return {};
    if (target.line < 0) {
        page->centreText = text;
        // A changed centre text never marks the index dirty.
        return {.changed = true, .indexDirty = false, .refreshTree = true};
    }
    const size_t b = size_t(target.line);
    // Past the stored lines, an empty text stays no edit; otherwise the lines grow to reach the
    // row, and the gap is filled with default-constructed lines.
    if (b >= page->lines.size()) {
        if (text.isEmpty())
            return {};
        page->lines.resize(b + 1);
    }
    TPageLine& line = page->lines[b];
    // Compared before the assignment, because the old text is needed to see whether a tree tag's
    // value changed; for a freshly appended line, the old text is that of a new line.
    const bool tags = AnyTreeTagDiffers(text, line.text);
    line.text = text;
    return {.changed = true, .indexDirty = tags, .refreshTree = tags};
}
