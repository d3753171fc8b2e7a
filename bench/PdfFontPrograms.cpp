// The font programs a PDF file of a volume embeds, made for the glyphs of a
// real-shaped volume (RealShapedText.h: 46 pages of ten columns of 19
// characters, some 1,900 distinct characters; also the first 1,500 of them).
// First: the face's tables are read, as for the first volume of a run.
// Later: they are kept, as for the volumes after it. For comparison, the outlines of the same glyphs
// rebuilt through FreeType (QRawFont::pathForGlyph, what Qt's PDF engine
// does for every glyph it embeds), and a Type 3 program of a CFF face for
// the few characters a fallback face draws.
#include <benchmark/benchmark.h>

#include <unordered_set>

#include <QPainterPath>
#include <QRawFont>

#include "bench/QtBenchMain.h"
#include "bench/RealShapedText.h"
#include "platform/FaceTables.h"
#include "platform/PdfFontProgram.h"

namespace {

constexpr int32_t kVolumeCharacters = 46 * 10 * 19;

QRawFont Face(const char* family)
{
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(64);
    const QRawFont face = QRawFont::fromFont(font);
    return face.familyName() == QString::fromLatin1(family) ? face : QRawFont();
}

// The face's glyphs of a real-shaped volume's characters, each once, in the
// order first drawn; at most `most`.
std::vector<quint32> VolumeGlyphs(const QRawFont& face, size_t most = SIZE_MAX)
{
    RealShapedCharacters draw(3);
    QString text;
    draw.AppendRun(text, kVolumeCharacters, false);
    std::vector<quint32> glyphs;
    std::unordered_set<quint32> seen;
    for (const quint32 glyph : face.glyphIndexesForString(text))
        if (glyph != 0 && glyphs.size() < most && seen.insert(glyph).second)
            glyphs.push_back(glyph);
    return glyphs;
}

void Program(benchmark::State& state, const char* family, bool first, size_t most = SIZE_MAX)
{
    const QRawFont face = Face(family);
    if (!face.isValid()) {
        state.SkipWithError("the face is not installed");
        return;
    }
    const std::vector<quint32> glyphs = VolumeGlyphs(face, most);
    int64_t bytes = 0;
    MakePdfFontProgram(face, glyphs);
    for (auto _ : state) {
        if (first) {
            state.PauseTiming();
            ForgetFaceTables();
            state.ResumeTiming();
        }
        const PdfFontProgram program = MakePdfFontProgram(face, glyphs);
        bytes = program.fontFile.size();
        for (const QByteArray& procedure : program.procedures)
            bytes += procedure.size();
    }
    state.counters["glyphs"] = double(glyphs.size());
    state.counters["bytes"] = double(bytes);
}

// What Qt's engine does for each glyph it embeds: its outline from FreeType.
void OutlinesRebuilt(benchmark::State& state, const char* family)
{
    QRawFont face = Face(family);
    if (!face.isValid()) {
        state.SkipWithError("the face is not installed");
        return;
    }
    const std::vector<quint32> glyphs = VolumeGlyphs(face);
    face.setPixelSize(face.unitsPerEm());
    for (auto _ : state)
        for (const quint32 glyph : glyphs)
            benchmark::DoNotOptimize(face.pathForGlyph(glyph));
    state.counters["glyphs"] = double(glyphs.size());
}

void UmingFirst(benchmark::State& state) { Program(state, "AR PL UMing TW", true); }
void UmingLater(benchmark::State& state) { Program(state, "AR PL UMing TW", false); }
void UmingLater1500(benchmark::State& state) { Program(state, "AR PL UMing TW", false, 1500); }
void HanaMinAFirst(benchmark::State& state) { Program(state, "HanaMinA", true); }
void HanaMinALater(benchmark::State& state) { Program(state, "HanaMinA", false); }
void UmingOutlinesRebuilt(benchmark::State& state) { OutlinesRebuilt(state, "AR PL UMing TW"); }
// A fallback face draws a few characters of a volume.
void NotoSerifType3Later(benchmark::State& state) { Program(state, "Noto Serif CJK TC", false, 30); }

BENCHMARK(UmingFirst)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(UmingLater)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(UmingLater1500)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(HanaMinAFirst)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(HanaMinALater)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(UmingOutlinesRebuilt)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(NotoSerifType3Later)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return RunQtBenchmarks(argc, argv); }
