// Bold requests on faces with and without a bold member.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPdfWriter>
#include <QProcess>
#include <QRawFont>
#include <QTemporaryDir>

#include "platform/EmboldenedFace.h"
#include "platform/FontSubstitutions.h"
#include "platform/GdiFont.h"
#include "platform/PainterDc.h"

using namespace Qt::StringLiterals;

namespace {

DcFont Request(const QString& face, int32_t weight, int32_t em = 48)
{
    DcFont font;
    font.face = face;
    font.height = -em;
    font.weight = weight;
    return font;
}

// The ink of text (國字 unless told) drawn in the font: dark pixels, or with
// antialias the summed darkness in whole pixels.
int DarkPixels(const DcFont& font, bool antialias = false, const QString& text = u"國字"_s)
{
    const int em = EmHeightOf(font);
    QImage image(em * 5 / 2 + 8, em * 5 / 4 + 8, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        PainterDc dc(painter, {.printing = false, .antialiasText = antialias});
        dc.SelectFont(font);
        dc.TextOut(4, 4, text);
    }
    int64_t dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += antialias ? 255 - qGray(image.pixel(x, y)) : qGray(image.pixel(x, y)) < 128;
    return int(antialias ? dark / 255 : dark);
}

// The summed darkness of an image, in whole pixels.
int InkOf(const QImage& image)
{
    int64_t dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += 255 - qGray(image.pixel(x, y));
    return int(dark / 255);
}

QString RunTool(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// 國字 printed in the font into a PDF file of 72 dpi, one em high.
void PrintText(const QString& path, const DcFont& font)
{
    QPdfWriter pdf(path);
    pdf.setResolution(72);
    pdf.setPageSize(QPageSize(QSizeF(EmHeightOf(font) * 5 / 2 + 8, EmHeightOf(font) * 5 / 4 + 8), QPageSize::Point));
    pdf.setPageMargins(QMarginsF());
    QPainter painter(&pdf);
    PainterDc dc(painter, {.printing = true, .antialiasText = true});
    dc.SelectFont(font);
    dc.TextOut(4, 4, u"國字"_s);
}

}  // namespace

TEST(GdiFont, OnlyFacesWithoutABoldMemberGetAnEmboldenedMember)
{
    const QFontInfo uming(MakeGdiFont(Request(u"AR PL UMing TW"_s, 700), true).font);
    EXPECT_EQ(uming.family(), u"AR PL UMing TW"_s);
    EXPECT_EQ(uming.weight(), QFont::Bold);
    EXPECT_EQ(uming.styleName(), u"Bold"_s);
    EXPECT_LT(QFontInfo(MakeGdiFont(Request(u"AR PL UMing TW"_s, 400), true).font).weight(), QFont::DemiBold);
    // The default face of layout fonts has a bold member, used as it is.
    const QFontInfo noto(MakeGdiFont(Request(u"Noto Serif CJK TC"_s, 700), true).font);
    EXPECT_EQ(noto.family(), u"Noto Serif CJK TC"_s);
    EXPECT_EQ(noto.weight(), QFont::Bold);
}

// The emboldened member weighs what the regular glyphs with their outlines
// stroked em/24 wide over them weigh.
TEST(GdiFont, EmboldenedWeightIsTheRegularStrokedAtAPartOfTheEm)
{
    const int em = 48;
    const DcFont regular = Request(u"AR PL UMing TW"_s, 400, em);
    QImage image(em * 5 / 2 + 8, em * 5 / 4 + 8, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        const QFont font = MakeGdiFont(regular, true).font;
        QPainterPath path;
        path.addText(QPointF(4, 4 + QFontMetrics(font).ascent()), font, u"國字"_s);
        painter.fillPath(path, Qt::black);
        painter.strokePath(path, QPen(Qt::black, em / 24.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    int64_t stroked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            stroked += 255 - qGray(image.pixel(x, y));
    const double bold = DarkPixels(Request(u"AR PL UMing TW"_s, 700, em), true);
    EXPECT_NEAR(bold, double(stroked / 255), 0.05 * bold);
}

TEST(GdiFont, EmboldenedTextHasMoreInkThanRegular)
{
    EXPECT_GT(DarkPixels(Request(u"AR PL UMing TW"_s, 700)), DarkPixels(Request(u"AR PL UMing TW"_s, 400)) * 11 / 10);
}

// The weight of emboldened text is a part of the em: drawn at 100 % and at
// 400 %, bold has the same share more ink than regular.
TEST(GdiFont, EmboldenedWeightIsTheSameAtEverySize)
{
    auto gain = [](int32_t em) {
        return double(DarkPixels(Request(u"AR PL UMing TW"_s, 700, em), true)) /
               DarkPixels(Request(u"AR PL UMing TW"_s, 400, em), true);
    };
    const double small = gain(17), large = gain(68);
    EXPECT_GT(small, 1.1);
    EXPECT_NEAR(small, large, 0.12 * large);
}

// 宋体 stands for UMing first (for its widths), which has no bold member:
// bold 宋体 is UMing emboldened, and keeps UMing's widths.
TEST(GdiFont, BoldOfTheDefaultFaceIsEmboldenedAtItsWidths)
{
    InstallFontSubstitutions();
    DcFont request = Request(u"宋体"_s, 900);
    request.width = 12;
    const GdiFont bold = MakeGdiFont(request, true);
    EXPECT_EQ(QFontInfo(bold.font).styleName(), u"Bold"_s);
    request.weight = 400;
    const GdiFont regular = MakeGdiFont(request, true);
    EXPECT_EQ(QFontInfo(bold.font).family(), QFontInfo(regular.font).family());
    EXPECT_EQ(QFontMetrics(bold.font).horizontalAdvance(u"國"_s), QFontMetrics(regular.font).horizontalAdvance(u"國"_s));
}

// A face without the vertical presentation forms draws them from a face
// that holds them, not from whatever the machine's fallback picks (some
// common Chinese faces hold these code points with no ink).
TEST(GdiFont, VerticalPresentationFormsHaveInkInFacesWithoutThem)
{
    for (const QString& face : {u"System"_s, u"DejaVu Sans"_s, u"Nimbus Sans"_s})
        for (const QChar c : u"﹁﹂﹃﹄︵︶︽︾"_s)
            EXPECT_GT(DarkPixels(Request(face, 400), false, QString(c)), 10)
                << "U+" << QString::number(c.unicode(), 16).toStdString() << " in " << face.toStdString();
}

// Bold in a PDF file is its characters once, as text, in the emboldened
// face: as heavy as on the screen, with no outlines drawn over it.
TEST(GdiFont, PrintedBoldIsTextOnceAsHeavyAsOnTheScreen)
{
    QTemporaryDir dir;
    const DcFont bold = Request(u"AR PL UMing TW"_s, 700), regular = Request(u"AR PL UMing TW"_s, 400);
    const QString boldPdf = dir.filePath(u"bold.pdf"_s), regularPdf = dir.filePath(u"regular.pdf"_s);
    PrintText(boldPdf, bold);
    PrintText(regularPdf, regular);
    const QString text = RunTool(u"pdftotext"_s, {boldPdf, u"-"_s});
    ASSERT_FALSE(text.isEmpty()) << "pdftotext gave nothing";
    EXPECT_EQ(text.count(u"國"_s), 1);
    EXPECT_EQ(text.count(u"字"_s), 1);
    // Outlines drawn over the text would make it a third larger.
    EXPECT_LT(QFileInfo(boldPdf).size(), QFileInfo(regularPdf).size() * 11 / 10);

    const QString png = dir.filePath(u"bold"_s);
    RunTool(u"pdftoppm"_s, {u"-r"_s, u"72"_s, u"-singlefile"_s, u"-png"_s, boldPdf, png});
    const QImage printed(png + u".png"_s);
    ASSERT_FALSE(printed.isNull());
    const double onScreen = DarkPixels(bold, true);
    EXPECT_NEAR(InkOf(printed), onScreen, 0.08 * onScreen);
}

// The made member is kept as a font file for later runs, which load it
// instead of making it again.
TEST(GdiFont, TheEmboldenedMemberIsKeptForLaterRuns)
{
    ASSERT_EQ(QFontInfo(MakeGdiFont(Request(u"AR PL UMing TW"_s, 700), true).font).styleName(), u"Bold"_s);
    const QDir kept(KeptMembersFolder());
    bool found = false;
    for (const QString& name : kept.entryList({u"*.ttf"_s}, QDir::Files)) {
        const QRawFont member(kept.filePath(name), 48);
        found = found || (member.familyName() == u"AR PL UMing TW"_s && member.weight() == QFont::Bold &&
                          member.styleName() == u"Bold"_s);
    }
    EXPECT_TRUE(found) << kept.path().toStdString();
}

// A PDF file embeds the faces its text is drawn in, and no face that only
// took characters that leave no ink (spaces, zero-width marks a fallback
// face holds): each face embedded costs the file and its writing dearly.
TEST(GdiFont, APdfEmbedsOnlyTheFacesThatInk)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"blank.pdf"_s);
    {
        QPdfWriter pdf(path);
        pdf.setResolution(72);
        QPainter painter(&pdf);
        PainterDc dc(painter, {.printing = true, .antialiasText = true});
        dc.SelectFont(Request(u"宋体"_s, 400));
        for (const QString& text : {u"國\u200B字"_s, u"\uFEFF"_s, u" \u3000"_s, QString()})
            dc.TextOut(4, 4, text);
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_EQ(bytes.count("/FontFile"), 1) << "one face for 國字";
    EXPECT_TRUE(bytes.contains("UMing"));
}

// A text's extent on a device is what the font's metrics give for it, on
// the screen's images and on a PDF file alike, trailing blanks included.
TEST(GdiFont, TextExtentsAreTheFontMetricsAdvance)
{
    QImage image(64, 64, QImage::Format_RGB32);
    QTemporaryDir dir;
    QPdfWriter pdf(dir.filePath(u"extent.pdf"_s));
    pdf.setResolution(600);
    for (QPaintDevice* device : std::initializer_list<QPaintDevice*>{&image, &pdf}) {
        QPainter painter(device);
        PainterDc dc(painter, {.printing = device == &pdf, .antialiasText = true});
        for (const auto& [em, weight, width] : {std::tuple{12, 400, 0}, {49, 700, 0}, {33, 400, 20}, {198, 400, 0}}) {
            DcFont font = Request(u"宋体"_s, weight, em);
            font.width = width;
            dc.SelectFont(font);
            const QFontMetrics metrics(MakeGdiFont(font, true).font);
            for (const QString& text : {u"天地"_s, u"子曰：「學而時習之」"_s, u"國字 "_s, u"a b c "_s, u"︻第1章︼"_s, QString()})
                EXPECT_EQ(dc.GetTextExtent(text).width(), metrics.horizontalAdvance(text))
                    << text.toStdString() << " at " << em << " on " << device->devType();
        }
    }
}
