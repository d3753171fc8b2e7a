#include "support/PipelineRun.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <tuple>
#include <utility>

#include <QRegularExpression>

#include "foundation/FoundationGlobals.h"
#include "foundation/Edition.h"
#include "foundation/params/LayoutRanges.h"
#include "foundation/params/PunctuationMarks.h"
#include "foundation/params/Style.h"
#include "platform/RecordingDc.h"
#include "render/PageRenderer.h"
#include "render/RenderGlobals.h"
#include "render/contents/Contents.h"
#include "render/pipeline/PagePipeline.h"
#include "render/pipeline/ShownPages.h"
#include "typeset/TypesetGlobals.h"
#include "typeset/pages/PageRecord.h"
#include "typeset/typesetter/Typesetter.h"

namespace {

bool IsHan(char16_t c) { return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF); }

// The characters of a glyph string that take a cell: code points, marks
// and variation selectors left out.
int64_t CellChars(const QString& text)
{
    int64_t n = 0;
    for (const char32_t c : text.toUcs4())
        if (!QChar::isMark(c) && !(c >= 0xFE00 && c <= 0xFE0F) && !(c >= 0xE0100 && c <= 0xE01EF))
            ++n;
    return n;
}

// Where a recorded glyph is set: its synthetic cell, within the clip in
// force when clipped.
WinRect GlyphCell(const DcCall& call, bool clipped)
{
    const DcFont& font = call.state.font;
    const int32_t em = font.height == 0 ? 16 : std::abs(font.height);
    const int32_t advance = font.width == 0 ? em : 2 * std::abs(font.width);
    const int64_t right = int64_t(call.args[0]) + int64_t(advance) * CellChars(call.text);
    WinRect cell{call.args[0], call.args[1], int32_t(std::min<int64_t>(right, INT32_MAX)),
                 int32_t(std::min<int64_t>(int64_t(call.args[1]) + em, INT32_MAX))};
    if (clipped && call.clip) {
        cell.left = std::max(cell.left, call.clip->left);
        cell.top = std::max(cell.top, call.clip->top);
        cell.right = std::min(cell.right, call.clip->right);
        cell.bottom = std::min(cell.bottom, call.clip->bottom);
    }
    return cell;
}

bool Outside(const WinRect& cell, const WinRect& page)
{
    if (cell.left >= cell.right || cell.top >= cell.bottom)
        return false;  // clipped away
    return cell.left < page.left || cell.top < page.top || cell.right > page.right || cell.bottom > page.bottom;
}

QString Where(const DcCall& call, const WinRect& cell, int32_t shown, const WinRect& area)
{
    return QStringLiteral("%1 (font %11x%12) at %2,%3-%4,%5 on shown page %6 of %7,%8-%9,%10")
        .arg(call.text)
        .arg(cell.left)
        .arg(cell.top)
        .arg(cell.right)
        .arg(cell.bottom)
        .arg(shown)
        .arg(area.left)
        .arg(area.top)
        .arg(area.right)
        .arg(area.bottom)
        .arg(call.state.font.height)
        .arg(call.state.font.width);
}

// The drawn glyphs that show outside the area: their count, and where the
// first of them is.
void CountShownOutside(const RecordingDc& dc, const WinRect& area, int32_t shown, int32_t& count, QString& first)
{
    for (const DcCall& call : dc.Calls()) {
        if (call.kind != DcCall::TextOut || call.text.trimmed().isEmpty())
            continue;
        const WinRect cell = GlyphCell(call, true);
        if (Outside(cell, area) && count++ == 0)
            first = Where(call, cell, shown, area);
    }
}

// Characters by how often they are in a text or drawn.
using CharCounts = std::map<char16_t, int32_t>;

// The vertical editions switch title side lines at these and draw nothing.
bool IsTitleSwitch(char16_t c) { return c == u'︽' || c == u'︾' || c == u'︿' || c == u'﹀'; }

// The marks the punctuation mode draws: every one in the full modes, the
// stops and pauses the text's marks become in the reading-mark modes.
QString MarksAsDrawn(QString text, TBiaoDianType mode)
{
    QString reduced;
    switch (mode) {
    case TBiaoDianType::JUDOU: ToJuDou(reduced, text); return reduced;
    case TBiaoDianType::JUDIAN: ToJuDian(reduced, text); return reduced;
    case TBiaoDianType::PUTONG:
    case TBiaoDianType::ZHINENG: return text;
    default: return StripPunctuation(text);
    }
}

// 【 and 】 open and close tags, or stand as text where no tag may: the
// text alone does not say which.
bool IsTagBracket(char16_t c) { return c == u'【' || c == u'】' || c == u'︻' || c == u'︼'; }

// A surrogate without its pair: the glyph walk joins it to the unit after
// it, whatever that is.
bool HoldsLoneSurrogate(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            return true;
    }
    return false;
}

void CountDrawable(QStringView text, CharCounts& counts)
{
    for (const QChar c : text)
        if (IsHan(c.unicode()) || (IsPunctMark(c.unicode()) && !IsTagBracket(c.unicode())))
            ++counts[c.unicode()];
}

// Whether a font's characters keep within their cells, and the columns of
// a box of fixed pitch are as wide as its characters: a larger face spills
// its ink over the cells beside it and, at a page's edge, off the page.
bool FitsItsCells(const TFontStyle& font)
{
    // A width of 0 is the face's own, about as wide as the glyph is high.
    const int32_t width = font.WIDTH > 0 ? font.WIDTH : font.SIZE;
    return font.SIZE <= font.WORD_HEIGHT && width <= font.WORD_WIDTH;
}

bool FontsFitTheirCells(const TStyle& style)
{
    const TBoxSize& box = style.TEXT_BOX.size;
    const TFontPair& fonts = style.TEXT_BOX.MFONT_GROUP;
    const bool fixedPitch = g_Edition->Kind() == EditionKind::Woodblock;
    // A box of a single cell has no room to squeeze a mark pulled onto it
    // into, and a longer cell never fits. The whole box, not the column or
    // line its blanks leave: a column shorter than its cells shares its
    // length among its glyphs, which the checks follow onto the page.
    // The same for a note's cell, which sets the height of a horizontal
    // line that holds a note.
    const auto twiceInTheBox = [&box](const TFontStyle& font) {
        return 2 * int64_t(font.WORD_HEIGHT) <= box.BOX_HEIGHT && 2 * int64_t(font.WORD_WIDTH) <= box.BOX_WIDTH;
    };
    return FitsItsCells(fonts.TEXT_FONT) && FitsItsCells(fonts.ZHU_FONT) && twiceInTheBox(fonts.TEXT_FONT) &&
           twiceInTheBox(fonts.ZHU_FONT) &&
           (!fixedPitch || box.BOX_WIDTH / std::max(box.LINES, 1) >= fonts.TEXT_FONT.WORD_WIDTH);
}

// The characters of a text (its 【…】 tags left out) that the columns draw,
// in the forms they are drawn in.
CharCounts TextCharacters(const QString& text, TBiaoDianType mode)
{
    QString kept;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'【') {
            const qsizetype close = text.indexOf(u'】', i);
            if (close >= 0) {
                i = close;
                continue;
            }
        }
        kept += text[i];
    }
    // The typesetter's vertical forms, then the mode's marks of each
    // column, then the forms the drawing stands upright in the column.
    const bool vertical = g_Edition->Kind() != EditionKind::Horizontal;
    if (vertical)
        ToVerticalPunct(kept);
    kept = MarksAsDrawn(kept, mode);
    if (vertical) {
        QString drawn;
        for (const QChar c : kept)
            if (!IsTitleSwitch(VerticalDrawingForm(c.unicode())))
                drawn += QChar(VerticalDrawingForm(c.unicode()));
        kept = drawn;
    }
    CharCounts counts;
    CountDrawable(kept, counts);
    return counts;
}

// A recorded glyph whose ink lies whole inside the sheet (the page less
// its border), where the sheet's clip cuts none of it (a mark's own clip
// trims only the empty part of its cell). The ink is the face's where the
// Dc takes the installed faces, else the synthetic cell; ink that a face
// draws a pixel or two past its em square is the face's, not the page's.
// Ink boxes by font and text: a long run measures the same glyph in the
// same font thousands of times, and each look-up resolves the face anew.
using InkKey = std::tuple<int32_t, int32_t, int32_t, bool, QString, QString>;
using InkBoxes = std::map<InkKey, WinRect>;

WinRect InkOf(RecordingDc& dc, const DcCall& call, InkBoxes& known)
{
    const DcFont& font = call.state.font;
    const InkKey key{font.height, font.width, font.weight, font.italic, font.face, call.text};
    if (const auto it = known.find(key); it != known.end())
        return it->second;
    const DcFont old = dc.SelectFont(font);
    const WinRect ink = dc.GetInkBox(call.text);
    dc.SelectFont(old);
    return known.emplace(key, ink).first->second;
}

bool Whole(RecordingDc& dc, const DcCall& call, const WinRect& sheet, InkBoxes& known)
{
    const WinRect cell = GlyphCell(call, false);
    if (cell.left < cell.right && cell.top < cell.bottom && !Outside(cell, sheet))
        return true;  // the ink within the cell is inside as well
    const WinRect ink = InkOf(dc, call, known);
    WinRect set = cell;
    if (!ink.IsEmpty()) {
        const WinRect drawn{call.args[0] + ink.left, call.args[1] + ink.top, call.args[0] + ink.right,
                            call.args[1] + ink.bottom};
        set = {std::max(drawn.left, cell.left), std::max(drawn.top, cell.top), std::min(drawn.right, cell.right),
               std::min(drawn.bottom, cell.bottom)};
        if (set.left >= set.right || set.top >= set.bottom)
            set = drawn;
    }
    return set.left < set.right && set.top < set.bottom && !Outside(set, sheet);
}

// Where a body glyph's ink lies on the page, and whether it is a mark.
struct PlacedInk {
    WinRect box;
    QString text;
    bool mark = false;
};

WinRect InkOnThePage(RecordingDc& dc, const DcCall& call, InkBoxes& known)
{
    const WinRect ink = InkOf(dc, call, known);
    return {call.args[0] + ink.left, call.args[1] + ink.top, call.args[0] + ink.right, call.args[1] + ink.bottom};
}

bool Overlap(const WinRect& a, const WinRect& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The marks whose ink lies over a character's ink: a mark set where a
// character stands (a bracket drawn over the character beside it, marks
// squeezed onto the characters of a column). Characters are bucketed by
// where their ink lies, so that a page is looked over in linear time.
void CountMarksOverCharacters(const std::vector<PlacedInk>& inks, int32_t shownPage, int32_t& count, QString& first)
{
    constexpr int32_t kBucket = 32;
    std::map<std::pair<int32_t, int32_t>, std::vector<const PlacedInk*>> characters;
    const auto eachBucket = [](const WinRect& box, const auto& visit) {
        for (int32_t bx = box.left / kBucket; bx <= (box.right - 1) / kBucket; ++bx)
            for (int32_t by = box.top / kBucket; by <= (box.bottom - 1) / kBucket; ++by)
                visit(std::make_pair(bx, by));
    };
    // A box spanning a great many buckets (a glyph set far off) is not
    // compared: it could not be drawn whole on the page either.
    const auto tooLarge = [](const WinRect& box) { return box.Width() > 64 * kBucket || box.Height() > 64 * kBucket; };
    for (const PlacedInk& ink : inks)
        if (!ink.mark && !ink.box.IsEmpty() && !tooLarge(ink.box))
            eachBucket(ink.box, [&](const auto& key) { characters[key].push_back(&ink); });
    for (const PlacedInk& mark : inks) {
        if (!mark.mark || mark.box.IsEmpty() || tooLarge(mark.box))
            continue;
        const PlacedInk* under = nullptr;
        eachBucket(mark.box, [&](const auto& key) {
            const auto it = characters.find(key);
            if (it == characters.end() || under)
                return;
            for (const PlacedInk* character : it->second)
                if (Overlap(mark.box, character->box)) {
                    under = character;
                    return;
                }
        });
        if (under && count++ == 0)
            first = QStringLiteral("%1 at %2,%3-%4,%5 over %6 at %7,%8-%9,%10 on shown page %11")
                        .arg(mark.text)
                        .arg(mark.box.left)
                        .arg(mark.box.top)
                        .arg(mark.box.right)
                        .arg(mark.box.bottom)
                        .arg(under->text)
                        .arg(under->box.left)
                        .arg(under->box.top)
                        .arg(under->box.right)
                        .arg(under->box.bottom)
                        .arg(shownPage);
    }
}

// The body glyphs of one drawn unit that the Dc shows whole inside the page;
// the first that it does not, with where it was set, to name in a fault.
// The ink of those drawn whole goes to inks.
void CountBodyGlyphs(RecordingDc& dc, const WinRect& page, int32_t shownPage, const std::vector<TGlyph>& body,
                     CharCounts& drawn, QString& firstPartial, std::vector<PlacedInk>& inks)
{
    std::multimap<std::tuple<QString, int32_t, int32_t>, const DcCall*> shown;
    InkBoxes known;
    for (const DcCall& call : dc.Calls())
        if (call.kind == DcCall::TextOut)
            shown.emplace(std::make_tuple(call.text, call.args[0], call.args[1]), &call);
    for (const TGlyph& glyph : body) {
        const auto it = shown.find(std::make_tuple(glyph.text, glyph.x, glyph.y));
        if (it == shown.end())
            continue;
        CharCounts counted;
        CountDrawable(glyph.text, counted);
        if (Whole(dc, *it->second, page, known)) {
            for (const auto& [c, n] : counted)
                drawn[c] += n;
            const bool mark = glyph.text.size() == 1 && IsPunctMark(glyph.text[0].unicode());
            if (!glyph.text.trimmed().isEmpty())
                inks.push_back({InkOnThePage(dc, *it->second, known), glyph.text, mark});
        } else if (!counted.empty() && firstPartial.isEmpty()) {
            firstPartial = Where(*it->second, GlyphCell(*it->second, true), shownPage, page);
        }
        shown.erase(it);
    }
}

// The first character whose count differs, with both counts.
QString FirstUndrawn(const CharCounts& text, const CharCounts& drawn)
{
    CharCounts all = text;
    for (const auto& [c, n] : drawn)
        all.emplace(c, 0);
    for (const auto& [c, n] : all) {
        const auto at = drawn.find(c);
        const int32_t shown = at == drawn.end() ? 0 : at->second;
        if (n != shown)
            return QStringLiteral("%1: %2 in the text, %3 drawn whole").arg(QChar(c)).arg(n).arg(shown);
    }
    return QString();
}

void CheckGlyphs(const RecordingDc& dc, const WinRect& page, int32_t shown, TPipelineRun& run)
{
    for (const DcCall& call : dc.Calls())
        if (call.kind == DcCall::TextOut && !call.text.trimmed().isEmpty() && Outside(GlyphCell(call, false), page))
            ++run.glyphsSetOutside;
    CountShownOutside(dc, page, shown, run.glyphsOutside, run.firstOutside);
}

int32_t PageHan(const TPageTable& table)
{
    int32_t n = 0;
    for (const TPageRec& page : table.pages) {
        for (const TPageLine& line : page.lines)
            n += CountHan(line.text, true);
        for (const TPageLine& line : page.headLines)
            n += CountHan(line.text, true);
    }
    return n;
}

// The layout values an input may set, as a reader takes them from a file:
// each only in the editions whose files store it (and whose ranges bound
// it); null in the others, whose readers leave it at its default.
int32_t* FieldOf(TStyle& s, uint8_t index)
{
    constexpr uint8_t W = 1, V = 2, H = 4, WV = W | V, ALL = W | V | H;
    TBoxSize& box = s.TEXT_BOX.size;
    TFontStyle& text = s.TEXT_BOX.MFONT_GROUP.TEXT_FONT;
    TFontStyle& note = s.TEXT_BOX.MFONT_GROUP.ZHU_FONT;
    const std::pair<int32_t*, uint8_t> fields[] = {
        {&box.BOX_WIDTH, ALL},           {&box.BOX_HEIGHT, ALL},           {&box.LINES, ALL},
        {&box.TEXT_PER_LINE, ALL},       {&box.ZHU_PER_LINE, ALL},         {&box.TOP_SPACE, WV},
        {&box.BOTTOM_SPACE, WV},         {&box.SPLIT_LINE_WIDTH, ALL},     {&box.WORD_LINES, H},
        {&box.ZHU_LINES, H},             {&box.LEFT_SPACE, H},             {&box.RIGHT_SPACE, H},
        {&s.OUT_BORDER, W},              {&s.IN_BORDER, W},                {&s.SPACE, W},
        {&s.MID_WIDTH, W},               {&s.MID_UP_HEIGHT, W},            {&s.MID_MID_HEIGHT, W},
        {&s.MID_LINE, W},                {&s.SIDE_BOX.BOX_WIDTH, V},       {&s.SIDE_BOX.BOX_TITLE_POS, V},
        {&s.SIDE_BOX.BOX_PAGE_POS, V},   {&s.PAGE_BAR.HEAD_HEIGHT, H},     {&s.PAGE_BAR.FOOT_HEIGHT, H},
        {&s.PAGE_BAR.TITLE_POS_TYPE, H}, {&s.PAGE_BAR.PAGE_POS_TYPE, H},   {&text.SIZE, ALL},
        {&text.WIDTH, ALL},              {&text.WORD_HEIGHT, ALL},         {&text.WORD_WIDTH, ALL},
        {&note.SIZE, ALL},               {&note.WIDTH, ALL},               {&note.WORD_HEIGHT, ALL},
        {&note.WORD_WIDTH, ALL},         {&s.HEAD_BOX.size.BOX_HEIGHT, WV}, {&s.HEAD_BOX.size.LINES, WV},
    };
    const auto& [field, editions] = fields[index % std::size(fields)];
    return (editions >> int(g_Edition->Kind()) & 1) != 0 ? field : nullptr;
}

// The bytes of an input, taken from the front; 0 past the end.
struct InputBytes {
    const QByteArray& bytes;
    qsizetype at = 0;

    uint8_t Take() { return at < bytes.size() ? uint8_t(bytes[at++]) : 0; }
    // A raw int32, hundreds of one byte, or four bytes modulo a page side.
    int32_t TakeValue()
    {
        const uint8_t form = Take();
        uint32_t raw = 0;
        for (int i = 0; i < 4; ++i)
            raw = raw << 8 | Take();
        switch (form % 3) {
        case 0: return int32_t(raw);
        case 1: return int32_t(raw & 0xFF) * 100;
        default: return int32_t(raw % uint32_t(kMaxLayoutLength));
        }
    }
    QString TakeText()
    {
        const bool utf8 = Take() % 2 == 0;
        const QByteArray rest = bytes.mid(std::min(at, bytes.size()));
        if (utf8)
            return QString::fromUtf8(rest);
        return QString::fromUtf16(reinterpret_cast<const char16_t*>(rest.constData()), rest.size() / 2);
    }
};

}  // namespace

TBiaoDianType PunctuationModeOf(uint8_t flags, TBiaoDianType editionDefault)
{
    constexpr int kModes = int(TBiaoDianType::ZHINENG) + 1;
    const int standard = std::clamp(int(editionDefault), 0, kModes - 1);
    return TBiaoDianType((standard + (flags >> 4)) % kModes);
}

bool ReadPipelineInput(const QByteArray& input, TParaSet& set, QString& text, bool& twoPage)
{
    InputBytes in{input};
    const uint8_t flags = in.Take();
    twoPage = (flags & 1) != 0;
    const TDisplayMode display{twoPage, false};
    EnsureOneStyle(set.styles, display);
    TStyle& style = *set.styles.First();
    style.BIAO_DIAN.BIAODIAN_TYPE = PunctuationModeOf(flags, style.BIAO_DIAN.BIAODIAN_TYPE);
    for (int n = (flags >> 1) & 7; n > 0; --n) {
        int32_t* field = FieldOf(style, in.Take());
        const int32_t value = in.TakeValue();
        if (field)
            *field = value;
    }
    UpdateStylePitch(style);
    ComputeStylePageSize(style, display);
    if (FindLayoutFault(style))
        return false;
    text = in.TakeText();
    return true;
}

std::optional<TPipelineRun> RunPipelineInput(const QByteArray& input)
{
    TParaSet set;
    QString text;
    bool twoPage = false;
    if (!ReadPipelineInput(input, set, text, twoPage))
        return std::nullopt;
    return RunPipeline(text, set, twoPage);
}

QString PipelineFault(const TPipelineRun& run)
{
    if (run.pages > PagesBound(run.text))
        return QStringLiteral("%1 pages").arg(run.pages);
    if (run.textHan >= 0 && run.textHan != run.pageHan)
        return QStringLiteral("%1 Han characters in the text, %2 on the pages").arg(run.textHan).arg(run.pageHan);
    if (run.glyphsOutside > 0)
        return QStringLiteral("%1 glyphs outside the page, first %2").arg(run.glyphsOutside).arg(run.firstOutside);
    if (!run.undrawn.isEmpty())
        return QStringLiteral("not drawn once and whole, %1").arg(run.undrawn);
    if (run.marksOverCharacters > 0)
        return QStringLiteral("%1 marks over a character, first %2")
            .arg(run.marksOverCharacters)
            .arg(run.firstMarkOverCharacter);
    return QString();
}

int32_t PagesBound(const QString& text) { return int32_t(std::min<qsizetype>(2 * text.size() + 16, INT32_MAX)); }

int32_t CountHan(const QString& text, bool skipTags)
{
    int32_t n = 0;
    bool inTag = false;
    for (const QChar c : text) {
        if (skipTags && c == u'<')
            inTag = true;
        else if (skipTags && c == u'>')
            inTag = false;
        else if (!inTag && IsHan(c.unicode()))
            ++n;
    }
    return n;
}

bool TagsKeepText(const QString& text)
{
    // Angle brackets are tags of the column strings.
    if (text.contains(u'<') || text.contains(u'>'))
        return false;
    static const QRegularExpression kept(QStringLiteral("^(TT|-?\\d*(-\\d+)?BK|ZJ-?\\d*|-ZJ|ZW|-ZW)$"));
    // These set a mode and drop the rest of their line.
    static const QRegularExpression ending(QStringLiteral("^(DH|-DH|HS\\d*)$"));
    for (qsizetype at = text.indexOf(u'【'); at >= 0; at = text.indexOf(u'【', at + 1)) {
        const qsizetype close = text.indexOf(u'】', at);
        if (close < 0)
            return false;
        const QString tag = text.mid(at + 1, close - at - 1);
        const bool endsLine = close + 1 == text.size() || text[close + 1] == u'\n' || text[close + 1] == u'\r';
        if (!kept.match(tag).hasMatch() && !(endsLine && ending.match(tag).hasMatch()))
            return false;
    }
    return !text.contains(u'】') || text.count(u'】') == text.count(u'【');
}

QString TextAsRead(const QString& text)
{
    QStringList lines = text.split(u'\n');
    for (QString& line : lines)
        if (const qsizetype zero = line.indexOf(QChar(0)); zero >= 0)
            line.truncate(zero);
    return lines.join(u'\n');
}

bool TypesetPipelineText(const QString& text, TParaSet& set, bool twoPage, TPageTable& table,
                         TTypesetter& typesetter)
{
    g_TwoPageMode = twoPage ? 1 : 0;
    g_FourInOneMode = 0;
    const TDisplayMode display{twoPage, false};
    EnsureOneStyle(set.styles, display);
    g_TextLines.clear();
    for (QString line : TextAsRead(text).split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        g_TextLines.push_back(line);
    }
    typesetter.display = display;
    return TypesetPages(set, table, typesetter);
}

TPipelineRun RunPipeline(const QString& text, TParaSet& set, bool twoPage,
                         const std::function<void(TPageTable&)>& damage)
{
    const TDisplayMode display{twoPage, false};
    TPageTable table;
    TTypesetter typesetter;
    TPipelineRun run;
    run.text = TextAsRead(text);
    run.textHan = TagsKeepText(run.text) ? CountHan(run.text, false) : -1;
    const bool typeset = TypesetPipelineText(text, set, twoPage, table, typesetter);
    // Characters drawn larger than their cells may spill off the page.
    const bool fit = set.styles.First() && FontsFitTheirCells(*set.styles.First());
    run.pages = int32_t(table.pages.Size());
    run.pageHan = PageHan(table);
    if (!typeset || table.pages.Size() == 0)
        return run;
    if (damage)
        damage(table);

    // What opening a text leaves for the view.
    g_CurrentParaSet = &set;
    g_CurrentPages = &table;
    g_CurrentStyle = set.styles.First();
    g_CurrentCover = nullptr;
    g_VolumeShown = true;
    g_CurrentPage = 0;
    for (TStyle& style : set.styles) {
        SyncStyleFonts(style);
        ComputeStylePageSize(style, display);
    }
    ApplyCoverSizes(set);
    PageRenderer view;
    RebuildContents(view.LeafTexts, true, false);
    view.TextName = typesetter.title.isEmpty() ? QStringLiteral("書名") : typesetter.title;
    view.ClientSize = QSize(1200, 900);
    view.ShownPageCount = GetShownPageCount();
    view.CalcPageExtent();
    view.ZoomFactor = 1.0;
    view.ApplyZoom();
    // Marks are set by their ink: in the synthetic faces every mark is a
    // full cell of ink, which no half cell holds.
    RecordingDc dc;
    dc.UseInstalledFaces();
    std::vector<TGlyph> body;
    view.BodyGlyphLog = &body;
    const TBiaoDianType mode = PageRenderer::PunctuationMode();
    // A spacing of no cells (or fewer) sets its whole run over one cell,
    // each character a device unit past the one before, and a long run
    // past the page; one of tens of thousands of cells makes each cell
    // longer than any column, and sets a mark pulled after one past the
    // page.
    // The characters are those of the text as read: a zero unit drops the
    // rest of its line.
    static const QRegularExpression noCells(QStringLiteral("【ZJ(-|(0*|\\d{5,})】)"));
    const bool checkDrawn = fit && run.textHan >= 0 && !run.text.contains(noCells) && !HoldsLoneSurrogate(run.text);
    // Where marks take cells of their own they stand clear of the
    // characters; the stops of the reading-mark modes share a character's
    // cell, beside its ink where the column is wide enough.
    const bool marksTakeCells = mode == TBiaoDianType::PUTONG || mode == TBiaoDianType::ZHINENG;
    CharCounts drawn;
    QString firstPartial;
    for (int32_t shown = 0; shown < view.ShownPageCount; ++shown) {
        dc.ClearCalls();
        body.clear();
        RenderPage(view, dc, shown, QPoint());
        // RenderPage may switch styles: the sheet is the extent it drew in.
        const WinRect& e = view.ScaledExtent;
        const WinRect sheet{e.left / 100, e.top / 100, e.right / 100 + 1, e.bottom / 100 + 1};
        CheckGlyphs(dc, sheet, shown, run);
        const WinRect& f = view.FrameRect;
        CountShownOutside(dc, {f.left / 100, f.top / 100, f.right / 100 + 1, f.bottom / 100 + 1}, shown,
                          run.glyphsOutsideFrame, run.firstOutsideFrame);
        const int32_t b = view.ScaledBorder;
        std::vector<PlacedInk> inks;
        CountBodyGlyphs(dc, {(e.left + b) / 100, (e.top + b) / 100, (e.right - b) / 100 + 1, (e.bottom - b) / 100 + 1},
                        shown, body, drawn, firstPartial, inks);
        if (checkDrawn && marksTakeCells)
            CountMarksOverCharacters(inks, shown, run.marksOverCharacters, run.firstMarkOverCharacter);
    }
    if (checkDrawn)
        run.undrawn = FirstUndrawn(TextCharacters(run.text, mode), drawn);
    if (!run.undrawn.isEmpty() && !firstPartial.isEmpty())
        run.undrawn += QStringLiteral("; first not whole: ") + firstPartial;
    g_CurrentPages = nullptr;
    g_CurrentParaSet = nullptr;
    g_CurrentStyle = nullptr;
    return run;
}
