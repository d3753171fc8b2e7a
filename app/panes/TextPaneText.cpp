/*
 * Keeps the pane's full text and a table of page ends, where each entry is the last unit of a page
 * in that text; PagesRange turns the table into inclusive unit ranges. TextOf, Holds and Replace
 * work on such ranges. Replace splices edited text in and keeps the table in step, either shifting
 * the later ends or, for the whole text, mapping the pages anew.
 */
#include "app/panes/TextPaneText.h"

#include <algorithm>

#include "typeset/TypesetEdition.h"

void TextPaneText::Load(const TextLines& lines)
{
    full_ = lines.Joined();
    pageEnds_.clear();
    // An empty text maps no pages, so the table stays empty and every PagesRange call gives an
    // empty range.
    if (!lines.empty())
        MapPages();
}

void TextPaneText::Clear()
{
    full_.clear();
    pageEnds_.clear();
}

void TextPaneText::MapPages()
{
    pageEnds_.clear();
    CurrentTypesetEdition().MapPagesToSource(full_, pageEnds_);
}

TextPaneText::Range TextPaneText::PagesRange(int32_t first, int32_t second) const
{
    const int32_t pages = int32_t(pageEnds_.size());
    const int32_t last = std::max(first, second);
    Range range{0, -1, last};
    if (first < 0 || first > pages || last >= pages)
        return range;
    // A page starts one unit past the end of the page before it: ends {9, 19} make page 1 the
    // units 10..19.
    range.start = first == 0 ? 0 : pageEnds_[size_t(first - 1)] + 1;
    // The end is capped at the text's last unit, whatever the table holds.
    range.end = std::min(pageEnds_[size_t(last)], int32_t(full_.size()) - 1);
    range.start = std::clamp(range.start, 0, int32_t(full_.size()));
    return range;
}

QString TextPaneText::TextOf(const Range& range) const
{
    const int32_t count = range.end - range.start + 1;
    return count > 0 ? full_.mid(range.start, count) : QString();
}

namespace {

// The units start..start + count - 1 of a text of size units that a range
// covers.
struct Span {
    int32_t start;
    int32_t count;
};

Span SpanOf(const TextPaneText::Range& range, qsizetype size)
{
    const int32_t start = std::clamp(range.start, 0, int32_t(size));
    // A range reaching past the text is cut at its end: {5, 100} on 10 units gives start 5 and
    // count 5. A range with end < start gives count 0.
    return {start, std::max(0, std::min(range.end, int32_t(size) - 1) - start + 1)};
}

}  // namespace

bool TextPaneText::Holds(const Range& range, QStringView text) const
{
    const Span span = SpanOf(range, full_.size());
    return QStringView(full_).mid(span.start, span.count) == text;
}

bool TextPaneText::Replace(const Range& range, const QString& text)
{
    if (Holds(range, text))
        return false;
    const Span span = SpanOf(range, full_.size());
    full_.replace(span.start, span.count, text);
    if (range.lastPage < 0) {
        MapPages();
        return true;
    }
    // Only the ends from the range's last page on move: a part of 10 units replaced by 12 moves
    // each of them 2 later.
    const int32_t delta = int32_t(text.size()) - span.count;
    for (size_t p = size_t(std::max(range.lastPage, 0)); p < pageEnds_.size(); ++p)
        pageEnds_[p] += delta;
    return true;
}
