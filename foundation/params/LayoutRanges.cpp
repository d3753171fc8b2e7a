// The range table of the layout values and the check over a style.
#include "foundation/params/LayoutRanges.h"

#include <algorithm>

#include "foundation/Edition.h"
#include "foundation/FoundationGlobals.h"
#include "foundation/params/Style.h"

using namespace Qt::StringLiterals;

namespace {

// The editions a row applies to.
enum : uint8_t { W = 1, V = 2, H = 4, WV = W | V, VH = V | H, ALL = W | V | H };

// A value checked and the field it is read from (null when it is no plain
// field), so that a fault can be traced to the text it was read from.
struct Field {
    // The stored value as read; Outside compares it against bounds clamped to the 32-bit range and
    // copies it into the fault unchanged.
    int32_t value;
    // Copied into TLayoutFault::at. Of takes a const reference, so this points at the field inside
    // the style being checked, not at a copy.
    const void* at;
};
// Pairs a value with its own address. Each row lambda passes a member of the TStyle it was given,
// so the address stays valid as long as that style does.
Field Of(const int32_t& field) { return {field, &field}; }
// Deleted for temporaries: the address of a computed value would dangle once the call returned. A
// value that is not a plain field builds a Field with a null address instead, as the punctuation
// row does.
Field Of(int32_t&&) = delete;

using Value = Field (*)(const TStyle&);
using Bound = int64_t (*)(const TStyle&);

// One checked value: the editions it applies under, the caption the user knows it by, how it is
// shown, how to read it and its bounds. Each bound is a function of the whole style, so it can
// depend on fields that earlier rows have already passed.
struct Row {
    uint8_t editions;
    const char16_t* caption;
    TRangeUnit unit;
    Value value;
    Bound min;
    Bound max;
    // When set, this replaces max under TLayoutCheck::Typed; rows without one use max for both
    // checks.
    Bound typedMax = nullptr;  // a lower bound for a typed value, when any
};

// A constant bound in the shape of a Bound pointer. Each N instantiates its own function, so
// Fixed<0> and Fixed<kLine> can sit in the same column of the table.
template <int64_t N>
int64_t Fixed(const TStyle&)
{
    return N;
}

// Shorthands for the two box sizes that the derived bounds read.
const TBoxSize& Text(const TStyle& s) { return s.TEXT_BOX.size; }
const TBoxSize& Head(const TStyle& s) { return s.HEAD_BOX.size; }

// Room a count may cut into cells of one pixel at least; at least one cell.
int64_t CellsIn(int64_t length, int64_t cell = kMinLayoutCell) { return std::max<int64_t>(length / cell, 1); }

// The column length of the woodblock and vertical text box, and the line
// length of the horizontal one.
int64_t ColumnLength(const TStyle& s) { return int64_t(Text(s).BOX_HEIGHT) - Text(s).TOP_SPACE - Text(s).BOTTOM_SPACE; }
// Both lengths subtract in 64 bits from int32 fields. When the blanks exceed the box, the length
// goes negative and CellsIn floors the count at 1.
int64_t LineLength(const TStyle& s) { return int64_t(Text(s).BOX_WIDTH) - Text(s).LEFT_SPACE - Text(s).RIGHT_SPACE; }

// Columns no narrower than a layout cell beside their rules.
int64_t MaxColumns(const TBoxSize& box)
{
    // With n columns there are n-1 rules, so n*cell + (n-1)*rule <= width is the same as
    // n*(cell+rule) <= width+rule. For example, width 10000 and rule 100 give
    // (10000+100)/(100+100) = 50 columns.
    return CellsIn(int64_t(box.BOX_WIDTH) + box.SPLIT_LINE_WIDTH, int64_t(box.SPLIT_LINE_WIDTH) + kMinLayoutCell);
}
// Cells that hold the smallest glyph.
int64_t GlyphCellsIn(int64_t length) { return CellsIn(length, kMinGlyphSize); }

// A length the text font's cell must fit in, clamped into the length range.
int64_t AtLeastCell(int32_t cell) { return std::clamp<int64_t>(cell, kMinLayoutCell, kMaxLayoutLength); }

// Short names so each table row stays on a line: L and C choose how a value is shown, and the rest
// are the fixed bounds.
constexpr TRangeUnit L = TRangeUnit::Length;
constexpr TRangeUnit C = TRangeUnit::Count;
constexpr int64_t kLength = kMaxLayoutLength;
constexpr int64_t kLine = kMaxLayoutLineWidth;
constexpr int64_t kCount = kMaxLayoutCount;
constexpr int64_t kCell = kMinLayoutCell;

// In check order: a value is checked after those its bounds derive from.
const Row kRows[] = {
    // The frame (woodblock).
    {W, u"外框綫粗", L, [](const TStyle& s) { return Of(s.OUT_BORDER); }, Fixed<0>, Fixed<kLine>},
    {W, u"内框綫粗", L, [](const TStyle& s) { return Of(s.IN_BORDER); }, Fixed<0>, Fixed<kLine>},
    {W, u"内外框留白", L, [](const TStyle& s) { return Of(s.SPACE); }, Fixed<0>, Fixed<kLength>},
    // The text box: its sides, its blanks, then the counts that cut it.
    {WV | H, u"頁內框寬", L, [](const TStyle& s) { return Of(Text(s).BOX_WIDTH); },
     [](const TStyle& s) {
         // A vertical column is as wide as the text font's cell at least.
         return g_Edition->Kind() == EditionKind::Vertical ? AtLeastCell(s.TEXT_BOX.MFONT_GROUP.TEXT_FONT.WORD_WIDTH)
                                                           : kCell;
     },
     Fixed<kLength>},
    {ALL, u"頁內框高", L, [](const TStyle& s) { return Of(Text(s).BOX_HEIGHT); },
     [](const TStyle& s) {
         // A horizontal line is as high as the text font's cell at least.
         return g_Edition->Kind() == EditionKind::Horizontal ? AtLeastCell(s.TEXT_BOX.MFONT_GROUP.TEXT_FONT.WORD_HEIGHT)
                                                             : kCell;
     },
     Fixed<kLength>},
    {ALL, u"行間綫粗", L, [](const TStyle& s) { return Of(Text(s).SPLIT_LINE_WIDTH); }, Fixed<0>, Fixed<kLine>},
    {WV, u"頂部空白", L, [](const TStyle& s) { return Of(Text(s).TOP_SPACE); }, Fixed<0>,
     [](const TStyle& s) { return int64_t(Text(s).BOX_HEIGHT) - kCell; }},
    {WV, u"底部空白", L, [](const TStyle& s) { return Of(Text(s).BOTTOM_SPACE); }, Fixed<0>,
     [](const TStyle& s) { return int64_t(Text(s).BOX_HEIGHT) - Text(s).TOP_SPACE - kCell; }},
    {H, u"左邊空白", L, [](const TStyle& s) { return Of(Text(s).LEFT_SPACE); }, Fixed<0>,
     [](const TStyle& s) { return int64_t(Text(s).BOX_WIDTH) - kCell; }},
    {H, u"右邊空白", L, [](const TStyle& s) { return Of(Text(s).RIGHT_SPACE); }, Fixed<0>,
     [](const TStyle& s) { return int64_t(Text(s).BOX_WIDTH) - Text(s).LEFT_SPACE - kCell; }},
    {W, u"每頁行數", C, [](const TStyle& s) { return Of(Text(s).LINES); }, Fixed<1>,
     [](const TStyle& s) { return MaxColumns(Text(s)); },
     [](const TStyle& s) { return int64_t(MaxColumnsOf(Text(s))); }},
    {VH, u"每頁行數", C, [](const TStyle& s) { return Of(Text(s).LINES); }, Fixed<1>, Fixed<kCount>},
    {WV, u"每行大字", C, [](const TStyle& s) { return Of(Text(s).TEXT_PER_LINE); }, Fixed<1>,
     [](const TStyle& s) { return CellsIn(ColumnLength(s)); }, [](const TStyle& s) { return GlyphCellsIn(ColumnLength(s)); }},
    {WV, u"每行小字", C, [](const TStyle& s) { return Of(Text(s).ZHU_PER_LINE); }, Fixed<1>,
     [](const TStyle& s) { return CellsIn(ColumnLength(s)); }, [](const TStyle& s) { return GlyphCellsIn(ColumnLength(s)); }},
    {H, u"每行大字", C, [](const TStyle& s) { return Of(Text(s).TEXT_PER_LINE); }, Fixed<1>,
     [](const TStyle& s) { return CellsIn(LineLength(s)); }, [](const TStyle& s) { return GlyphCellsIn(LineLength(s)); }},
    {H, u"每行小字", C, [](const TStyle& s) { return Of(Text(s).ZHU_PER_LINE); }, Fixed<1>,
     [](const TStyle& s) { return CellsIn(LineLength(s)); }, [](const TStyle& s) { return GlyphCellsIn(LineLength(s)); }},
    {H, u"大字行數", C, [](const TStyle& s) { return Of(Text(s).WORD_LINES); }, Fixed<1>,
     [](const TStyle& s) { return CellsIn(Text(s).BOX_HEIGHT); },
     [](const TStyle& s) { return GlyphCellsIn(Text(s).BOX_HEIGHT); }},
    {H, u"小字行數", C, [](const TStyle& s) { return Of(Text(s).ZHU_LINES); }, Fixed<1>,
     [](const TStyle& s) { return CellsIn(Text(s).BOX_HEIGHT); },
     [](const TStyle& s) { return GlyphCellsIn(Text(s).BOX_HEIGHT); }},
    // The head box (woodblock; the vertical record keeps one it never shows).
    {WV, u"頁眉框頁內框寬", L, [](const TStyle& s) { return Of(Head(s).BOX_WIDTH); }, Fixed<0>, Fixed<kLength>},
    {WV, u"頁眉框頁內框高", L, [](const TStyle& s) { return Of(Head(s).BOX_HEIGHT); }, Fixed<0>, Fixed<kLength>},
    {WV, u"頁眉框頂部空白", L, [](const TStyle& s) { return Of(Head(s).TOP_SPACE); }, Fixed<0>, Fixed<kLength>},
    {WV, u"頁眉框底部空白", L, [](const TStyle& s) { return Of(Head(s).BOTTOM_SPACE); }, Fixed<0>, Fixed<kLength>},
    {WV, u"頁眉框行間綫粗", L, [](const TStyle& s) { return Of(Head(s).SPLIT_LINE_WIDTH); }, Fixed<0>, Fixed<kLine>},
    {WV, u"頁眉框每頁行數", C, [](const TStyle& s) { return Of(Head(s).LINES); }, Fixed<0>, Fixed<kCount>},
    {WV, u"頁眉框每行大字", C, [](const TStyle& s) { return Of(Head(s).TEXT_PER_LINE); }, Fixed<0>, Fixed<kCount>},
    {WV, u"頁眉框每行小字", C, [](const TStyle& s) { return Of(Head(s).ZHU_PER_LINE); }, Fixed<0>, Fixed<kCount>},
    // The centre column (woodblock): its parts fit the box's height.
    {W, u"寬度", L, [](const TStyle& s) { return Of(s.MID_WIDTH); }, Fixed<0>, Fixed<kLength>},
    {W, u"上部高度", L, [](const TStyle& s) { return Of(s.MID_UP_HEIGHT); }, Fixed<0>,
     [](const TStyle& s) { return int64_t(Text(s).BOX_HEIGHT); }},
    {W, u"中部高度", L, [](const TStyle& s) { return Of(s.MID_MID_HEIGHT); }, Fixed<0>,
     [](const TStyle& s) { return int64_t(Text(s).BOX_HEIGHT) - s.MID_UP_HEIGHT; }},
    {W, u"中縫黑綫", L, [](const TStyle& s) { return Of(s.MID_LINE); }, Fixed<0>,
     [](const TStyle& s) { return std::min<int64_t>(s.MID_WIDTH, kLine); }},
    {W, u"上魚尾", C, [](const TStyle& s) { return Of(s.UP_FISH_TYPE); }, Fixed<0>, Fixed<2>},
    {W, u"下魚尾", C, [](const TStyle& s) { return Of(s.DOWN_FISH_TYPE); }, Fixed<0>, Fixed<2>},
    // The vertical side box: its texts stand within the page's height.
    {V, u"框寬", L, [](const TStyle& s) { return Of(s.SIDE_BOX.BOX_WIDTH); }, Fixed<0>, Fixed<kLength>},
    {V, u"標題框高", L, [](const TStyle& s) { return Of(s.SIDE_BOX.BOX_HEIGHT); }, Fixed<0>, Fixed<kLength>},
    {V, u"標題位置", L, [](const TStyle& s) { return Of(s.SIDE_BOX.BOX_TITLE_POS); }, Fixed<0>,
     [](const TStyle& s) { return int64_t(Text(s).BOX_HEIGHT) + Head(s).BOX_HEIGHT; }},
    {V, u"頁碼位置", L, [](const TStyle& s) { return Of(s.SIDE_BOX.BOX_PAGE_POS); }, Fixed<0>,
     [](const TStyle& s) { return int64_t(Text(s).BOX_HEIGHT) + Head(s).BOX_HEIGHT; }},
    // The horizontal header and footer.
    {H, u"頁眉框高", L, [](const TStyle& s) { return Of(s.PAGE_BAR.HEAD_HEIGHT); }, Fixed<0>, Fixed<kLength>},
    {H, u"頁腳框高", L, [](const TStyle& s) { return Of(s.PAGE_BAR.FOOT_HEIGHT); }, Fixed<0>, Fixed<kLength>},
    {H, u"標題位置", C, [](const TStyle& s) { return Of(s.PAGE_BAR.TITLE_POS_TYPE); }, Fixed<0>, Fixed<4>},
    {H, u"頁碼位置", C, [](const TStyle& s) { return Of(s.PAGE_BAR.PAGE_POS_TYPE); }, Fixed<0>, Fixed<4>},
    {VH, u"新卷起始頁", C, [](const TStyle& s) { return Of(s.NEW_VOLUME_PAGE_TYPE); }, Fixed<0>, Fixed<1>},
    {ALL, u"標點", C, [](const TStyle& s) { return Field{int32_t(s.BIAO_DIAN.BIAODIAN_TYPE), nullptr}; }, Fixed<0>, Fixed<4>},
};

// The lengths of a font, by the captions of the font dialog.
struct FontField {
    // Appended to the font row's caption to name the faulting field, e.g. 正文字體 followed by 字高.
    const char16_t* caption;
    // A pointer to member, so one table serves every TFontStyle the check reaches, including those
    // in lists.
    int32_t TFontStyle::*field;
    // The upper bound only; FontFault uses 0 as the lower bound for every field.
    int32_t max;
};
// Checked in this order; FontFault stops at the first field outside [0, max].
const FontField kFontFields[] = {
    {u"字高", &TFontStyle::SIZE, kMaxGlyphSize},
    {u"字寬", &TFontStyle::WIDTH, kMaxGlyphSize},
    {u"間距", &TFontStyle::WORD_HEIGHT, kMaxLayoutLength},
    {u"行寬", &TFontStyle::WORD_WIDTH, kMaxLayoutLength},
    {u"框寬", &TFontStyle::OUTLINE_WIDTH, kMaxLayoutLineWidth},
};

// The style's fonts by the captions of their buttons.
struct FontRow {
    // The same edition bits as the layout rows; a font is checked only when this mask includes the
    // installed edition.
    uint8_t editions;
    const char16_t* caption;
    // Returns a reference into the style so that the fault's address is the real field.
    const TFontStyle& (*font)(const TStyle&);
};
// Checked after every layout row, and only while no fault has been found.
const FontRow kFonts[] = {
    {ALL, u"正文字體", [](const TStyle& s) -> const TFontStyle& { return s.TEXT_BOX.MFONT_GROUP.TEXT_FONT; }},
    {ALL, u"注文字體", [](const TStyle& s) -> const TFontStyle& { return s.TEXT_BOX.MFONT_GROUP.ZHU_FONT; }},
    {WV, u"頁眉框正文字體", [](const TStyle& s) -> const TFontStyle& { return s.HEAD_BOX.MFONT_GROUP.TEXT_FONT; }},
    {WV, u"頁眉框注文字體", [](const TStyle& s) -> const TFontStyle& { return s.HEAD_BOX.MFONT_GROUP.ZHU_FONT; }},
    {W, u"上部文字大字字體", [](const TStyle& s) -> const TFontStyle& { return s.MID_UP_FONT.TEXT_FONT; }},
    {W, u"上部文字小字字體", [](const TStyle& s) -> const TFontStyle& { return s.MID_UP_FONT.ZHU_FONT; }},
    {W, u"中部文字大字字體", [](const TStyle& s) -> const TFontStyle& { return s.MID_MID_FONT.TEXT_FONT; }},
    {W, u"中部文字小字字體", [](const TStyle& s) -> const TFontStyle& { return s.MID_MID_FONT.ZHU_FONT; }},
    {W, u"下部文字大字字體", [](const TStyle& s) -> const TFontStyle& { return s.MID_DOWN_FONT.TEXT_FONT; }},
    {W, u"下部文字小字字體", [](const TStyle& s) -> const TFontStyle& { return s.MID_DOWN_FONT.ZHU_FONT; }},
    {V, u"標題字體", [](const TStyle& s) -> const TFontStyle& { return s.SIDE_BOX.TITLE_FONT.TEXT_FONT; }},
    {V, u"頁碼字體", [](const TStyle& s) -> const TFontStyle& { return s.SIDE_BOX.PAGE_FONT.TEXT_FONT; }},
    {H, u"標題字體", [](const TStyle& s) -> const TFontStyle& { return s.PAGE_BAR.TITLE_FONT.TEXT_FONT; }},
    {H, u"頁碼字體", [](const TStyle& s) -> const TFontStyle& { return s.PAGE_BAR.PAGE_FONT.TEXT_FONT; }},
};

// The bit for the installed edition. With no edition installed it falls back to W, like the
// woodblock case.
uint8_t InstalledEdition()
{
    if (!g_Edition)
        return W;
    switch (g_Edition->Kind()) {
    case EditionKind::Vertical: return V;
    case EditionKind::Horizontal: return H;
    case EditionKind::Woodblock: break;
    }
    // Reached for Woodblock and for any kind the switch does not list.
    return W;
}

// The fault of one value, when it lies outside [min, max] (max raised to
// min where a derived bound falls below it).
std::optional<TLayoutFault> Outside(QString caption, TRangeUnit unit, Field field, int64_t min, int64_t max)
{
    // Derived bounds are 64-bit and may leave the int32 range. Clamping lets them be compared with
    // the int32 value and stored in the fault.
    min = std::clamp<int64_t>(min, INT32_MIN, INT32_MAX);
    // A derived max below min is raised to it, so the range is never empty. For example, a
    // top-space bound with BOX_HEIGHT 50 gives 50-100 = -50; with min 0 the range becomes [0, 0].
    max = std::clamp<int64_t>(std::max(min, max), INT32_MIN, INT32_MAX);
    if (field.value >= min && field.value <= max)
        return std::nullopt;
    // styleName is left empty here; the public FindLayoutFault fills it in for faults from every
    // source.
    return TLayoutFault{std::move(caption), QString(), field.value, int32_t(min), int32_t(max), unit, field.at};
}

// Checks one font's lengths against [0, max] in the order of kFontFields and returns the first
// fault.
std::optional<TLayoutFault> FontFault(const QString& caption, const TFontStyle& font)
{
    for (const FontField& f : kFontFields)
        if (auto fault = Outside(caption + QString::fromUtf16(f.caption), L, Of(font.*f.field), 0, f.max))
            return fault;
    return std::nullopt;
}

// The fonts of a list, each named by the list's caption and its code.
std::optional<TLayoutFault> ListFontFault(const char16_t* caption, const TFontStyleList& list)
{
    // Each font's caption adds its MARKSTRING so entries of one list can be told apart. The loop
    // stops at the first fault; an empty list yields none.
    for (const TFontStyle& font : list)
        if (auto fault = FontFault(QString::fromUtf16(caption) + font.MARKSTRING, font))
            return fault;
    return std::nullopt;
}

// The style's lists in a fixed order: the two attached-font lists, CE_PI_ARRAY only under the
// woodblock edition, technique line widths, circled-text line widths and fonts, then the fonts and
// offsets of each mark.
std::optional<TLayoutFault> ListFault(const TStyle& style, uint8_t edition)
{
    if (auto fault = ListFontFault(u"正文附屬字體", style.ATTACH_FONT_GROUP.ATTACH_TEXT_FONT))
        return fault;
    if (auto fault = ListFontFault(u"注文附屬字體", style.ATTACH_FONT_GROUP.ATTACH_ZHU_FONT))
        return fault;
    if (edition == W)
        if (auto fault = ListFontFault(u"側批參數", style.CE_PI_ARRAY))
            return fault;
    // Each caption carries the entry's MARK so the message names the entry.
    for (const TTechnique& t : style.TECH_ARRAY)
        if (auto fault = Outside(u"特殊格式參數"_s + t.MARK + u"綫粗"_s, L, Of(t.LINES_WIDTH), 0, kLine))
            return fault;
    for (const TCirclePara& c : style.CIRCLE_ARRAY) {
        if (auto fault = Outside(u"帶圈文字參數"_s + c.MARK + u"綫粗"_s, L, Of(c.LINES_WIDTH), 0, kLine))
            return fault;
        if (auto fault = FontFault(u"帶圈文字參數"_s + c.MARK, c.font))
            return fault;
    }
    for (const TQuanDian& q : style.QUAN_DIAN_ARRAY)
        for (const TQdChar& mark : q.marks) {
            const QString caption = u"圈點參數"_s + q.QD_MARK;
            if (auto fault = FontFault(caption, mark.font))
                return fault;
            // Offsets may point either way, so unlike the other lengths here they take the
            // symmetric range [-kLength, kLength].
            for (const int32_t* move : {&mark.X_MOVE, &mark.Y_MOVE})
                if (auto fault = Outside(caption + u"位移"_s, L, Of(*move), -kLength, kLength))
                    return fault;
        }
    return std::nullopt;
}

// A length as the dialogs show it: hundredths with no trailing zeros.
QString ShownValue(int32_t value, TRangeUnit unit)
{
    // Counts and kinds show as plain integers.
    if (unit == TRangeUnit::Count)
        return QString::number(value);
    // Lengths are hundredths: 1250 gives "12.50", trimmed to "12.5"; 1200 gives "12.00", trimmed
    // to "12".
    QString text = QString::number(double(value) / 100.0, 'f', 2);
    while (text.endsWith(u'0'))
        text.chop(1);
    // The zero loop stops at the point, which is dropped here; 0 goes "0.00", "0.", "0".
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

}  // namespace

// Rows run in table order and stop at the first fault. The font and list checks run only when no
// row faulted, so exactly one fault, the first, is reported.
std::optional<TLayoutFault> FindLayoutFault(const TStyle& style, TLayoutCheck check)
{
    const uint8_t edition = InstalledEdition();
    std::optional<TLayoutFault> fault;
    for (const Row& row : kRows) {
        // Skips rows that do not apply to the installed edition.
        if ((row.editions & edition) == 0)
            continue;
        // typedMax gives counts cells of kMinGlyphSize instead of kMinLayoutCell. A column length
        // of 60000 allows 600 entries when read but 100 when typed.
        const Bound max = check == TLayoutCheck::Typed && row.typedMax ? row.typedMax : row.max;
        // Every bound is evaluated on the style as stored. A derived bound therefore reads fields
        // that earlier rows have already found in range.
        if ((fault = Outside(QString::fromUtf16(row.caption), row.unit, row.value(style), row.min(style), max(style))))
            break;
    }
    // The !fault test skips every remaining font once one faults, keeping the first fault found.
    for (const FontRow& row : kFonts)
        if (!fault && (row.editions & edition) != 0)
            fault = FontFault(QString::fromUtf16(row.caption), row.font(style));
    if (!fault)
        fault = ListFault(style, edition);
    // Only these outer checks know which style was checked, so the name is attached here,
    // whichever check found the fault.
    if (fault)
        fault->styleName = style.NAME;
    return fault;
}

// Only the cover's two fonts are checked, the text font first.
std::optional<TLayoutFault> FindLayoutFault(const TCoverPara& cover)
{
    auto fault = FontFault(u"封面大字字體"_s, cover.COVER_FONT.TEXT_FONT);
    if (!fault)
        fault = FontFault(u"封面小字字體"_s, cover.COVER_FONT.ZHU_FONT);
    if (fault)
        fault->styleName = cover.NAME;
    return fault;
}

// Covers come before styles. Each style gets the default Read check, as suits values loaded from a
// file.
std::optional<TLayoutFault> FindLayoutFault(const TParaSet& set)
{
    for (const TCoverPara& cover : set.covers)
        if (auto fault = FindLayoutFault(cover))
            return fault;
    for (const TStyle& style : set.styles)
        if (auto fault = FindLayoutFault(style))
            return fault;
    return std::nullopt;
}

// Fills the field, the shown min and max, and the value. A non-empty typed string replaces the
// stored value, so the user sees the text they entered rather than what was stored.
QString LayoutFaultMessage(const TLayoutFault& fault, const QString& typed)
{
    return u"%1應在%2至%3之間，不能是%4！"_s.arg(fault.field, ShownValue(fault.min, fault.unit),
                                                 ShownValue(fault.max, fault.unit),
                                                 typed.isEmpty() ? ShownValue(fault.value, fault.unit) : typed);
}
