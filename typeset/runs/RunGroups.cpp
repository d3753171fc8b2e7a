// A segment's text cut into plain, special-format and circled groups.
#include "foundation/params/Box.h"
#include "foundation/params/CirclePara.h"
#include "foundation/params/Technique.h"
#include "typeset/cells/Cells.h"
#include "typeset/layout/LayoutContext.h"
#include "typeset/markup/MarkupTags.h"
#include "typeset/markup/RunAdvance.h"
#include "typeset/runs/Runs.h"

namespace {

namespace In = MarkupTagsInternal;

const TFontStyle& BoxFont(const TLayoutContext& context)
{
    static const TFontStyle none;
    if (!context.box)
        return none;
    const TFontPair& fonts = context.box->MFONT_GROUP;
    return context.segmentKind == TZwSpan::Note ? fonts.ZHU_FONT : fonts.TEXT_FONT;
}

// The next place of a pattern at or after a position, for positions that
// only grow: a search is made again only once the place found lies behind,
// so that the searches over a whole text take time linear in its length.
class NextPlace {
public:
    NextPlace(QStringView text, QStringView pattern) : text_(text), pattern_(pattern) {}

    qsizetype From(qsizetype from)
    {
        if (!searched_ || (at_ >= 0 && at_ < from)) {
            at_ = text_.indexOf(pattern_, from);
            searched_ = true;
        }
        return at_;  // -1 once it is found no more: not after from either
    }

private:
    QStringView text_;
    QStringView pattern_;
    qsizetype at_ = -1;
    bool searched_ = false;
};

// The places of the openers and closers of special-format stretches and
// circled text in one text.
struct StretchPlaces {
    explicit StretchPlaces(QStringView text)
        : circleOpen(text, In::CircleOpen), specialOpen(text, In::SpecialFormatOpen),
          circleClose(text, In::CircleClose), specialClose(text, In::SpecialFormatClose),
          specialContinues(text, In::SpecialFormatContinues)
    {
    }
    NextPlace circleOpen;
    NextPlace specialOpen;
    NextPlace circleClose;
    NextPlace specialClose;
    NextPlace specialContinues;
};

// The first special-format or circled-text opener from from on, whichever
// comes first (so that a stretch keeps its format wherever it stands); -1
// when there is none.
qsizetype FirstOpener(StretchPlaces& places, qsizetype from, bool& circled)
{
    const qsizetype circle = places.circleOpen.From(from);
    const qsizetype special = places.specialOpen.From(from);
    circled = circle >= 0 && (special < 0 || circle < special);
    return circled ? circle : special;
}

struct StretchEnd {
    qsizetype at = -1;  // the closer; -1: the stretch runs to the end
    bool continuesLater = false;
    qsizetype closerSize = 0;
};

StretchEnd FindStretchEnd(StretchPlaces& places, qsizetype from, bool circled)
{
    if (circled)
        return {places.circleClose.From(from), false, In::CircleClose.size()};
    const qsizetype close = places.specialClose.From(from);
    const qsizetype continues = places.specialContinues.From(from);
    if (continues >= 0 && (close < 0 || continues < close))
        return {continues, true, In::SpecialFormatContinues.size()};
    return {close, false, In::SpecialFormatClose.size()};
}

// The text with every opener taken out, as an opener without a ">" after it
// is no tag. Taking one out may join the units around it into another
// opener, which goes too; the order of taking does not change the result,
// so one pass from the left with the kept units as a stack does it.
QString WithoutOpeners(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        out += c;
        for (QStringView opener : {In::CircleOpen, In::SpecialFormatOpen})
            if (out.endsWith(opener))
                out.chop(opener.size());
    }
    return out;
}

}  // namespace

void TLayoutContext::BuildRunGroups(QStringView text, std::vector<TRunGroup>& groups)
{
    auto addPlain = [&](QStringView plain) {
        const QString stripped = StripNonLayoutTags(plain);
        if (!stripped.isEmpty())
            AddRunGroup(TRunGroup::Plain, 0, QString(), stripped, groups);
    };
    StretchPlaces places(text);
    // Every turn takes one stretch off the front of the text, so the loop
    // ends, and the places searched only move on.
    for (qsizetype from = 0;;) {
        bool circled = false;
        const qsizetype open = FirstOpener(places, from, circled);
        if (open < 0) {
            addPlain(text.mid(from));
            return;
        }
        const qsizetype openerSize = (circled ? In::CircleOpen : In::SpecialFormatOpen).size();
        const qsizetype paramFrom = open + openerSize;
        const qsizetype close = text.indexOf(In::TagEnd, paramFrom);
        if (close < 0) {
            // No ">" after this opener, nor after any later one.
            addPlain(WithoutOpeners(text.mid(from)));
            return;
        }
        QString param = text.mid(paramFrom, close - paramFrom).toString();
        int32_t part = 0;
        if (!circled && param.startsWith(In::SpecialFormatContinuation)) {
            part |= TRunGroup::ContinuesEarlier;
            param.remove(0, 1);
        }
        if (param.isEmpty())
            param = QStringLiteral("0");
        if (circled)
            GetCirclePara(param, BoxFont(*this));
        else
            FindOrAddTechnique(param);
        addPlain(text.mid(from, open - from));
        const StretchEnd end = FindStretchEnd(places, close + 1, circled);
        if (end.continuesLater)
            part |= TRunGroup::ContinuesLater;
        const qsizetype stop = end.at < 0 ? text.size() : end.at;
        const QString stretch = StripNonLayoutTags(text.mid(close + 1, stop - close - 1));
        if (!stretch.isEmpty())
            AddRunGroup(circled ? TRunGroup::Circled : TRunGroup::SpecialFormat, part, param, stretch, groups);
        if (end.at < 0)
            return;
        from = end.at + end.closerSize;
    }
}

void TLayoutContext::AddRunGroup(int32_t kind, int32_t part, const QString& param, QStringView text,
                                 std::vector<TRunGroup>& groups)
{
    TRunGroup group{BuildSpacingRuns(text), kind, part, param};
    if (group.runs.empty())
        return;  // only tags that set nothing: no room, nothing to place
    int64_t cells = 0;
    int64_t length = 0;
    if (kind == TRunGroup::Circled) {
        const TFontStyle& boxFont = BoxFont(*this);
        const TCirclePara* circle = GetCirclePara(param, boxFont);
        const int32_t height = circle && !circle->USE_TEXT_FONT ? circle->font.WORD_HEIGHT : boxFont.WORD_HEIGHT;
        group.runs.front().charHeight = height;
        cells = 1;
        length = height;
    } else {
        for (const TZtSpan& run : group.runs) {
            cells += CountCells(run.text);
            length += MeasureCells(run.text, ScaleByRatioText(run));
        }
    }
    groups.push_back(std::move(group));
    cellsLeft = SaturateToInt32(cellsLeft + cells);
    lengthLeft = SaturateToInt32(lengthLeft + length);
}

std::vector<TZtSpan> TLayoutContext::BuildSpacingRuns(QStringView text)
{
    std::vector<TZtSpan> runs;
    for (const TZtSpan& fontRun : SplitFontRuns(text, segmentKind == TZwSpan::Note))
        SplitSpacingRuns(fontRun, runs);
    return runs;
}
