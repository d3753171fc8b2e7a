// One source line holding many tagged stretches, through the whole
// typesetter of each edition: special-format stretches, circled text, glyph
// codes, inline titles between characters, titles standing back to back at
// the head of the line, and side notes back to back with no text between.
// The time must grow with the line, not with its square: ten times the
// stretches, ten times the time.
#include <benchmark/benchmark.h>

#include <cstdint>

#include <QString>

#include "bench/BenchEditions.h"
#include "bench/WholeTypesetter.h"
#include "foundation/FoundationGlobals.h"
#include "typeset/TypesetGlobals.h"
#include "typeset/pages/PageRecord.h"

namespace {

// Five plain characters before each special-format stretch, as a text that
// marks a word here and there would have them.
void Stretches(benchmark::State& state, QStringView stretch, const Edition& edition)
{
    const Edition* previous = InstallEdition(&edition);
    const int64_t count = state.range(0);
    QString line;
    line.reserve(qsizetype(count * stretch.size()));
    for (int64_t i = 0; i < count; ++i)
        line += stretch;
    g_TextLines = {line};
    int64_t pages = 0;
    for (auto _ : state) {
        TypesetTextLines([&](const TPageTable& table) { pages = table.pages.Size(); });
        benchmark::DoNotOptimize(pages);
        ResetTypesetGlobals();
        ResetFoundationGlobals();
        g_TextLines = {line};
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["stretches"] = double(count);
    state.counters["pages"] = double(pages);
    InstallEdition(previous);
}

}  // namespace

#define STRETCH_BENCHMARK_IN(name, stretch, edition)                             \
    BENCHMARK_CAPTURE(Stretches, name/edition, QStringView(stretch), k##edition) \
        ->Arg(10'000)                                                            \
        ->Arg(100'000)                                                           \
        ->Unit(benchmark::kMillisecond)                                          \
        ->Iterations(1)
#define STRETCH_BENCHMARK(name, stretch)                \
    STRETCH_BENCHMARK_IN(name, stretch, Woodblock);     \
    STRETCH_BENCHMARK_IN(name, stretch, Vertical);      \
    STRETCH_BENCHMARK_IN(name, stretch, Horizontal)

STRETCH_BENCHMARK(SpecialFormatAfterText, u"天天天天天【TS】甲【-TS】");
STRETCH_BENCHMARK(SpecialFormat, u"【TS】甲【-TS】");
STRETCH_BENCHMARK(Circled, u"【YQ】甲【-YQ】");
STRETCH_BENCHMARK(GlyphCode, u"【TZ4E00】");
STRETCH_BENCHMARK(InlineTitle, u"天【BT1-甲】");
STRETCH_BENCHMARK(LeadingTitles, u"【BT1-甲】");
STRETCH_BENCHMARK(SideNotesBackToBack, u"【CP】甲【-CP】");

BENCHMARK_MAIN();
