// Our PDF writer against PainterDc: the same Dc operations drawn into a
// PDF page and onto an image at the same resolution look the same at
// computed pixels (the page rasterised by pdftoppm); the text layer reads
// back whole, by pdftotext and by mutool; a failed write fails the
// document; a picture drawn on many pages is written once; a column of
// single characters costs a few bytes a glyph.
#include <gtest/gtest.h>

#include <functional>

#include <QBuffer>
#include <QPainter>
#include <QRawFont>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform/PainterDc.h"
#include "platform/PdfDc.h"
#include "platform/PdfDocument.h"
#include "support/FileSizeLimit.h"
#include "support/PdfReaders.h"
#include "support/ThickLines.h"

using namespace Qt::StringLiterals;

namespace {

using Drawing = std::function<void(Dc&)>;

// One device pixel a point, so pdftoppm at 72 dots an inch gives the
// device's pixels.
constexpr int kWidth = 200;
constexpr int kHeight = 150;

PdfSetup PixelSetup()
{
    PdfSetup setup;
    setup.paper = QSizeF(kWidth, kHeight);
    setup.device = QSize(kWidth, kHeight);
    setup.resolution = 72;
    return setup;
}

// The pages drawn, one drawing a page, as our writer writes them.
QByteArray PdfOf(const std::vector<Drawing>& pages, PdfSetup setup = PixelSetup())
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    PdfDocument document(buffer, setup);
    {
        PdfDc dc(document);
        for (size_t i = 0; i < pages.size(); ++i) {
            if (i > 0)
                dc.NewPage();
            pages[i](dc);
        }
    }
    EXPECT_TRUE(document.Finish());
    return bytes;
}

QString Saved(const QTemporaryDir& dir, const QByteArray& pdf)
{
    const QString path = dir.filePath(u"page.pdf"_s);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(pdf);
    return path;
}

QImage PainterImage(const Drawing& draw)
{
    QImage page(kWidth, kHeight, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    {
        PainterDc dc(painter, {.printing = true, .antialiasText = false});
        draw(dc);
    }
    return page;
}

// The darkest pixel within near pixels of at (0: the pixel itself).
QColor Darkest(const QImage& image, QPoint at, int near)
{
    QColor darkest = Qt::white;
    for (int y = at.y() - near; y <= at.y() + near; ++y)
        for (int x = at.x() - near; x <= at.x() + near; ++x)
            if (image.valid(x, y) && qGray(image.pixel(x, y)) < qGray(darkest.rgb()))
                darkest = image.pixelColor(x, y);
    return near == 0 ? image.pixelColor(at) : darkest;
}

bool Close(const QColor& a, const QColor& b)
{
    constexpr int kTolerance = 6;
    return std::abs(a.red() - b.red()) <= kTolerance && std::abs(a.green() - b.green()) <= kTolerance &&
           std::abs(a.blue() - b.blue()) <= kTolerance;
}

// A pen or brush colour as a DcPen / DcBrush takes it.
constexpr ColorRef kRed = Rgb(220, 20, 20);
constexpr ColorRef kBlue = Rgb(20, 40, 200);
constexpr ColorRef kGreen = Rgb(30, 160, 60);

QImage TwoPixels(QColor left, QColor right)
{
    QImage image(2, 1, QImage::Format_RGB32);
    image.setPixelColor(0, 0, left);
    image.setPixelColor(1, 0, right);
    return image;
}

}  // namespace

TEST(PdfDc, DrawsAsPainterDcDraws)
{
    struct Probe {
        QPoint at;
        int near = 0;  // curves: the darkest pixel this close
    };
    struct Case {
        const char* what;
        Drawing draw;
        std::vector<Probe> probes;
    };
    const QImage picture = TwoPixels(QColor(200, 30, 30), QColor(30, 30, 200));
    QImage seal(2, 1, QImage::Format_ARGB32);
    seal.setPixelColor(0, 0, QColor(0, 0, 0, 0));
    seal.setPixelColor(1, 0, QColor(200, 30, 30));
    const Case cases[] = {
        {"lines side by side", [](Dc& dc) { ThickLines(dc, 4, 110, 130); },
         {{{97, 50}}, {{100, 50}}, {{96, 50}}, {{101, 50}}, {{100, 119}}, {{100, 120}}, {{50, 133}}, {{50, 134}}}},
        {"thin outline and fill",
         [](Dc& dc) {
             dc.SelectPen({1, kRed});
             dc.SelectBrush({kBlue});
             dc.Rectangle(20, 20, 60, 50);
         },
         {{{20, 20}}, {{59, 49}}, {{40, 35}}, {{60, 35}}, {{19, 35}}, {{40, 50}}}},
        {"wide outline, no fill",
         [](Dc& dc) {
             dc.SelectPen({5, kGreen});
             dc.SelectBrush(DcBrush::Null());
             dc.Rectangle(20, 20, 100, 80);
         },
         {{{20, 50}}, {{40, 50}}, {{60, 20}}, {{60, 26}}}},
        {"ellipse",
         [](Dc& dc) {
             dc.SelectBrush({kBlue});
             dc.Ellipse(20, 20, 120, 100);
         },
         {{{70, 60}}, {{22, 22}}, {{20, 60}, 1}, {{118, 98}}}},
        {"rounded rectangle",
         [](Dc& dc) {
             dc.SelectBrush({kGreen});
             dc.RoundRect(20, 20, 120, 100, 40, 40);
         },
         {{{70, 60}}, {{21, 21}}, {{70, 20}, 1}, {{30, 30}}}},
        {"polygon, even-odd",
         [](Dc& dc) {
             dc.SelectBrush({kRed});
             const QPoint star[] = {{100, 10}, {130, 110}, {50, 50}, {150, 50}, {70, 110}};
             dc.Polygon(star);
         },
         {{{100, 60}}, {{100, 25}}, {{60, 52}}, {{10, 10}}}},
        {"polyline",
         [](Dc& dc) {
             dc.SelectPen({1, kBlue});
             const QPoint points[] = {{10, 10}, {60, 60}, {120, 20}};
             dc.Polyline(points);
         },
         {{{30, 30}, 1}, {{90, 40}, 1}, {{30, 40}}}},
        {"arc",
         [](Dc& dc) {
             dc.SelectPen({3, kRed});
             dc.Arc(20, 20, 120, 120, 120, 70, 70, 20);
         },
         {{{105, 35}, 2}, {{35, 105}, 2}, {{70, 70}}}},
        {"clip, and the colours after it",
         [](Dc& dc) {
             dc.SelectPen({1, kRed});
             dc.SelectBrush({kRed});
             dc.SelectClipRect({30, 30, 80, 80});
             dc.Rectangle(0, 0, 120, 120);
             dc.ClearClip();
             dc.Rectangle(130, 30, 160, 60);
         },
         {{{50, 50}}, {{20, 20}}, {{100, 100}}, {{140, 40}}}},
        {"viewport origin",
         [](Dc& dc) {
             dc.SetViewportOrg(QPoint(30, 20));
             dc.MoveTo(0, 0);
             dc.LineTo(40, 0);
             dc.SelectBrush({kBlue});
             dc.Rectangle(10, 10, 20, 20);
         },
         {{{30, 20}}, {{69, 20}}, {{70, 20}}, {{45, 35}}, {{39, 30}}}},
        {"text on an opaque background",
         [](Dc& dc) {
             dc.SelectBrush({kBlue});
             dc.Rectangle(0, 0, kWidth, kHeight);
             dc.SelectFont(DcFont{-40, 0, kFontWeightNormal, false, u"宋体"_s});
             dc.TextOut(20, 20, u"一"_s);
         },
         {{{21, 21}}, {{18, 21}}, {{21, 18}}, {{30, 75}}}},
        {"copy blit, pixels picked",
         [&picture](Dc& dc) { dc.StretchBlt({10, 10, 50, 30}, picture, {0, 0, 2, 1}, RasterOp::Copy); },
         {{{20, 20}}, {{40, 20}}, {{29, 29}}, {{30, 10}}, {{49, 20}}}},
        {"copy blit of a picture with transparency",
         [&seal](Dc& dc) {
             dc.SelectBrush({kBlue});
             dc.Rectangle(0, 0, kWidth, kHeight);
             dc.StretchBlt({10, 10, 50, 30}, seal, {0, 0, 2, 1}, RasterOp::Copy);
         },
         {{{20, 20}}, {{40, 20}}}},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QImage expected = PainterImage(c.draw);
        const QImage printed = RasterisedPdf(Saved(dir, PdfOf({c.draw})), 72);
        if (printed.isNull())
            GTEST_SKIP() << "pdftoppm is not installed";
        ASSERT_EQ(printed.size(), expected.size());
        for (const Probe& probe : c.probes) {
            const QColor want = Darkest(expected, probe.at, probe.near);
            const QColor got = Darkest(printed, probe.at, probe.near);
            EXPECT_TRUE(Close(got, want)) << probe.at.x() << "," << probe.at.y() << ": " << got.name().toStdString()
                                          << " for " << want.name().toStdString();
        }
    }
}

// The AND blit on a page that cannot AND: white leaves the page, grey
// darkens it as a multiply would.
TEST(PdfDc, AndDarkensThePage)
{
    QTemporaryDir dir;
    const QImage picture = TwoPixels(Qt::white, QColor(0x80, 0x80, 0x80));
    const QImage printed = RasterisedPdf(Saved(dir, PdfOf({[&](Dc& dc) {
                                             dc.SelectPen({1, Rgb(200, 100, 50)});
                                             dc.SelectBrush({Rgb(200, 100, 50)});
                                             dc.Rectangle(0, 0, kWidth, kHeight);
                                             dc.StretchBlt({0, 0, 20, 10}, picture, {0, 0, 2, 1}, RasterOp::And);
                                         }})),
                                         72);
    if (printed.isNull())
        GTEST_SKIP() << "pdftoppm is not installed";
    EXPECT_TRUE(Close(printed.pixelColor(5, 5), QColor(200, 100, 50))) << printed.pixelColor(5, 5).name().toStdString();
    EXPECT_TRUE(Close(printed.pixelColor(15, 5), QColor(100, 50, 25))) << printed.pixelColor(15, 5).name().toStdString();
}

// Grey scale: colours and pictures in their shades of grey.
TEST(PdfDc, GreyScaleDrawsGrey)
{
    QTemporaryDir dir;
    PdfSetup setup = PixelSetup();
    setup.grey = true;
    const QImage picture = TwoPixels(QColor(200, 30, 30), QColor(30, 30, 200));
    const QImage printed = RasterisedPdf(Saved(dir, PdfOf({[&](Dc& dc) {
                                                             dc.SelectBrush({kRed});
                                                             dc.Rectangle(0, 0, 100, 100);
                                                             dc.StretchBlt({100, 0, 140, 20}, picture, {0, 0, 2, 1},
                                                                           RasterOp::Copy);
                                                         }},
                                                         setup)),
                                         72);
    if (printed.isNull())
        GTEST_SKIP() << "pdftoppm is not installed";
    for (const auto& [at, colour] : {std::pair{QPoint(50, 50), QColor(220, 20, 20)},
                                     std::pair{QPoint(110, 10), QColor(200, 30, 30)},
                                     std::pair{QPoint(130, 10), QColor(30, 30, 200)}}) {
        const int grey = qGray(colour.rgb());
        EXPECT_TRUE(Close(printed.pixelColor(at), QColor(grey, grey, grey))) << at.x();
    }
}

// Every character drawn reads back once, in order, whichever reader reads
// it: single characters (𤣥 beyond the basic plane, from HanaMinB), a text
// of two glyphs, and a radical drawn with the glyph of its ideograph.
TEST(PdfDc, TheTextLayerReadsBackWhole)
{
    const QString row = u"自稱𤣥黃子"_s;
    const QString radicals = u"⼈人⼈"_s;
    // A face that draws the radical with its ideograph's glyph.
    QString sharing;
    for (const QString& face : {u"Noto Serif CJK TC"_s, u"HanaMinA"_s, u"AR PL UKai TW"_s}) {
        QFont font(face);
        font.setPixelSize(30);
        const QList<quint32> glyphs = QRawFont::fromFont(font).glyphIndexesForString(radicals);
        if (sharing.isEmpty() && glyphs.size() == 3 && glyphs[0] != 0 && glyphs[0] == glyphs[1])
            sharing = face;
    }
    ASSERT_FALSE(sharing.isEmpty()) << "no installed face shares the radical's glyph";
    QTemporaryDir dir;
    const QString path = Saved(dir, PdfOf({[&](Dc& dc) {
        dc.SetBkMode(BkMode::Transparent);
        dc.SelectFont(DcFont{-30, 0, kFontWeightNormal, false, u"宋体"_s});
        int x = 10;
        for (const char32_t c : row.toUcs4()) {
            dc.TextOut(x, 10, QString::fromUcs4(&c, 1));
            x += 34;
        }
        dc.TextOut(10, 50, u"學而"_s);
        dc.SelectFont(DcFont{-30, 0, kFontWeightNormal, false, sharing});
        x = 10;
        for (const QChar c : radicals) {
            dc.TextOut(x, 90, QString(c));
            x += 34;
        }
    }}));
    const QString want = row + u"學而"_s + radicals;
    for (const QStringList& reader : PdfTextReaders(path)) {
        SCOPED_TRACE(reader.front().toStdString());
        const QString read = ReaderOutput(reader);
        if (read.isEmpty() && QStandardPaths::findExecutable(reader.front()).isEmpty())
            continue;
        EXPECT_EQ(QString(read).remove(QRegularExpression(u"\\s"_s)), want);
    }
}

// Two volumes' subsets of one face hold other glyphs: their names differ,
// so that a program joining the files never takes one subset for the other.
// The same glyphs give the same name.
TEST(PdfDocument, SubsetsOfOneFaceAreNamedByTheirGlyphs)
{
    const auto baseFont = [](const QString& text) {
        const QByteArray pdf = PdfOf({[&](Dc& dc) {
            dc.SelectFont(DcFont{-30, 0, kFontWeightNormal, false, u"宋体"_s});
            dc.TextOut(10, 10, text);
        }});
        const QRegularExpressionMatch name = QRegularExpression(u"/BaseFont ?/([A-Z]{6})\\+"_s).match(QString::fromLatin1(pdf));
        return name.captured(1);
    };
    const QString first = baseFont(u"學而"_s);
    ASSERT_FALSE(first.isEmpty());
    EXPECT_NE(first, baseFont(u"時習"_s));
    EXPECT_EQ(first, baseFont(u"學而"_s));
}

// A disk that fills part way: the document is not whole, and says so.
TEST(PdfDocument, AWriteThatFailsFailsTheDocument)
{
    QTemporaryDir dir;
    QFile file(dir.filePath(u"full.pdf"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    QImage noise(120, 120, QImage::Format_RGB32);
    uint32_t seed = 7;
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, (seed = seed * 1103515245u + 12345u) >> 8);
    const FileSizeLimit full(16 * 1024);
    PdfDocument document(file, PixelSetup());
    {
        PdfDc dc(document);
        for (int page = 0; page < 4; ++page) {
            if (page > 0)
                dc.NewPage();
            dc.StretchBlt({0, 0, 120, 120}, noise, {page, 0, 120 - page, 120}, RasterOp::Copy);
        }
    }
    EXPECT_FALSE(document.Finish());
}

// A picture drawn on every page (a seal, a ground) is one image object.
TEST(PdfDocument, APictureIsWrittenOnce)
{
    const QImage picture = TwoPixels(Qt::white, Qt::black);
    std::vector<Drawing> pages(3, [&](Dc& dc) {
        dc.StretchBlt({0, 0, 20, 10}, picture, {0, 0, 2, 1}, RasterOp::Copy);
        dc.StretchBlt({30, 0, 50, 10}, picture, {0, 0, 2, 1}, RasterOp::And);
    });
    const QByteArray pdf = PdfOf(pages);
    // The copy, the darkening layer and its mask.
    EXPECT_EQ(pdf.count("/Subtype/Image"), 3);
    EXPECT_EQ(pdf.count("/SMask "), 1);
}

// Single characters down a column at one step cost a few bytes a glyph;
// a line of text at the glyphs' own advance is one string.
TEST(PdfDocument, TextCostsAFewBytesAGlyph)
{
    const auto written = [](const std::function<void(Dc&, int)>& draw, int glyphs) {
        PdfSetup setup = PixelSetup();
        setup.deflateLevel = 0;  // stored: the content's own size
        setup.device = QSize(100'000, 100'000);
        return PdfOf({[&](Dc& dc) {
                         dc.SetBkMode(BkMode::Transparent);
                         dc.SelectFont(DcFont{-30, 0, kFontWeightNormal, false, u"宋体"_s});
                         draw(dc, glyphs);
                     }},
                     setup)
            .size();
    };
    const auto column = [](Dc& dc, int glyphs) {
        for (int i = 0; i < glyphs; ++i)
            dc.TextOut(10, 10 + 33 * i, u"天"_s);
    };
    const auto line = [](Dc& dc, int glyphs) { dc.TextOut(10, 10, QString(glyphs, u'天')); };
    constexpr int kGlyphs = 500;
    EXPECT_LT(written(column, kGlyphs + 1) - written(column, 1), 8 * kGlyphs);
    EXPECT_LE(written(line, kGlyphs + 1) - written(line, 1), 3 * kGlyphs);
}

// Text in each kind of face (UMing's TrueType outlines, Noto's CFF ones),
// stretched and slanted as Qt stretches and slants it: its ink lies where
// PainterDc puts it.
TEST(PdfDc, TextInksWherePainterDcInks)
{
    struct Case {
        const char* what;
        DcFont font;
        QString text;
    };
    const Case cases[] = {
        {"TrueType", {-60, 0, kFontWeightNormal, false, u"AR PL UMing TW"_s}, u"天地玄黃"_s},
        {"CFF", {-60, 0, kFontWeightNormal, false, u"Noto Serif CJK TC"_s}, u"天地玄黃"_s},
        {"stretched", {-60, 15, kFontWeightNormal, false, u"AR PL UMing TW"_s}, u"天地玄黃"_s},
        {"slanted", {-60, 0, kFontWeightNormal, true, u"AR PL UMing TW"_s}, u"丨丨"_s},
        {"bold", {-60, 0, 700, false, u"AR PL UMing TW"_s}, u"天地"_s},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Drawing draw = [&c](Dc& dc) {
            dc.SetBkMode(BkMode::Transparent);
            dc.SelectFont(c.font);
            dc.TextOut(10, 20, c.text);
        };
        const QImage expected = PainterImage(draw);
        const QImage printed = RasterisedPdf(Saved(dir, PdfOf({draw})), 72);
        if (printed.isNull())
            GTEST_SKIP() << "pdftoppm is not installed";
        const auto inkBounds = [](const QImage& image) {
            QRect bounds;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (qGray(image.pixel(x, y)) < 128)
                        bounds |= QRect(x, y, 1, 1);
            return bounds;
        };
        const QRect want = inkBounds(expected), got = inkBounds(printed);
        ASSERT_FALSE(want.isEmpty());
        constexpr int kSlack = 2;  // rasterisers round outlines each their own way
        EXPECT_NEAR(got.left(), want.left(), kSlack);
        EXPECT_NEAR(got.right(), want.right(), kSlack);
        EXPECT_NEAR(got.top(), want.top(), kSlack);
        EXPECT_NEAR(got.bottom(), want.bottom(), kSlack);
    }
}
