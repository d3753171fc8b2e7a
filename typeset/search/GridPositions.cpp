#include "typeset/search/GridPositions.h"

#include <algorithm>
#include <limits>
#include <map>
#include <utility>

#include "foundation/text/StringUtils.h"
#include "typeset/pages/PageRecord.h"

namespace {

// The blanks that the reduced pieces of a line lose (as KeepTitleTags trims
// them): at the line's start, and before a title tag or the line's end (CR
// and LF as well there), they take no display column.

bool IsTitleTag(QStringView tag) { return tag.startsWith(u"<JM") || tag.startsWith(u"<BT"); }
bool IsGlyphTag(QStringView tag) { return tag.startsWith(u"<TZ"); }

// Whether the blank at i is one of those that end a piece of the line: the
// section text trims them before a title tag (or the line's end), with any
// tags that are not shown in between. stop is where the look ended: every
// blank before it from i on gives the same answer.
bool BlankEndsPiece(QStringView line, qsizetype i, qsizetype& stop)
{
    while (i < line.size()) {
        stop = i;
        if (IsTrailingBlank(line[i])) {
            ++i;
            continue;
        }
        const qsizetype close = line[i] == u'<' ? line.indexOf(u'>', i + 1) : -1;
        if (close < 0)
            return false;
        const QStringView tag = line.mid(i, close + 1 - i);
        if (IsTitleTag(tag))
            return true;
        if (IsGlyphTag(tag))
            return false;
        i = close + 1;
    }
    stop = line.size();
    return true;
}

// Display columns of one line looked up in turn: a column at or after the
// one before walks on from where that one stopped, a column before it from
// the mark (or the line's start), so that the hits of a line, in order,
// take one walk over it rather than one each.
class DisplayColumns {
public:
    explicit DisplayColumns(QStringView line) : line_(line) {}

    TLineColumn At(int32_t a)
    {
        if (a < asked_)
            walk_ = a >= markAsked_ ? mark_ : Walk{};
        asked_ = a;
        while (!(walk_.anyShown && walk_.shown > a) && walk_.i < line_.size())
            Step();
        const int64_t text = int64_t(a) + walk_.hidden;
        return {int32_t(std::clamp<int64_t>(text, std::numeric_limits<int32_t>::min(),
                                            std::numeric_limits<int32_t>::max())),
                walk_.cell};
    }
    // Where the last look stopped: later looks start there at the earliest.
    void Mark()
    {
        mark_ = walk_;
        markAsked_ = asked_;
    }

private:
    struct Walk {
        qsizetype i = 0;
        int32_t shown = 0;   // display columns walked
        int32_t hidden = 0;  // text columns walked that are not displayed
        int32_t cell = -1;
        bool anyShown = false;
    };

    void Step()
    {
        Walk& w = walk_;
        const qsizetype close = line_[w.i] == u'<' ? line_.indexOf(u'>', w.i + 1) : -1;
        if (close >= 0) {
            const QStringView tag = line_.mid(w.i, close + 1 - w.i);
            const int32_t length = CountCodePoints(tag);
            // A glyph tag stands alone (no closing tag): it ends at its own
            // ">" and is one cell.
            if (IsTitleTag(tag) || IsGlyphTag(tag)) {
                w.shown += length;
                w.cell += IsGlyphTag(tag) ? 1 : 0;
                w.anyShown = true;
            } else {
                w.hidden += length;
            }
            w.i = close + 1;
            return;
        }
        if ((!w.anyShown && IsLeadingBlank(line_[w.i])) || (IsTrailingBlank(line_[w.i]) && EndsPiece(w.i))) {
            ++w.hidden;
        } else {
            ++w.shown;
            w.anyShown = true;
        }
        ++w.cell;
        w.i = NextCodePointIndex(line_, w.i);
    }

    bool EndsPiece(qsizetype i)
    {
        if (i < blanksFrom_ || i >= blanksTo_) {
            blanksFrom_ = i;
            blanksEndPiece_ = BlankEndsPiece(line_, i, blanksTo_);
        }
        return blanksEndPiece_;
    }

    QStringView line_;
    Walk walk_;
    int32_t asked_ = std::numeric_limits<int32_t>::min();
    Walk mark_;
    int32_t markAsked_ = std::numeric_limits<int32_t>::max();
    // The blanks from blanksFrom_ up to blanksTo_ all end a piece or none.
    qsizetype blanksFrom_ = 0;
    qsizetype blanksTo_ = 0;
    bool blanksEndPiece_ = false;
};

// The hit's positions in the text and cells of their lines, each line
// walked by its own lookup.
void AppendGridRecords(const THitRecord& hit, TPageTable& table,
                       std::map<std::pair<int32_t, int32_t>, DisplayColumns>& lines)
{
    THitRecord* grid = table.gridHits.AddNew();
    THitRecord* cells = table.cellHits.AddNew();
    grid->section = cells->section = hit.section;
    grid->offset = cells->offset = hit.offset;
    const std::pair<int32_t, int32_t>* marked = nullptr;
    for (const THitPosition& p : hit.positions) {
        const TPageRec* page = table.pages.GetAtOrNull(p.page);
        if (!page || p.line < 0 || size_t(p.line) >= page->lines.size())
            continue;
        auto it = lines.try_emplace({p.page, p.line}, page->lines[size_t(p.line)].text).first;
        const TLineColumn at = it->second.At(p.column);
        // The next hit starts at or after this one's first character.
        if (marked == nullptr || *marked != it->first) {
            it->second.Mark();
            marked = &it->first;
        }
        grid->positions.push_back({p.page, p.line, at.text});
        cells->positions.push_back({p.page, p.line, at.cell});
    }
}

}  // namespace

TLineColumn DisplayToTextColumn(QStringView line, int32_t a) { return DisplayColumns(line).At(a); }

void ClearCurrentHitList(TPageTable& table)
{
    table.gridHits.Clear();
    table.cellHits.Clear();
}

void ToGridPositions(const THitRecord& hit, TPageTable& table)
{
    std::map<std::pair<int32_t, int32_t>, DisplayColumns> lines;
    AppendGridRecords(hit, table, lines);
}

void ToGridPositions(const std::vector<THitRecord>& hits, TPageTable& table)
{
    std::map<std::pair<int32_t, int32_t>, DisplayColumns> lines;
    for (const THitRecord& hit : hits)
        AppendGridRecords(hit, table, lines);
}
