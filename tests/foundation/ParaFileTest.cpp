/*
 * Exercises the reading and writing of .pra parameter files. A set is exported to a temporary
 * file, read back with ImportParaFile and exported again, and the bytes are compared with each
 * other or with the golden default file. The fixture gives each export and each stored input its
 * own numbered path in one temporary folder, so no step overwrites a file another step still
 * needs. Inputs are written as UTF-8 with a byte-order mark, except in the encoding test, which
 * also feeds the golden UTF-16LE bytes and a GBK copy. Hand-written texts check which blocks
 * replace which parts of the set, which files are refused without change, how loosely keys are
 * parsed, how numbers past int32 are clamped and recorded, and that a failed export keeps the old
 * file.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>

#include "foundation/FoundationGlobals.h"
#include "foundation/params/LayoutRanges.h"
#include "foundation/params/ParaFile.h"
#include "foundation/text/TextItems.h"
#include "support/FileSizeLimit.h"
#include "foundation/io/DataFolders.h"

using namespace Qt::StringLiterals;

namespace {

// Returns the whole file, or an empty array if it cannot be opened; callers test for emptiness to
// catch a missing golden file.
QByteArray Load(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The default style "para0" and both covers.
TParaSet DefaultSet()
{
    // EnsureOneStyle adds the single default style; the two Get calls are made only for the covers
    // they leave in the set, and their pointers are not needed.
    TParaSet set;
    EnsureOneStyle(set.styles, {});
    GetCoverPara(set);
    GetBackCoverPara(set);
    return set;
}

// A style with something in every block.
void FillStyle(TStyle& s)
{
    s.NAME = u"正文"_s;
    s.MID_LINE = 500;
    s.UP_FISH_TYPE = 2;
    s.SHOW_MID_DOWN = false;
    s.BORDER_COLOR = Rgb(0x12, 0xAB, 0x03);
    s.GROUND_IMAGE = true;
    s.GROUND = {kGroundFolder, u"宣紙"_s};
    // Nine lines, from which the reader derives the pitch checked in
    // ExportImportExportIsIdentical.
    s.TEXT_BOX.size.LINES = 9;
    s.TEXT_BOX.AUTO_RICH_FONT = false;
    s.TEXT_BOX.RICH_FONT_GROUP.ZHU_FONT_H.face = u"楷体"_s;
    // This head box height shows up in the page height read back: 4000 + 2200 + 65000.
    s.HEAD_BOX.size.BOX_HEIGHT = 4000;
    s.MID_UP_FONT.TEXT_FONT.ALIGN = FontAlign::MOVE;
    s.MID_UP_FONT.TEXT_FONT.move = 150;
    TTechnique* t = s.TECH_ARRAY.AddNew();
    t->TYPE = 1;
    // 250 differs from the 100 that a fresh technique entry reads with, so a round trip that
    // dropped it would show.
    t->LINES_WIDTH = 250;
    t->MARK = u"框"_s;
    TCirclePara* c = s.CIRCLE_ARRAY.AddNew();
    c->USE_TEXT_FONT = false;
    c->MARK = u"圈"_s;
    c->font.NAME = u"黑体"_s;
    TQuanDian* q = s.QUAN_DIAN_ARRAY.AddNew();
    q->QD_MARK = u"點"_s;
    TQdChar* mark = q->marks.AddNew();
    mark->QD_CHAR = 0x25CB;
    mark->X_MOVE = 30;
    SetSizedFont(*s.CE_PI_ARRAY.AddNew(), u"宋体"_s, 1500);
    s.CE_PI_ARRAY[0].MARKSTRING = u"批"_s;
    s.BIAO_DIAN = {TBiaoDianType::JUDOU, false, 255, false};
    TFontStyle* attached = s.ATTACH_FONT_GROUP.ATTACH_ZHU_FONT.AddNew();
    attached->NAME = u"楷体"_s;
    attached->MARKSTRING = u"小"_s;
    // Only the rich text-font list is set directly; the rich note-font list is checked later to
    // follow the attached note font.
    s.ATTACH_RICH_FONT_GROUP.ATTACH_TEXT_FONT_H.AddNew()->face = u"細明體"_s;
    SyncStyleFonts(s);  // as every read leaves a style
}

class ParaFileTest : public ::testing::Test {
protected:

    // The out and in files share count_, so every call names a new file and earlier outputs stay
    // on disk to be compared.
    QString Path(const QString& name) const { return dir_.filePath(name); }
    QByteArray Exported(const TParaSet& set)
    {
        const QString path = Path(u"out%1.pra"_s.arg(++count_));
        // This is EXPECT, not ASSERT, so a failed export still returns what Load finds, an empty
        // array, and the caller's comparison reports it.
        EXPECT_TRUE(ExportParaFile(path, set));
        return Load(path);
    }
    // Writes raw bytes, so tests can feed any encoding; if the file cannot be opened it stays
    // absent and the later import fails.
    QString Store(const QByteArray& bytes)
    {
        const QString path = Path(u"in%1.pra"_s.arg(++count_));
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
        return path;
    }
    // A .pra written as UTF-8 with its byte-order mark.
    QString StoreText(const QString& text) { return Store("\xEF\xBB\xBF" + text.toUtf8()); }
    bool Import(const QString& text, TParaSet& set, TDisplayMode display = {})
    {
        return ImportParaFile(StoreText(text), set, display);
    }

    QTemporaryDir dir_;
    int count_ = 0;
};

// The header that every accepted hand-written text starts with: version 32, written with leading
// zeros.
const QString kHead = u"<HEAD><VERSION>00032</VERSION></HEAD>"_s;

TEST_F(ParaFileTest, DefaultSetExportsTheGoldenFile)
{
    // The comparison is byte for byte, so any change to the exporter's key order, number format or
    // encoding fails this test.
    const QByteArray golden = Load(QStringLiteral(VELLUMOR_TEST_DATA "/default-params.pra"));
    ASSERT_FALSE(golden.isEmpty());
    EXPECT_EQ(Exported(DefaultSet()), golden);

    TParaSet read;
    // Reading the golden file and writing it out again must give the same bytes, so the import
    // keeps every value the export writes.
    ASSERT_TRUE(ImportParaFile(QStringLiteral(VELLUMOR_TEST_DATA "/default-params.pra"), read, {}));
    EXPECT_EQ(Exported(read), golden);
}

TEST_F(ParaFileTest, ExportImportExportIsIdentical)
{
    TParaSet set = DefaultSet();
    // A second style next to the default one, with a value in every block, plus a changed
    // back-cover font.
    FillStyle(*set.styles.AddNew());
    set.covers[1].COVER_FONT.ZHU_FONT.NAME = u"隸書"_s;
    const QByteArray first = Exported(set);

    TParaSet read;
    ASSERT_TRUE(ImportParaFile(Store(first), read, {}));
    // The default style plus the filled one; the filled style is at index 1 because it was added
    // second.
    ASSERT_EQ(read.styles.Size(), 2);
    const TStyle& s = read.styles[1];
    EXPECT_EQ(s.NAME, u"正文"_s);
    EXPECT_EQ(s.MID_LINE, 500);
    EXPECT_EQ(s.GROUND.folderKind, kGroundFolder);
    // pitch is not written to the file; the reader derives it from the nine lines: (50000 + 100) /
    // 9 = 5566 in integer division, minus 100, gives 5466.
    EXPECT_EQ(s.TEXT_BOX.size.pitch, (50000 + 100) / 9 - 100);
    // Also derived on reading: 4000 from the head box, plus 2200, plus 65000, gives 71200.
    EXPECT_EQ(s.pageHeight, 4000 + 2200 + 65000);
    EXPECT_EQ(s.QUAN_DIAN_ARRAY[0].marks[0].X_MOVE, 30);
    // FillStyle set 楷体 only as the NAME of the attached note font; after reading, the rich list's
    // face matches it.
    EXPECT_EQ(s.ATTACH_RICH_FONT_GROUP.ATTACH_ZHU_FONT_H[0].face, u"楷体"_s);
    EXPECT_EQ(s.ATTACH_RICH_FONT_GROUP.ATTACH_TEXT_FONT_H[0].face, u"細明體"_s);
    EXPECT_EQ(read.covers[1].COVER_FONT.ZHU_FONT.NAME, u"隸書"_s);
    // The front cover reads back the same 71200 page height as the filled style.
    EXPECT_EQ(read.covers[0].pageHeight, 4000 + 2200 + 65000);
    // The second export equals the first, so nothing that was written is lost or changed on the
    // way through.
    EXPECT_EQ(Exported(read), first);
}

TEST_F(ParaFileTest, EveryEncodingImportsTheSameSet)
{
    const QByteArray golden = Load(QStringLiteral(VELLUMOR_TEST_DATA "/default-params.pra"));
    // The first two bytes are the UTF-16LE byte-order mark; the rest is decoded to text and then
    // re-encoded to build the other two files.
    const QString text = QStringDecoder(QStringDecoder::Utf16LE)(golden.mid(2));
    QStringEncoder gbk("GBK");
    // A Qt build without GBK support stops the test here rather than feeding empty bytes.
    ASSERT_TRUE(gbk.isValid());
    const QByteArray gbkBytes = gbk(text);
    ASSERT_FALSE(gbk.hasError());
    const struct {
        const char* name;
        QByteArray bytes;
    } files[] = {
        {"UTF-16LE", golden},
        {"UTF-8", "\xEF\xBB\xBF" + text.toUtf8()},
        {"GBK", gbkBytes},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        TParaSet read;
        ASSERT_TRUE(ImportParaFile(Store(f.bytes), read, {}));
        // A Chinese font name read correctly shows that the encoding was detected, even for the
        // GBK bytes, which carry no byte-order mark.
        EXPECT_EQ(read.styles[0].TEXT_BOX.MFONT_GROUP.TEXT_FONT.NAME, u"宋体"_s);
        // Each of the three reads exports to exactly the golden UTF-16LE bytes.
        EXPECT_EQ(Exported(read), golden);
    }
}

TEST_F(ParaFileTest, MissingOrEmptyBlocksKeepThatPartOfTheSet)
{
    TParaSet set = DefaultSet();
    set.styles[0].NAME = u"kept"_s;
    set.covers[0].COVER_FONT.TEXT_FONT.SIZE = 1;
    // There is no PARA_KB block, so the styles are untouched, and an empty PARA_COVER block keeps
    // both covers and their fonts.
    ASSERT_TRUE(Import(kHead + u"<PARA_COVER></PARA_COVER>"_s, set, {false, false}));
    ASSERT_EQ(set.styles.Size(), 1);
    EXPECT_EQ(set.styles[0].NAME, u"kept"_s);
    ASSERT_EQ(set.covers.Size(), 2);
    EXPECT_EQ(set.covers[0].COVER_FONT.TEXT_FONT.SIZE, 1);
    EXPECT_EQ(set.covers[0].pageWidth, 106400);  // only the sizes follow the styles

    // A cover block replaces the covers: only those present remain.
    const QString back = u"<PARA_COVER><STYLE_BACK><ZHU_FONT>SIZE=9,</ZHU_FONT></STYLE_BACK></PARA_COVER>"_s;
    // This cover block holds only STYLE_BACK, so the front cover is dropped.
    ASSERT_TRUE(Import(kHead + back, set));
    ASSERT_EQ(set.covers.Size(), 1);
    EXPECT_EQ(set.covers[0].NAME, kBackCoverName);
    EXPECT_EQ(set.covers[0].COVER_FONT.ZHU_FONT.SIZE, 9);
    // The back cover's text font stays at 6000; only the note size comes from the file.
    EXPECT_EQ(set.covers[0].COVER_FONT.TEXT_FONT.SIZE, 6000);
}

TEST_F(ParaFileTest, RefusedFilesChangeNothing)
{
    const struct {
        const char* name;
        QString text;
    } cases[] = {
        {"no head", u"<VERSION>00032</VERSION><PARA_KB><STYLE><FRAME>NAME=x,</FRAME></STYLE></PARA_KB>"_s},
        {"empty head", u"<HEAD></HEAD><VERSION>32</VERSION><PARA_KB><STYLE><FRAME>NAME=x,</FRAME></STYLE></PARA_KB>"_s},
        {"version 24",
         u"<HEAD><VERSION>00024</VERSION></HEAD><PARA_KB><STYLE><FRAME>NAME=x,</FRAME></STYLE></PARA_KB>"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TParaSet set = DefaultSet();
        // No head, an empty head and version 24 are all refused before anything in the set is
        // replaced, even though each text carries a valid style block.
        EXPECT_FALSE(Import(c.text, set));
        EXPECT_EQ(set.styles[0].NAME, kDefaultStyleName);
        EXPECT_EQ(set.covers.Size(), 2);
    }
    TParaSet set;
    // A missing file fails too, and the empty set is not filled with defaults.
    EXPECT_FALSE(ImportParaFile(Path(u"missing.pra"_s), set, {}));
    EXPECT_TRUE(set.styles.IsEmpty());
}

TEST_F(ParaFileTest, ABlockWithoutStylesLeavesTheDefaultStyle)
{
    TParaSet set = DefaultSet();
    FillStyle(set.styles[0]);
    // Points the global current lists at the filled style, which the import below deletes.
    PointCurrentListsAt(&set.styles[0]);
    // An empty STYLES block removes every style, and the reader then puts a default style back, so
    // one style remains.
    ASSERT_TRUE(Import(kHead + u"<PARA_KB><PARA_HEAD>FRAMES=0</PARA_HEAD><STYLES></STYLES></PARA_KB>"_s, set));
    ASSERT_EQ(set.styles.Size(), 1);
    EXPECT_EQ(set.styles[0].NAME, kDefaultStyleName);
    EXPECT_TRUE(set.styles[0].TECH_ARRAY.IsEmpty());
    // The lists of the deleted style are no longer pointed at.
    EXPECT_EQ(g_CurTechList, nullptr);
    EXPECT_EQ(g_CurAttachFonts, nullptr);
    // The name 正文 left with the deleted style, yet the globals end up on the remaining first
    // style, so RepointStyle falls back to it when the name is gone.
    PointCurrentListsAt(RepointStyle(set.styles, u"正文"_s));
    EXPECT_EQ(g_CurTechList, &set.styles[0].TECH_ARRAY);
}

TEST_F(ParaFileTest, StylesAreReadFromEveryStyleBlock)
{
    TParaSet set;
    // Of the four STYLE blocks, the empty one and the unclosed one are dropped; the other two are
    // read in order.
    const QString text = kHead + u"<PARA_KB><STYLES>"
                                 u"<STYLE><FRAME>NAME=一,</FRAME></STYLE>"
                                 u"<STYLE></STYLE>"
                                 u"<STYLE><FRAME>NAME=二,GROUND_NAME=紙,</FRAME></STYLE>"
                                 u"<STYLE><FRAME>NAME=unclosed,</FRAME>"
                                 u"</STYLES></PARA_KB>"_s;
    ASSERT_TRUE(Import(text, set, {false, false}));
    ASSERT_EQ(set.styles.Size(), 2);
    EXPECT_EQ(set.styles[0].NAME, u"一"_s);
    EXPECT_EQ(set.styles[0].pageWidth, 53200);
    EXPECT_EQ(set.styles[1].NAME, u"二"_s);
    EXPECT_EQ(set.styles[1].GROUND.name, u"紙"_s);
    // Only a ground name was given, and the folder kind comes out as kGroundFolder.
    EXPECT_EQ(set.styles[1].GROUND.folderKind, kGroundFolder);
}

TEST_F(ParaFileTest, CentreLineWidthAndItsOlderKind)
{
    const struct {
        const char* items;
        int32_t midLine;
    } cases[] = {
        {"MID_LINE=500,", 500}, {"MID_LINE_TYPE=1,", 100},        {"MID_LINE_TYPE=2,", 500},
        {"MID_LINE_TYPE=3,", 77}, {"MID_LINE=40,MID_LINE_TYPE=2,", 500}, {"MID_LINE_TYPE=2,MID_LINE=40,", 40},
        {"MID_LINE=abc,", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.items);
        TStyle style;
        style.MID_LINE = 77;
        ParseFrameKeys(style, QString::fromUtf8(c.items));
        EXPECT_EQ(style.MID_LINE, c.midLine);
    }
}

TEST_F(ParaFileTest, FrameKeysAreLenient)
{
    TStyle style;
    // OUT_BORDER takes the leading digits 12 of 12abc, SHOW_STAMP=true reads as false, and
    // BACK_COLOR is hex in RRGGBB order. IN_BORDER, with no '=', keeps 100, and the last item
    // needs no trailing comma.
    ParseFrameKeys(style, u"FRAMES=3,=9,OUT_BORDER=12abc,SHOW_STAMP=true,BACK_COLOR=FF8000,IN_BORDER,SPACE=7"_s);
    EXPECT_EQ(style.OUT_BORDER, 12);
    EXPECT_FALSE(style.SHOW_STAMP);
    EXPECT_EQ(style.BACK_COLOR, Rgb(0xFF, 0x80, 0));
    EXPECT_EQ(style.IN_BORDER, 100);
    EXPECT_EQ(style.SPACE, 7);
}

// Every kind of integer item of the file, read past int32: the field holds
// the nearest end, never the number modulo 2^32, and the fault of a value
// with a range names the number as it stands in the file.
TEST_F(ParaFileTest, NumbersPastInt32ReadAsTheNearestEndAndAreToldAsWritten)
{
    // The source must be free of faults, so that any fault after the import comes from the one
    // replaced number.
    TParaSet source = DefaultSet();
    FillStyle(source.styles[0]);
    ASSERT_FALSE(FindLayoutFault(source));
    QByteArray bytes = Exported(source);
    // Skips the two-byte UTF-16LE byte-order mark before decoding.
    const QString exported = QStringDecoder(QStringDecoder::Utf16LE)(bytes.mid(2));

    struct Item {
        const char16_t* block;  // the item is the first of its key after this
        const char16_t* key;
        // Returns a reference, so the test can compare the field's address with fault->at and look
        // it up in the overflow record.
        int32_t& (*field)(TParaSet&);
        bool ranged;  // a value out of range makes the file damaged
    };
    const Item items[] = {
        {u"<FRAME>", u"OUT_BORDER=", [](TParaSet& s) -> int32_t& { return s.styles[0].OUT_BORDER; }, true},
        {u"<TEXT_BOX>", u"LINES=", [](TParaSet& s) -> int32_t& { return s.styles[0].TEXT_BOX.size.LINES; }, true},
        {u"<STYLE_COVER>", u"SIZE=",
         [](TParaSet& s) -> int32_t& { return s.covers.FindByName(&TCoverPara::NAME, kCoverName)->COVER_FONT.TEXT_FONT.SIZE; },
         true},
        {u"<TECH_ARRAY>", u"LINES_WIDTH=", [](TParaSet& s) -> int32_t& { return s.styles[0].TECH_ARRAY[0].LINES_WIDTH; },
         true},
        {u"<QUAN_DIAN_ARRAY>", u"X_MOVE=",
         [](TParaSet& s) -> int32_t& { return s.styles[0].QUAN_DIAN_ARRAY[0].marks[0].X_MOVE; }, true},
        {u"<MID_UP_FONT>", u"ALIGN=MOVE", [](TParaSet& s) -> int32_t& { return s.styles[0].MID_UP_FONT.TEXT_FONT.move; },
         false},
    };
    const struct {
        // 4294967297 is 2^32 + 1: a read that wrapped would give 1, whereas clamping gives
        // INT32_MAX.
        const char16_t* written;
        int32_t value;
    } numbers[] = {
        {u"2147483648", INT32_MAX},
        {u"4294967297", INT32_MAX},
        {u"99999999999999999999", INT32_MAX},
        {u"-99999999999999999999", INT32_MIN},
    };
    for (const Item& item : items)
        for (const auto& number : numbers) {
            const QString written = QString::fromUtf16(number.written);
            SCOPED_TRACE((QString::fromUtf16(item.key) + written).toStdString());
            QString text = exported;
            // Finds the key's first occurrence after its block's opening tag; ASSERT_GT also
            // catches a key that is not found, where indexOf returns -1.
            const qsizetype at = text.indexOf(QString::fromUtf16(item.key), text.indexOf(QString::fromUtf16(item.block)));
            ASSERT_GT(at, 0);
            const qsizetype from = at + QStringView(item.key).size();
            // Replaces everything from just after the key up to the next comma with the long
            // number.
            text.replace(from, text.indexOf(u',', from) - from, written);

            // Made before the import it is meant to observe; WrittenAt then looks up, by field
            // address, the text of a number that did not fit.
            const TTextItems::NumberOverflows overflows;
            TParaSet read = DefaultSet();
            ASSERT_TRUE(Import(text, read));
            int32_t& field = item.field(read);
            EXPECT_EQ(field, number.value);
            EXPECT_EQ(overflows.WrittenAt(&field), written);
            const std::optional<TLayoutFault> fault = FindLayoutFault(read);
            // Ranged fields fault at either end; the move amount has no range, so even INT32_MAX
            // passes.
            ASSERT_EQ(bool(fault), item.ranged);
            if (!fault)
                continue;
            EXPECT_EQ(fault->at, &field);
            // The message quotes the number as the file wrote it, not the clamped int32.
            EXPECT_TRUE(LayoutFaultMessage(*fault, overflows.WrittenAt(fault->at)).endsWith(u"不能是"_s + written + u"！"_s))
                << LayoutFaultMessage(*fault, overflows.WrittenAt(fault->at)).toStdString();
        }

    // A number within int32 is the field's own, also after one past it.
    const TTextItems::NumberOverflows overflows;
    TStyle style;
    // The second OUT_BORDER fits, so both the value and the record become the field's own;
    // INT32_MIN itself fits and is not recorded.
    ParseFrameKeys(style, u"OUT_BORDER=99999999999,OUT_BORDER=12,SPACE=-2147483648,"_s);
    EXPECT_EQ(style.OUT_BORDER, 12);
    EXPECT_EQ(overflows.WrittenAt(&style.OUT_BORDER), QString());
    EXPECT_EQ(style.SPACE, INT32_MIN);
    EXPECT_EQ(overflows.WrittenAt(&style.SPACE), QString());
}

TEST_F(ParaFileTest, AStyleBlockWithoutAListEmptiesIt)
{
    TStyle style;
    FillStyle(style);
    // Version-32 text with only FRAME and TECH_ARRAY, so every other list block is absent.
    StyleFromText(u"<FRAME>NAME=x,</FRAME><TECH_ARRAY><TECH0>MARK=框</TECH></TECH_ARRAY>"_s, style, 32, {});
    EXPECT_TRUE(style.QUAN_DIAN_ARRAY.IsEmpty());
    EXPECT_TRUE(style.CE_PI_ARRAY.IsEmpty());
    EXPECT_TRUE(style.CIRCLE_ARRAY.IsEmpty());
    ASSERT_EQ(style.TECH_ARRAY.Size(), 1);
    // The entry is read fresh, so LINES_WIDTH is 100 rather than FillStyle's 250; the TECH0
    // opening tag closed by TECH still yields this entry.
    EXPECT_EQ(style.TECH_ARRAY[0].LINES_WIDTH, 100);
    // Missing attached blocks and punctuation items keep what was there.
    EXPECT_EQ(style.ATTACH_FONT_GROUP.ATTACH_ZHU_FONT.Size(), 1);
    EXPECT_EQ(style.BIAO_DIAN.BIAODIAN_TYPE, TBiaoDianType::JUDOU);
}

TEST_F(ParaFileTest, LegacyFilesTurnCoverStylesIntoCovers)
{
    TParaSet set = DefaultSet();
    const QString text = u"<HEAD><VERSION>00026</VERSION></HEAD><PARA_COVER><STYLE_COVER>x</STYLE_COVER></PARA_COVER>"
                         u"<STYLE><FRAME>NAME=COVER,</FRAME><TEXT_BOX><MFONT_GROUP><TEXT_FONT>NAME=封面,</TEXT_FONT>"
                         u"</MFONT_GROUP></TEXT_BOX></STYLE>"
                         u"<STYLE><FRAME>NAME=正文,</FRAME></STYLE>"
                         u"<STYLE><FRAME>NAME=BACK,</FRAME><TEXT_BOX><MFONT_GROUP><ZHU_FONT>SIZE=5,</ZHU_FONT>"
                         u"</MFONT_GROUP></TEXT_BOX></STYLE>"_s;
    ASSERT_TRUE(Import(text, set));
    ASSERT_EQ(set.styles.Size(), 1);
    EXPECT_EQ(set.styles[0].NAME, u"正文"_s);
    ASSERT_EQ(set.covers.Size(), 2);
    EXPECT_EQ(set.covers[0].NAME, kCoverName);
    EXPECT_EQ(set.covers[0].COVER_FONT.TEXT_FONT.NAME, u"封面"_s);
    EXPECT_EQ(set.covers[0].COVER_FONT.ZHU_FONT.SIZE, 3082);  // the style's note font
    EXPECT_EQ(set.covers[1].NAME, kBackCoverName);
    EXPECT_EQ(set.covers[1].COVER_FONT.ZHU_FONT.SIZE, 5);
    EXPECT_EQ(set.covers[1].pageWidth, 106400);

    // Only legacy covers: the default style stands in for the body.
    TParaSet coversOnly;
    // A version written without leading zeros, 25, is accepted.
    ASSERT_TRUE(Import(u"<HEAD><VERSION>25</VERSION></HEAD><STYLE><FRAME>NAME=COVER,</FRAME></STYLE>"_s, coversOnly));
    ASSERT_EQ(coversOnly.styles.Size(), 1);
    EXPECT_EQ(coversOnly.styles[0].NAME, kDefaultStyleName);
    // Only a COVER style is present, so there is one cover and no back cover.
    EXPECT_EQ(coversOnly.covers.Size(), 1);
}

TEST_F(ParaFileTest, ExportFailuresAreReported)
{
    // A path inside a folder that does not exist cannot be opened for writing.
    EXPECT_FALSE(ExportParaFile(Path(u"no/such/folder/x.pra"_s), DefaultSet()));

    const QString path = Path(u"full.pra"_s);
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    TParaSet large = DefaultSet();
    for (int i = 0; i < 3; ++i)
        large.styles.AddNew();  // more than the save file's own buffer holds
    {
        // Caps what may be written at 4096 bytes while it lives, so the larger export fails
        // partway through.
        FileSizeLimit limit(4096);
        EXPECT_FALSE(ExportParaFile(path, large));
    }
    // The earlier content survives, so a failed export neither truncates nor overwrites the
    // target.
    EXPECT_EQ(Load(path), QByteArray("old"));
}

}  // namespace
