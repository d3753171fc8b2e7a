// Drawing one full default two-page spread of text into an image at zoom 1
// and 2: ten columns of main text with punctuation and a double-line note on
// each page, through the column interpreter, glyph placement and the batch.
// Once in the style's face (宋体, as substituted) and once in AR PL UMing:
// Qt draws the CFF outlines of Noto CJK about three times slower.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QRawFont>
#include <QTextLayout>

#include "foundation/params/Style.h"
#include "platform/FontSubstitutions.h"
#include "platform/GdiFont.h"
#include "platform/PainterDc.h"
#include "platform/RecordingDc.h"
#include "render/PageRenderer.h"
#include "render/RenderGlobals.h"
#include "typeset/TypesetGlobals.h"

namespace {

// A full column of the default style: 21 cells with a note of 6 small cells.
const QString kColumn =
    QStringLiteral("天地玄黃，宇宙洪荒。日月盈昃<ZW><R>辰宿列<-R><L>張寒來<-L><-ZW>，辰宿列張。寒來暑往<-P>");

struct Page {
    TParaSet set;
    PageRenderer view;

    Page(double zoom, const QString& face)
    {
        ResetRenderGlobals();
        ResetTypesetGlobals();
        TStyle* style = set.styles.AddNew();
        style->NAME = kDefaultStyleName;
        style->BIAO_DIAN.BIAODIAN_TYPE = TBiaoDianType::ZHINENG;
        g_CurrentParaSet = &set;
        if (!face.isEmpty()) {
            style->TEXT_BOX.MFONT_GROUP.TEXT_FONT.NAME = face;
            style->TEXT_BOX.MFONT_GROUP.ZHU_FONT.NAME = face;
        }
        g_CurrentStyle = style;
        g_VolumeShown = true;
        view.CalcPageExtent();
        view.ZoomFactor = zoom;
        view.ApplyZoom();
    }

    // Both pages of the spread, each column from its right edge leftward.
    void Draw(Dc& dc)
    {
        dc.SetBkMode(BkMode::Transparent);
        const TBoxSize& box = view.ScaledStyle.TEXT_BOX.size;
        view.ComputePageRects(0, QPoint(), false);
        for (const bool first : {true, false}) {
            view.FreeGlyphBatches();
            view.CurrentBatch = view.AddGlyphBatch();
            view.UseBox(view.ScaledStyle.TEXT_BOX);
            const int32_t right = view.TextRightOf(first);
            for (int32_t i = 0; i < box.LINES; ++i) {
                const int32_t x = box.SPLIT_LINE_WIDTH + right - (box.SPLIT_LINE_WIDTH + box.BOX_WIDTH) * (i + 1) / box.LINES;
                view.DrawTextLines(dc, x + box.pitch / 2, box.pitch, kColumn, x, view.TextTop);
            }
            view.DrawGlyphLists(dc);
        }
    }
};

void DrawPage(benchmark::State& state)
{
    const double zoom = double(state.range(0));
    const bool uming = state.range(1) != 0;
    Page page(zoom, uming ? QStringLiteral("AR PL UMing TW") : QString());
    QImage image(page.view.ScaledExtent.Width() / 100, page.view.ScaledExtent.Height() / 100, QImage::Format_RGB32);
    {
        // Once before timing: the fonts are made and their glyphs cached.
        QPainter painter(&image);
        PainterDc dc(painter);
        page.Draw(dc);
    }
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        PainterDc dc(painter);
        page.Draw(dc);
    }
    state.SetLabel("zoom " + std::to_string(int(zoom)) + (uming ? ", UMing" : ", 宋体"));
}
BENCHMARK(DrawPage)->ArgsProduct({{1, 2}, {0, 1}})->Unit(benchmark::kMillisecond);

// The same spread in 宋体 drawn under a clip inside the sheet, as every
// shown unit is drawn on the screen: the clip must not cost the text its
// glyph cache.
void DrawPageInSheetClip(benchmark::State& state)
{
    const double zoom = double(state.range(0));
    Page page(zoom, QString());
    QImage image(page.view.ScaledExtent.Width() / 100, page.view.ScaledExtent.Height() / 100, QImage::Format_RGB32);
    const WinRect sheet{8, 8, image.width() - 8, image.height() - 8};
    const auto draw = [&] {
        image.fill(Qt::white);
        QPainter painter(&image);
        PainterDc dc(painter);
        dc.SelectClipRect(sheet);
        page.Draw(dc);
    };
    draw();  // the fonts made and their glyphs cached
    for (auto _ : state)
        draw();
    state.SetLabel("zoom " + std::to_string(int(zoom)) + ", 宋体, clipped");
}
BENCHMARK(DrawPageInSheetClip)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// Three ways to draw bold in a face without a bold member, on a page of 20
// columns of 20 characters at 20 pixels (as DrawPage's spread at zoom 1),
// into an image and (counter pdf_KB) into a PDF file:
// 0 the regular glyphs with their outlines stroked em/24 wide over them,
// 1 Qt's synthetic bold (FreeType emboldening on the screen, the text drawn
//   twice, a little apart, in a PDF file),
// 2 the emboldened member made for the face (EmboldenedFace.h).
enum class BoldRoad { Stroke, QtSynthetic, Member };

struct BoldText {
    std::vector<QGlyphRun> runs;  // one per column, positioned
};

BoldText LayOut(const QFont& font)
{
    const QString verse = QStringLiteral("天地玄黃宇宙洪荒日月盈昃辰宿列張寒來暑往");
    BoldText text;
    for (int column = 0; column < 20; ++column) {
        QTextLayout layout(verse.mid(column % 7) + verse.left(column % 7), font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        for (QGlyphRun run : layout.glyphRuns()) {
            // Down the column: each glyph below the last.
            QList<QPointF> positions = run.positions();
            for (qsizetype i = 0; i < positions.size(); ++i)
                positions[i] = QPointF(1000 - 40 * column, 30 + 24 * i);
            run.setPositions(positions);
            text.runs.push_back(run);
        }
    }
    return text;
}

void DrawBold(QPainter& painter, const BoldText& text, BoldRoad road, double em)
{
    painter.setPen(Qt::black);
    for (const QGlyphRun& run : text.runs)
        painter.drawGlyphRun(QPointF(), run);
    if (road != BoldRoad::Stroke)
        return;
    QPainterPath outlines;
    for (const QGlyphRun& run : text.runs) {
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < indexes.size(); ++i)
            outlines.addPath(run.rawFont().pathForGlyph(indexes[i]).translated(positions[i]));
    }
    painter.strokePath(outlines, QPen(Qt::black, em / 24, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void BoldRoads(benchmark::State& state)
{
    const auto road = BoldRoad(state.range(0));
    constexpr int kEm = 20;
    DcFont request;
    request.face = QStringLiteral("AR PL UMing TW");
    request.height = -kEm;
    request.weight = road == BoldRoad::Member ? 900 : 400;
    QFont font = MakeGdiFont(request, true).font;
    if (road == BoldRoad::QtSynthetic) {
        // A face of the same file with no member made for it.
        font.setFamily(QStringLiteral("AR PL UMing CN"));
        font.setWeight(QFont::Black);
    }
    const BoldText text = LayOut(font);
    QImage image(1100, 560, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        DrawBold(painter, text, road, kEm);
    }
    QBuffer pdfBytes;
    pdfBytes.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&pdfBytes);
        pdf.setResolution(96);
        QPainter painter(&pdf);
        DrawBold(painter, text, road, kEm);
    }
    state.counters["pdf_KB"] = double(pdfBytes.size()) / 1024.0;
    const char* const names[] = {"stroked outlines", "Qt synthetic bold", "emboldened member"};
    state.SetLabel(names[state.range(0)]);
}
BENCHMARK(BoldRoads)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// Glyph placement down one column of n characters with marks, onto a
// recording Dc: the walk must take each column once, so the time per glyph
// stays the same as the column grows.
void PlaceColumnGlyphs(benchmark::State& state)
{
    const int32_t n = int32_t(state.range(0));
    Page page(1, QString());
    const QString verse = QStringLiteral("天地玄黃，宇宙洪荒。日月盈昃");
    QString column;
    while (column.size() < n)
        column += verse;
    column.truncate(n);
    const TBoxSize& box = page.view.ScaledStyle.TEXT_BOX.size;
    page.view.UseBox(page.view.ScaledStyle.TEXT_BOX);
    RecordingDc dc;
    for (auto _ : state) {
        page.view.HitIndex = 0;
        benchmark::DoNotOptimize(page.view.PlaceGlyphs(dc, column, 0, box.pitch, box.pitch, box.pitch, 0, 0));
        dc.ClearCalls();
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(PlaceColumnGlyphs)->Arg(20)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    InstallFontSubstitutions();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
