/*
 * Tests PainterDc, which carries device-context calls (stretched pictures with raster operations,
 * lines, shapes, clipping, viewport origins, text) onto a QPainter. Each test wraps a QPainter on
 * a page (an image, a QPicture or a counting vector device) in a PainterDc and issues calls. Where
 * pixels or recorded calls are checked, the painter is ended first, by a closing brace, by
 * returning from Blit or by end(), so that everything drawn has reached the device. Tests on
 * vector devices read what reached a CountingEngine rather than pixels, and the font tests skip
 * faces that are not installed.
 */
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPicture>

#include "platform/PainterDc.h"
#include "support/ThickLines.h"

namespace {

// Unlike black, white and the pictures' colours, so untouched pixels stand out; its channels also
// give the And test known bits: 200 & 0x80 = 128, while 100 & 0x80 and 50 & 0x80 are 0.
const QColor kPage(200, 100, 50);

// A 2 x 1 picture: left pixel, right pixel.
QImage TwoPixels(QColor left, QColor right)
{
    QImage image(2, 1, QImage::Format_RGB32);
    image.setPixelColor(0, 0, left);
    image.setPixelColor(1, 0, right);
    return image;
}

// Stretches the picture into (0, 0)-(20, 10) of a 30 x 20 page.
template <class Device>
bool Blit(Device& device, const QImage& picture, RasterOp op)
{
    // The painter ends when Blit returns, so the page is final for the caller; the result is
    // StretchBlt's own.
    QPainter painter(&device);
    PainterDc dc(painter);
    return dc.StretchBlt({0, 0, 20, 10}, picture, {0, 0, 2, 1}, op);
}

QImage Page()
{
    // 30 x 20 leaves room right of and below the 20 x 10 target, so the exclusive edges can be
    // checked against untouched pixels.
    QImage page(30, 20, QImage::Format_RGB32);
    page.fill(kPage);
    return page;
}

QImage WhitePage(int w, int h)
{
    QImage page(w, h, QImage::Format_RGB32);
    page.fill(Qt::white);
    return page;
}

// The inclusive bounds of the pixels that are not of the background colour.
QRect InkBounds(const QImage& image, QColor background = Qt::white)
{
    // An empty QRect united with a 1 x 1 rectangle gives that rectangle, so an untouched image
    // yields an empty rectangle and right() and bottom() are the last inked pixel.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != background)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// Not printing and no text antialias, so glyphs are plain ink and the cell fill is one flat
// colour.
PainterDc::Options PlainText() { return {false, false}; }

// A vector device that keeps what reaches it: lines with their pen width,
// and the number of filled rectangles.
class CountingEngine : public QPaintEngine {
public:
    // Reporting every feature keeps QPainter from emulating any of them, so lines and rectangles
    // arrive here as drawn.
    CountingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& state) override
    {
        // The pen arrives only when it changes, so it is kept and each later line is tagged with
        // its width.
        if (state.state() & QPaintEngine::DirtyPen)
            pen_ = state.pen();
    }
    void drawLines(const QLineF* lines, int count) override
    {
        for (int i = 0; i < count; ++i)
            this->lines.push_back({lines[i], pen_.widthF()});
    }
    // Only the count of rectangles is kept, not their geometry.
    void drawRects(const QRectF*, int count) override { rects += count; }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    Type type() const override { return QPaintEngine::User; }

    std::vector<std::pair<QLineF, double>> lines;
    int rects = 0;

private:
    QPen pen_;
};

class CountingDevice : public QPaintDevice {
public:
    QPaintEngine* paintEngine() const override { return &engine; }
    // A 1000 x 1000 device at 600 dpi; any metric not listed reports 0.
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
        case PdmHeight:
            return 1000;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 600;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        default:
            return 0;
        }
    }
    // Mutable because paintEngine() is const yet returns a pointer the painter draws through.
    mutable CountingEngine engine;
};

const QString kUming = QStringLiteral("AR PL UMing TW");
const QString kNotoSerif = QStringLiteral("Noto Serif CJK TC");

}  // namespace

TEST(PainterDc, CopyStretchesWithoutSmoothing)
{
    QImage page = Page();
    // Two source pixels over 20 device pixels: each covers 10, so x 0..9 are black and x 10..19
    // white.
    ASSERT_TRUE(Blit(page, TwoPixels(Qt::black, Qt::white), RasterOp::Copy));
    // Pixels on both sides of the middle take their picture pixel unblended.
    EXPECT_EQ(page.pixelColor(9, 5), QColor(Qt::black));
    EXPECT_EQ(page.pixelColor(10, 5), QColor(Qt::white));
    EXPECT_EQ(page.pixelColor(19, 9), QColor(Qt::white));
    // Right and bottom edges are exclusive.
    EXPECT_EQ(page.pixelColor(20, 5), kPage);
    EXPECT_EQ(page.pixelColor(5, 10), kPage);
}

TEST(PainterDc, AndKeepsWhiteAndAndsTheBitsOnImages)
{
    QImage page = Page();
    // White has every bit set, so And leaves the page; grey 0x80 keeps only each channel's top
    // bit.
    ASSERT_TRUE(Blit(page, TwoPixels(Qt::white, QColor(0x80, 0x80, 0x80)), RasterOp::And));
    EXPECT_EQ(page.pixelColor(5, 5), kPage);
    EXPECT_EQ(page.pixelColor(15, 5), QColor(200 & 0x80, 100 & 0x80, 50 & 0x80));
}

TEST(PainterDc, AndOnVectorDevicesBlendsLikeAnd)
{
    // A QPicture records like a printer or a PDF file: no raster operations.
    QPicture recording;
    ASSERT_TRUE(Blit(recording, TwoPixels(Qt::white, QColor(0x80, 0x80, 0x80)), RasterOp::And));
    QImage page = Page();
    QPainter painter(&page);
    // Replaying the recording onto an image turns whatever it recorded into pixels that can be
    // compared.
    painter.drawPicture(0, 0, recording);
    painter.end();
    EXPECT_EQ(page.pixelColor(5, 5), kPage);
    // Darkened by 0x80 / 0xFF, as a grey picture darkens the page.
    const QColor dark = page.pixelColor(15, 5);
    EXPECT_NEAR(dark.red(), 100, 2);
    EXPECT_NEAR(dark.green(), 50, 2);
    EXPECT_NEAR(dark.blue(), 25, 2);
}

TEST(PainterDc, NothingToDrawFrom)
{
    QImage page = Page();
    QPainter painter(&page);
    PainterDc dc(painter);
    const QImage picture = TwoPixels(Qt::black, Qt::black);
    // A null picture and a source zero pixels wide both fail.
    EXPECT_FALSE(dc.StretchBlt({0, 0, 10, 10}, QImage(), {0, 0, 2, 1}, RasterOp::Copy));
    EXPECT_FALSE(dc.StretchBlt({0, 0, 10, 10}, picture, {0, 0, 0, 1}, RasterOp::Copy));
    // A destination from left 5 to right 5 is zero wide: the call succeeds but draws nothing, so
    // (5, 5) keeps the page colour.
    EXPECT_TRUE(dc.StretchBlt({5, 5, 5, 10}, picture, {0, 0, 2, 1}, RasterOp::Copy));
    painter.end();
    EXPECT_EQ(page.pixelColor(5, 5), kPage);
}

TEST(PainterDc, LinesLeaveOutTheirEndPoint)
{
    struct Case {
        QPoint from, to;
        QRect ink;  // inclusive bounds of what is drawn
    };
    const Case cases[] = {
        {{2, 3}, {9, 3}, QRect(QPoint(2, 3), QPoint(8, 3))},   // rightward
        {{9, 3}, {2, 3}, QRect(QPoint(3, 3), QPoint(9, 3))},   // leftward
        {{4, 1}, {4, 8}, QRect(QPoint(4, 1), QPoint(4, 7))},   // down
        {{4, 8}, {4, 1}, QRect(QPoint(4, 2), QPoint(4, 8))},   // up
        {{1, 1}, {6, 6}, QRect(QPoint(1, 1), QPoint(5, 5))},   // diagonal
    };
    for (const Case& c : cases) {
        QImage page = WhitePage(12, 10);
        {
            QPainter painter(&page);
            PainterDc dc(painter);
            dc.MoveTo(c.from.x(), c.from.y());
            dc.LineTo(c.to.x(), c.to.y());
        }
        // With the end point left out, ink stops one pixel short of the far end in the direction
        // of travel: leftward from 9 to 2 inks 3..9.
        EXPECT_EQ(InkBounds(page), c.ink) << c.from.x() << "," << c.from.y() << " to " << c.to.x() << "," << c.to.y();
    }
}

// A printed page's frame and column rules are lines, one per thick line,
// not a rectangle per pixel line.
TEST(PainterDc, LinesSideBySideReachAVectorDeviceAsOneThickLine)
{
    CountingDevice device;
    {
        QPainter painter(&device);
        PainterDc dc(painter, {.printing = true, .antialiasText = true});
        ThickLines(dc, 4, 290, 400);
    }
    // Read after the painter's scope has closed, so every call has reached the engine.
    const CountingEngine& engine = device.engine;
    EXPECT_EQ(engine.rects, 0);
    ASSERT_EQ(engine.lines.size(), 2u);
    EXPECT_EQ(engine.lines[0].first, QLineF(99, 10, 99, 300));
    EXPECT_EQ(engine.lines[0].second, 4.0);
    EXPECT_EQ(engine.lines[1].first, QLineF(10, 402, 300, 402));
    EXPECT_EQ(engine.lines[1].second, 4.0);
}

TEST(PainterDc, LinesSideBySideFillTheirPixelsOnImages)
{
    QImage page = WhitePage(400, 420);
    {
        QPainter painter(&page);
        PainterDc dc(painter);
        ThickLines(dc, 3, 290, 400);
    }
    // The pixel checks pin both sides of the band: columns 98 and 100 inked, 97 not, and row 403
    // below the horizontal band left white.
    EXPECT_EQ(InkBounds(page), QRect(QPoint(10, 10), QPoint(300 - 1, 400 + 2)));
    EXPECT_EQ(page.pixelColor(98, 10), QColor(Qt::black));
    EXPECT_EQ(page.pixelColor(100, 299), QColor(Qt::black));
    EXPECT_EQ(page.pixelColor(97, 200), QColor(Qt::white));
    EXPECT_EQ(page.pixelColor(150, 403), QColor(Qt::white));
}

TEST(PainterDc, LinesFollowTheViewportOrigin)
{
    QImage page = WhitePage(12, 10);
    {
        QPainter painter(&page);
        PainterDc dc(painter);
        // Logical (12, 1) maps to device (2, 3) and (15, 1) to (5, 3); with the end point left
        // out, ink covers x 2..4.
        dc.SetViewportOrg(QPoint(-10, 2));
        dc.MoveTo(12, 1);
        dc.LineTo(15, 1);
    }
    EXPECT_EQ(InkBounds(page), QRect(QPoint(2, 3), QPoint(4, 3)));
}

TEST(PainterDc, ClipIsInDevicePixels)
{
    QImage page = WhitePage(12, 10);
    {
        QPainter painter(&page);
        PainterDc dc(painter);
        dc.SetViewportOrg(QPoint(-10, 0));
        // The clip is in device pixels and ignores the viewport origin; its right and bottom are
        // exclusive, giving ink at x 2..5, y 2..4.
        dc.SelectClipRect({2, 2, 6, 5});
        // A brush of colour 0 fills black, as the round rectangle test also checks.
        dc.SelectBrush({0});
        dc.Rectangle(10, 0, 22, 10);  // device 0..11: the whole page
    }
    EXPECT_EQ(InkBounds(page), QRect(QPoint(2, 2), QPoint(5, 4)));
}

TEST(PainterDc, ShapesCoverLeftToRightMinusOne)
{
    const QColor fill(255, 0, 0);
    struct Case {
        const char* shape;
        void (*draw)(Dc&);
    };
    const Case cases[] = {
        {"rectangle", [](Dc& dc) { dc.Rectangle(2, 3, 12, 9); }},
        {"round rectangle", [](Dc& dc) { dc.RoundRect(2, 3, 12, 9, 4, 4); }},
        {"ellipse", [](Dc& dc) { dc.Ellipse(2, 3, 12, 9); }},
    };
    for (const Case& c : cases) {
        QImage page = WhitePage(16, 12);
        {
            QPainter painter(&page);
            PainterDc dc(painter);
            dc.SelectBrush({Rgb(255, 0, 0)});
            c.draw(dc);
        }
        // Right and bottom are exclusive for every shape: (2, 3)-(12, 9) inks x 2..11 and y 3..8,
        // the ellipse and round rectangle reaching those bounds at their edges' middles.
        EXPECT_EQ(InkBounds(page), QRect(QPoint(2, 3), QPoint(11, 8))) << c.shape;
        // (7, 6) is the middle of the bounds, inside every shape.
        EXPECT_EQ(page.pixelColor(7, 6), fill) << c.shape;
    }
}

TEST(PainterDc, RectangleOutlineAndFill)
{
    QImage page = WhitePage(12, 10);
    {
        QPainter painter(&page);
        PainterDc dc(painter);
        dc.SelectPen({1, Rgb(0, 0, 255)});
        dc.SelectBrush({Rgb(255, 0, 0)});
        dc.Rectangle(1, 1, 6, 5);
    }
    // The 1-pixel pen lies on the inclusive edge pixels, left..right-1 and top..bottom-1, so (1,
    // 1) and (5, 4) are outline and (6, 4) and (5, 5) outside.
    EXPECT_EQ(page.pixelColor(1, 1), QColor(Qt::blue));
    EXPECT_EQ(page.pixelColor(5, 4), QColor(Qt::blue));
    EXPECT_EQ(page.pixelColor(3, 2), QColor(Qt::red));
    EXPECT_EQ(page.pixelColor(6, 4), QColor(Qt::white));
    EXPECT_EQ(page.pixelColor(5, 5), QColor(Qt::white));
}

TEST(PainterDc, RoundRectTakesCornerDiameters)
{
    // Corners 16 pixels across: (4, 2) lies inside a corner of radius 8 but
    // would lie outside one of radius 16; (1, 1) lies outside.
    QImage page = WhitePage(40, 40);
    {
        QPainter painter(&page);
        PainterDc dc(painter);
        dc.SelectBrush({0});
        dc.RoundRect(0, 0, 36, 36, 16, 16);
    }
    EXPECT_EQ(page.pixelColor(1, 1), QColor(Qt::white));
    EXPECT_EQ(page.pixelColor(4, 2), QColor(Qt::black));
    // (18, 0) is the middle of the top edge, past both corners.
    EXPECT_EQ(page.pixelColor(18, 0), QColor(Qt::black));
}

TEST(PainterDc, TextStandsOnItsCellTop)
{
    if (!QFontDatabase::hasFamily(kUming))
        GTEST_SKIP() << "needs " << kUming.toStdString();
    const QColor grey(128, 128, 128);
    QImage page(80, 60, QImage::Format_RGB32);
    page.fill(grey);
    QSize extent;
    TextMetrics metrics;
    {
        QPainter painter(&page);
        PainterDc dc(painter, PlainText());
        // A negative height asks for an em of 30 pixels; the cell is taller by the internal
        // leading.
        dc.SelectFont({-30, 0, kFontWeightNormal, false, kUming});
        metrics = dc.GetTextMetrics();
        extent = dc.GetTextExtent(u"国");
        dc.TextOut(10, 12, u"国");  // opaque: the cell is filled white first
    }
    EXPECT_EQ(metrics.height, extent.height());
    EXPECT_EQ(metrics.internalLeading, metrics.height - 30);
    // The cell begins exactly at (10, 12) and spans the extent: its last pixel is white, the
    // pixels just outside keep the grey.
    EXPECT_EQ(page.pixelColor(10, 12), QColor(Qt::white));
    EXPECT_EQ(page.pixelColor(10, 11), grey);
    EXPECT_EQ(page.pixelColor(9, 12), grey);
    EXPECT_EQ(page.pixelColor(10 + extent.width() - 1, 12 + extent.height() - 1), QColor(Qt::white));
    EXPECT_EQ(page.pixelColor(10 + extent.width(), 12), grey);
    EXPECT_EQ(page.pixelColor(10, 12 + extent.height()), grey);
    // The glyph's ink lies inside the cell.
    const QRect ink = InkBounds(page.copy(10, 12, extent.width(), extent.height()), Qt::white);
    EXPECT_FALSE(ink.isEmpty());
}

TEST(PainterDc, FontWidthIsTheAverageCharacterWidth)
{
    // 国 is two average widths wide in UMing, one in Noto CJK: the same
    // request of 15 pixels gives UMing its natural width and halves Noto.
    struct Case {
        QString face;
        int32_t width;
        int advance;
    };
    const Case cases[] = {
        {kUming, 0, 30}, {kUming, -15, 30}, {kUming, -30, 60}, {kUming, -8, 16},
        {kNotoSerif, 0, 30}, {kNotoSerif, -15, 15}, {kNotoSerif, -30, 30},
    };
    for (const Case& c : cases) {
        // Each face not installed is passed over on its own, so the test still runs with only one
        // of them.
        if (!QFontDatabase::hasFamily(c.face))
            continue;
        QImage page = WhitePage(90, 40);
        QPainter painter(&page);
        PainterDc dc(painter, PlainText());
        dc.SelectFont({-30, c.width, kFontWeightNormal, false, c.face});
        // The tolerance of one pixel allows for rounding in the stretched font's advance.
        EXPECT_NEAR(dc.GetTextExtent(u"国").width(), c.advance, 1) << c.face.toStdString() << " " << c.width;
    }
}

TEST(PainterDc, StretchedGlyphsAreDrawnWider)
{
    if (!QFontDatabase::hasFamily(kUming))
        GTEST_SKIP() << "needs " << kUming.toStdString();
    auto inkWidth = [](int32_t width) {
        QImage page = WhitePage(120, 40);
        {
            QPainter painter(&page);
            PainterDc dc(painter, PlainText());
            // Transparent, so no cell is filled and the ink bounds are the glyph's alone.
            dc.SetBkMode(BkMode::Transparent);
            dc.SelectFont({-30, width, kFontWeightNormal, false, kUming});
            dc.TextOut(2, 2, u"一");
        }
        return InkBounds(page).width();
    };
    // -15 is UMing's natural width at an em of 30, so -30 should draw the stroke about twice as
    // wide; 3 pixels allow for rounding at its ends.
    const int natural = inkWidth(-15);
    ASSERT_GT(natural, 10);
    EXPECT_NEAR(inkWidth(-30), 2 * natural, 3);
}
