#include "typeset/search/Replace.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <tuple>
#include <utility>

#include "foundation/text/StringUtils.h"
#include "foundation/text/TagUtils.h"
#include "typeset/TypesetGlobals.h"
#include "typeset/pages/PageRecord.h"
#include "typeset/search/Find.h"
#include "typeset/search/GridPositions.h"
#include "typeset/search/HitTables.h"
#include "typeset/search/SearchSections.h"

namespace {

// The tags whose values make the contents: volume names and titles, and the
// names the other editions' column strings use for them.
constexpr QStringView kContentsTags[] = {u"JM", u"BT", u"V", u"@"};

bool ContentsDiffer(QStringView a, QStringView b)
{
    for (QStringView tag : kContentsTags)
        if (TagValueDiffers(a, b, tag))
            return true;
    return false;
}

// The end of the run of positions from first: the same line, each column
// one after the last.
size_t RunEnd(const std::vector<THitPosition>& positions, size_t first)
{
    size_t end = first + 1;
    while (end < positions.size() && positions[end].page == positions[first].page
           && positions[end].line == positions[first].line
           && positions[end].column == positions[end - 1].column + 1)
        ++end;
    return end;
}

void ReplaceInSection(TPageTable& table, const THitRecord& record, QStringView key, QStringView replacement)
{
    TSearchSection* section = table.sections.GetAtOrNull(record.section);
    if (!section || record.offset < 0 || record.offset > section->text.size())
        return;
    section->text.replace(record.offset, std::min<qsizetype>(key.size(), section->text.size() - record.offset),
                          replacement.toString());
}

// One run of a hit on one line: count characters from a text column
// replaced by the run's share of the replacement.
struct LineEdit {
    int32_t page = 0;
    int32_t line = 0;
    int32_t column = 0;
    int32_t count = 0;
    QStringView with;  // into the replacement, which outlives the edits
};

// The record's runs with their shares of the replacement, appended last run
// first: a share of another length then shifts only what is already done.
void AppendEdits(const THitRecord& record, QStringView replacement, std::vector<LineEdit>& edits)
{
    const size_t from = edits.size();
    int32_t used = 0;  // replacement code points given to the runs before
    const std::vector<THitPosition>& positions = record.positions;
    for (size_t first = 0; first < positions.size();) {
        const size_t end = RunEnd(positions, first);
        const int32_t count = int32_t(end - first);
        const THitPosition& at = positions[first];
        edits.push_back({at.page, at.line, at.column, count, MidViewByCodePoints(replacement, used, count)});
        used += count;
        first = end;
    }
    std::reverse(edits.begin() + qsizetype(from), edits.end());
}

// A line rewritten by edits that come each at or before the one before, in
// time linear in the line: the line's start up to the last edit is still
// the old text, and what follows it is kept in reverse, so that each edit
// only adds at (and drops from) the end of that. An edit after the one
// before (runs of overlapping hits) starts the rewriting over from the text
// so far.
class LineRewriter {
public:
    explicit LineRewriter(QString text) : head_(std::move(text)), cut_(CountCodePoints(head_)), cutUnit_(head_.size())
    {
    }

    void Replace(int32_t column, int32_t count, QStringView with)
    {
        if (column > cut_) {
            head_ = Text();
            tail_.clear();
            cut_ = CountCodePoints(head_);
            cutUnit_ = head_.size();
            column = std::min(column, cut_);
        }
        const int64_t end = int64_t(column) + count;
        if (end <= cut_) {
            // The old text between the replaced characters and the cut is kept.
            const qsizetype endUnit = UnitBefore(cutUnit_, cut_ - int32_t(end));
            KeepReversed(QStringView(head_).mid(endUnit, cutUnit_ - endUnit));
            cutUnit_ = endUnit;
            cut_ = int32_t(end);
        } else {
            DropFromTail(end - cut_);
        }
        cutUnit_ = UnitBefore(cutUnit_, cut_ - column);
        cut_ = column;
        KeepReversed(with);
    }

    QString Text() const
    {
        QString text(cutUnit_ + qsizetype(tail_.size()), Qt::Uninitialized);
        char16_t* to = reinterpret_cast<char16_t*>(text.data());
        std::copy_n(reinterpret_cast<const char16_t*>(head_.constData()), cutUnit_, to);
        std::reverse_copy(tail_.begin(), tail_.end(), to + cutUnit_);
        return text;
    }

private:
    // The unit where the code point n before the one at unit starts.
    qsizetype UnitBefore(qsizetype unit, int32_t n) const
    {
        for (; n > 0 && unit > 0; --n)
            unit -= unit >= 2 && head_[unit - 1].isLowSurrogate() && head_[unit - 2].isHighSurrogate() ? 2 : 1;
        return unit;
    }
    void KeepReversed(QStringView text)
    {
        const char16_t* units = reinterpret_cast<const char16_t*>(text.utf16());
        tail_.append(std::make_reverse_iterator(units + text.size()), std::make_reverse_iterator(units));
    }
    // The first n code points after the cut go.
    void DropFromTail(int64_t n)
    {
        for (; n > 0 && !tail_.empty(); --n) {
            const size_t size = tail_.size();
            const bool pair = size >= 2 && QChar::isHighSurrogate(tail_[size - 1]) && QChar::isLowSurrogate(tail_[size - 2]);
            tail_.resize(size - (pair ? 2 : 1));
        }
    }

    QString head_;        // the old text, up to the cut
    int32_t cut_ = 0;     // code points before the cut
    qsizetype cutUnit_ = 0;
    std::u16string tail_;  // the text after the cut, last unit first
};

// Applies the edits, line by line in the order given; false when none of
// their lines exists. titlesChanged is set when a line's volume-name or
// title tag changed.
bool ApplyEdits(TPageTable& table, std::vector<LineEdit>& edits, bool* titlesChanged)
{
    std::stable_sort(edits.begin(), edits.end(), [](const LineEdit& a, const LineEdit& b) {
        return std::tie(a.page, a.line) < std::tie(b.page, b.line);
    });
    bool replaced = false;
    for (size_t first = 0; first < edits.size();) {
        size_t end = first;
        while (end < edits.size() && edits[end].page == edits[first].page && edits[end].line == edits[first].line)
            ++end;
        TPageRec* page = table.pages.GetAtOrNull(edits[first].page);
        const int32_t line = edits[first].line;
        if (page && line >= 0 && size_t(line) < page->lines.size()) {
            QString& text = page->lines[size_t(line)].text;
            LineRewriter rewriter(text);
            for (size_t i = first; i < end; ++i)
                if (edits[i].column >= 0) {
                    rewriter.Replace(edits[i].column, edits[i].count, edits[i].with);
                    replaced = true;
                }
            QString rewritten = rewriter.Text();
            if (titlesChanged && !*titlesChanged && ContentsDiffer(rewritten, text))
                *titlesChanged = true;
            text = std::move(rewritten);
        }
        first = end;
    }
    return replaced;
}

}  // namespace

bool ReplaceInLine(TPageTable& table, QStringView key, QStringView replacement, const THitRecord& record,
                   bool* titlesChanged)
{
    ReplaceInSection(table, record, key, replacement);
    std::vector<LineEdit> edits;
    AppendEdits(record, replacement, edits);
    return ApplyEdits(table, edits, titlesChanged);
}

int32_t ReplaceHits(TPageTable& table, QStringView key, QStringView replacement, bool* titlesChanged)
{
    EnsureSectionIndex(table);
    const std::vector<THitRecord> hits = FindAllInSections(table, key);
    if (hits.empty())
        return 0;
    ClearCurrentHitList(table);
    ClearHitTables();
    g_FindText.clear();
    ToGridPositions(hits, table);
    // Last to first: a replacement of another length shifts only what
    // follows it on its line, which is then already done. Each line is
    // rewritten once for all its hits; the sections are built again after.
    std::vector<LineEdit> edits;
    for (int32_t i = table.gridHits.Size() - 1; i >= 0; --i)
        AppendEdits(table.gridHits[i], replacement, edits);
    ApplyEdits(table, edits, titlesChanged);
    BuildSectionIndex(table);
    return int32_t(hits.size());
}
