/*
 * Reads and writes a parameter-set file: nested tagged text blocks holding a version header, the
 * covers and one edition-named block of styles. Export writes HEAD, PARA_COVER, then the edition's
 * block holding PARA_HEAD and STYLES. Import joins the whole file into one string, checks the
 * header and version, and then picks blocks out by tag. Files before kCoverBlocksFrom keep covers
 * among their styles, and MoveLegacyCoverStyles moves them out. Each style is parsed by the
 * installed edition through g_Edition. The woodblock parser reads its FRAME block through the
 * kFrameItems key table, then fills derived sizes once every block is read.
 */
#include "foundation/params/ParaFile.h"

#include "foundation/Edition.h"
#include "foundation/FoundationGlobals.h"
#include "foundation/io/DataFolders.h"
#include "foundation/io/TextFile.h"
#include "foundation/params/StyleBinary.h"
#include "foundation/params/TaggedBlock.h"
#include "platform/TextNumbers.h"

using namespace Qt::StringLiterals;

namespace {

// Files before this version keep their covers as styles.
constexpr int32_t kCoverBlocksFrom = 28;
// WoodblockEdition::StyleFromText reads nothing for a style at or below this version and leaves it
// as it stands.
constexpr int32_t kLastVersionWithoutText = 24;

// Used to find style blocks one after another; the search for the next open tag starts where the
// previous close tag began.
const QString kStyleOpen = u"<STYLE>"_s;
const QString kStyleClose = u"</STYLE>"_s;

// One item of the "<FRAME>" block, in the order written; items without a
// writer are read only (older files).
struct FrameItem {
    // The key as written in the FRAME block.
    QString key;
    // Null for keys that are only read; WriteFrame skips those.
    QString (*write)(const TStyle&);
    // Parses the text after the key into the style.
    void (*read)(TStyle&, QStringView value);
};

// The words that BoolItem writes; ParseBool reads them back.
QString BoolWord(bool value) { return value ? u"TRUE"_s : u"FALSE"_s; }

// The member is a template argument, so the lambdas capture nothing and convert to the plain
// function pointers FrameItem holds.
template <int32_t TStyle::*Field>
FrameItem IntItem(const QString& key)
{
    return {key, [](const TStyle& s) { return QString::number(s.*Field); },
            [](TStyle& s, QStringView v) { TTextItems::ReadInt(v, s.*Field); }};
}

template <bool TStyle::*Field>
FrameItem BoolItem(const QString& key)
{
    return {key, [](const TStyle& s) { return BoolWord(s.*Field); },
            [](TStyle& s, QStringView v) { s.*Field = TTextItems::ParseBool(v); }};
}

template <ColorRef TStyle::*Field>
FrameItem ColorItem(const QString& key)
{
    return {key, [](const TStyle& s) { return TTextItems::FormatRgbHex6(s.*Field); },
            [](TStyle& s, QStringView v) { s.*Field = TTextItems::ParseRgbHex6(v); }};
}

// Older files give the centre line as a kind: 1 thin, 2 thick.
void ReadMidLineType(TStyle& style, QStringView value)
{
    // Kinds other than 1 and 2 leave MID_LINE as it was. 100 and 500 are hundredths of a pixel, so
    // one and five pixels.
    switch (TTextItems::ParseInt(value)) {
    case 1:
        style.MID_LINE = 100;
        break;
    case 2:
        style.MID_LINE = 500;
        break;
    default:
        break;
    }
}

// Written in this order. On reading, each key found in the block is compared with every item, so
// the order of keys in the file does not matter and unknown keys are ignored.
const FrameItem kFrameItems[] = {
    {u"NAME"_s, [](const TStyle& s) { return s.NAME; }, [](TStyle& s, QStringView v) { s.NAME = v.toString(); }},
    IntItem<&TStyle::OUT_BORDER>(u"OUT_BORDER"_s),
    IntItem<&TStyle::IN_BORDER>(u"IN_BORDER"_s),
    IntItem<&TStyle::SPACE>(u"SPACE"_s),
    IntItem<&TStyle::MID_WIDTH>(u"MID_WIDTH"_s),
    IntItem<&TStyle::MID_UP_HEIGHT>(u"MID_UP_HEIGHT"_s),
    IntItem<&TStyle::MID_MID_HEIGHT>(u"MID_MID_HEIGHT"_s),
    IntItem<&TStyle::MID_LINE>(u"MID_LINE"_s),
    IntItem<&TStyle::UP_FISH_TYPE>(u"UP_FISH_TYPE"_s),
    IntItem<&TStyle::DOWN_FISH_TYPE>(u"DOWN_FISH_TYPE"_s),
    BoolItem<&TStyle::SHOW_MID_DOWN>(u"SHOW_MID_DOWN"_s),
    ColorItem<&TStyle::BORDER_COLOR>(u"BORDER_COLOR"_s),
    ColorItem<&TStyle::BACK_COLOR>(u"BACK_COLOR"_s),
    BoolItem<&TStyle::GROUND_IMAGE>(u"GROUND_IMAGE"_s),
    // A background named in a file is looked for among the program's grounds.
    {u"GROUND_NAME"_s, [](const TStyle& s) { return s.GROUND.name; },
     [](TStyle& s, QStringView v) { s.GROUND = {kGroundFolder, v.toString()}; }},
    BoolItem<&TStyle::SHOW_STAMP>(u"SHOW_STAMP"_s),
    {u"MID_LINE_TYPE"_s, nullptr, ReadMidLineType},
};

// The text strictly between the first open tag at or after from and the
// first close tag after it; closeAt is where that close tag starts, -1 when
// either tag is missing.
QStringView BlockFrom(QStringView text, const QString& open, const QString& close, qsizetype from, qsizetype& closeAt)
{
    // Reset first, so every early return reports a missing block to the caller.
    closeAt = -1;
    const qsizetype start = text.indexOf(open, from);
    if (start < 0)
        return {};
    // The body begins right after the open tag.
    const qsizetype body = start + open.size();
    const qsizetype end = text.indexOf(close, body);
    if (end < 0)
        return {};
    // Recorded only when both tags were found; the caller resumes its search from here.
    closeAt = end;
    return text.mid(body, end - body);
}

// Lines are appended with no separator added, so the tag searches work on one string.
QString ReadJoinedLines(TTextFile& file)
{
    QString text;
    QString line;
    while (file.ReadLine(line))
        text += line;
    return text;
}

// An absent or empty block adds no cover; a cover that is added gets the fixed name and the COVER
// kind.
void ReadCoverBlock(QStringView text, const QString& tag, const QString& name, TCoverList& covers, int32_t version)
{
    const QString block = TaggedBlock(text, tag);
    if (block.isEmpty())
        return;
    TCoverPara* cover = covers.AddNew();
    FontPairFromText(version, block, cover->COVER_FONT);
    cover->NAME = name;
    cover->kind = StyleKind::COVER;
}

// Writes a block only when a cover with that name exists.
void WriteCoverBlock(TTextFile& file, const TCoverList& covers, const QString& name, QStringView tag)
{
    if (const TCoverPara* cover = covers.FindByName(&TCoverPara::NAME, name))
        WriteTaggedBlock(file, tag, [&] { FontPairToText(file, cover->COVER_FONT); });
}

// Items without a writer are skipped, so read-only keys are never written back.
void WriteFrame(TTextFile& file, const TStyle& style)
{
    WriteTaggedBlock(file, u"FRAME", [&] {
        for (const FrameItem& item : kFrameItems)
            if (item.write)
                TTextItems::WriteString(file, item.key, item.write(style));
    });
}

}  // namespace

// The file ---------------------------------------------------------------------

bool ExportParaFile(const QString& path, const TParaSet& set)
{
    // Returns false when the file cannot be opened; otherwise the result depends on Close.
    TTextFile file;
    if (!file.OpenWrite(path))
        return false;
    WriteTaggedBlock(file, u"HEAD", [&] {
        // The version is zero-padded to five digits, e.g. 28 is written as 00028.
        TTextItems::WriteTag(file, QString::asprintf("<VERSION>%05d</VERSION>", int(kParamFileVersion)));
    });
    WriteTaggedBlock(file, u"PARA_COVER", [&] { CoverParasToText(file, set.covers); });
    // The styles sit in a block named by the installed edition, which the reader looks up by the
    // same name.
    WriteTaggedBlock(file, g_Edition->ParaBlockName(), [&] {
        WriteTaggedBlock(file, u"PARA_HEAD", [&] {
            TTextItems::WriteTag(file, u"FRAMES="_s + QString::number(set.styles.Size()));
        });
        WriteTaggedBlock(file, u"STYLES", [&] { StylesToText(file, set.styles); });
    });
    return file.Close();
}

bool ImportParaFile(const QString& path, TParaSet& set, const TDisplayMode& display)
{
    TTextFile file;
    return file.OpenRead(path) && ImportParaFile(file, set, display);
}

bool ImportParaFile(TTextFile& file, TParaSet& set, const TDisplayMode& display)
{
    // The whole file is read before any block is looked for.
    const QString text = ReadJoinedLines(file);
    // Without a HEAD block the file is refused and the set is left untouched.
    if (TaggedBlock(text, u"HEAD").isEmpty())
        return false;
    const int32_t version = ParseIntLikeAtoi(TaggedBlock(text, u"VERSION"));
    // Versions below the edition's minimum are also refused before anything in the set changes.
    if (version < g_Edition->MinParaFileVersion())
        return false;

    // Older files are searched for STYLE blocks across the whole text, covers included; those
    // covers are then moved out of the style list.
    if (version < kCoverBlocksFrom) {
        StylesFromText(set.styles, text, version, display);
        MoveLegacyCoverStyles(set);
    } else {
        // An absent block skips its reader, so the set's covers or styles are kept as they were
        // rather than cleared.
        const QString covers = TaggedBlock(text, u"PARA_COVER");
        if (!covers.isEmpty())
            CoverParasFromText(covers, set.covers, version);
        const QString styles = TaggedBlock(text, g_Edition->ParaBlockName());
        if (!styles.isEmpty())
            StylesFromText(set.styles, styles, version, display);
    }
    // A file without styles must not leave the typesetter without one.
    EnsureOneStyle(set.styles, display);
    // Runs after the styles are final, whichever path read them.
    ApplyCoverSizes(set);
    return true;
}

// Blocks -----------------------------------------------------------------------

void CoverParasToText(TTextFile& file, const TCoverList& covers)
{
    WriteCoverBlock(file, covers, kCoverName, u"STYLE_COVER");
    WriteCoverBlock(file, covers, kBackCoverName, u"STYLE_BACK");
}

void CoverParasFromText(QStringView text, TCoverList& covers, int32_t version)
{
    // Cleared first; either cover may then be missing if its block is absent.
    covers.Clear();
    ReadCoverBlock(text, u"STYLE_COVER"_s, kCoverName, covers, version);
    ReadCoverBlock(text, u"STYLE_BACK"_s, kBackCoverName, covers, version);
}

void StylesToText(TTextFile& file, const TStyleList& styles)
{
    for (const TStyle& style : styles)
        WriteTaggedBlock(file, u"STYLE", [&] { StyleToText(file, style); });
}

void StylesFromText(TStyleList& styles, QStringView text, int32_t version, const TDisplayMode& display)
{
    // The list is cleared before the text is scanned; if no STYLE block is found, it stays empty.
    ClearStyles(styles);
    // Only the starting point of the first search; BlockFrom overwrites it on every pass.
    qsizetype closeAt = 0;
    for (qsizetype from = 0;; from = closeAt) {
        const QStringView body = BlockFrom(text, kStyleOpen, kStyleClose, from, closeAt);
        // Ends at the first open tag without a matching close tag, or when no more open tags
        // follow.
        if (closeAt < 0)
            break;
        // An empty STYLE block adds no style, but the scan goes on past it.
        if (!body.isEmpty())
            StyleFromText(body, *styles.AddNew(), version, display);
    }
}

// Dispatches to the installed edition, whose format the file's edition block holds.
void StyleToText(TTextFile& file, const TStyle& style) { g_Edition->StyleToText(file, style); }

void StyleFromText(QStringView text, TStyle& style, int32_t version, const TDisplayMode& display)
{
    g_Edition->StyleFromText(text, style, version, display);
}

// Each key-value pair of the block is applied by every item with a matching key.
void ParseFrameKeys(TStyle& style, QStringView frame)
{
    TTextItems::ForEachItem(frame, [&style](QStringView key, QStringView value) {
        for (const FrameItem& item : kFrameItems)
            if (item.key == key)
                item.read(style, value);
    });
}

void WoodblockEdition::StyleToText(TTextFile& file, const TStyle& style) const
{
    WriteFrame(file, style);
    WriteTaggedBlock(file, u"TEXT_BOX", [&] { BoxParaToText(file, style.TEXT_BOX); });
    WriteTaggedBlock(file, u"HEAD_BOX", [&] { BoxParaToText(file, style.HEAD_BOX); });
    WriteTaggedBlock(file, u"MID_UP_FONT", [&] { FontPairToText(file, style.MID_UP_FONT); });
    WriteTaggedBlock(file, u"MID_MID_FONT", [&] { FontPairToText(file, style.MID_MID_FONT); });
    WriteTaggedBlock(file, u"MID_DOWN_FONT", [&] { FontPairToText(file, style.MID_DOWN_FONT); });
    WriteTaggedBlock(file, u"TECH_ARRAY", [&] { TechniqueListToText(file, style.TECH_ARRAY); });
    WriteTaggedBlock(file, u"CIRCLE_ARRAY", [&] { WriteCircleArrayText(file, style.CIRCLE_ARRAY); });
    WriteTaggedBlock(file, u"QUAN_DIAN_ARRAY", [&] { WriteQuanDianArrayText(file, style.QUAN_DIAN_ARRAY); });
    WriteTaggedBlock(file, u"CE_PI_ARRAY", [&] { WriteCePiArrayText(file, style.CE_PI_ARRAY); });
    WriteTaggedBlock(file, u"BIAO_DIAN", [&] { WriteBiaoDianText(file, style.BIAO_DIAN); });
    // The tag is matched exactly by StyleFromText below, so the spelling must stay the same in
    // both places.
    WriteTaggedBlock(file, u"ATTATCH_FONT_GROUP", [&] { FontStyleListPairToText(file, style.ATTACH_FONT_GROUP); });
    WriteTaggedBlock(file, u"ATTATCH_RICH_FONT_GROUP",
                     [&] { RichFontListPairToText(file, style.ATTACH_RICH_FONT_GROUP); });
}

void WoodblockEdition::StyleFromText(QStringView text, TStyle& style, int32_t version,
                                     const TDisplayMode& display) const
{
    // Older versions leave the style as it was passed in.
    if (version <= kLastVersionWithoutText)
        return;
    ParseFrameKeys(style, TaggedBlock(text, u"FRAME"));
    BoxParaFromText(version, TaggedBlock(text, u"TEXT_BOX"), style.TEXT_BOX);
    BoxParaFromText(version, TaggedBlock(text, u"HEAD_BOX"), style.HEAD_BOX);
    FontPairFromText(version, TaggedBlock(text, u"MID_UP_FONT"), style.MID_UP_FONT);
    FontPairFromText(version, TaggedBlock(text, u"MID_MID_FONT"), style.MID_MID_FONT);
    FontPairFromText(version, TaggedBlock(text, u"MID_DOWN_FONT"), style.MID_DOWN_FONT);
    TechniqueListFromText(style.TECH_ARRAY, TaggedBlock(text, u"TECH_ARRAY"), version);
    ReadCircleArrayText(style.CIRCLE_ARRAY, TaggedBlock(text, u"CIRCLE_ARRAY"), version);
    ReadQuanDianArrayText(style.QUAN_DIAN_ARRAY, TaggedBlock(text, u"QUAN_DIAN_ARRAY"));
    ReadCePiArrayText(style.CE_PI_ARRAY, TaggedBlock(text, u"CE_PI_ARRAY"));
    ReadBiaoDianText(style.BIAO_DIAN, TaggedBlock(text, u"BIAO_DIAN"));
    FontStyleListPairFromText(TaggedBlock(text, u"ATTATCH_FONT_GROUP"), version, style.ATTACH_FONT_GROUP);
    RichFontListPairFromText(TaggedBlock(text, u"ATTATCH_RICH_FONT_GROUP"), version, style.ATTACH_RICH_FONT_GROUP);
    // These run only after every block has been read, so they see the whole style.
    SyncStyleFonts(style);
    WoodblockEdition::ComputeStylePageSize(style, display);
    UpdateStylePitch(style);
}
