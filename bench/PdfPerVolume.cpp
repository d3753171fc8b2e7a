// Printing each volume of a book to a PDF file of its own, as a user prints
// volume after volume: a folder of 20 texts of classical lines (about 25
// pages a volume, 500 in all) made a book by the window's own command, then
// each volume shown and printed through the program's print cycle into its
// own PDF as the user prints it (a printer set to write a PDF file, through
// the print command's file path: written aside, checked whole, synced and
// renamed); and one volume of 46 pages alone; per edition, each on the old
// text of a few tens of characters (real:0) and on real-shaped text
// (real:1: real frequencies over some 4,000 characters, a few of them
// beyond what the default face holds, so that most volumes embed a
// fallback face as real volumes do). Reports the time
// per PDF, the first pass over the volumes alone (s_first_pass: the texts
// shaped for the first time in the program), the size of a PDF and the
// faces it embeds (each has a font descriptor), with the text pages printed. With VELLUMOR_BENCH_PDF_DIR set, the first
// volume's PDF is kept there (volume-0.pdf for the woodblock edition, and
// so on).
#include <benchmark/benchmark.h>

#include <QFile>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPrinter>

#include "bench/BookFolderMaking.h"
#include "bench/GeneratedText.h"
#include "bench/KeptPdf.h"
#include "bench/QtBenchMain.h"
#include "bench/RealShapedText.h"
#include "app/navigation/VolumeNavigation.h"
#include "app/printing/PdfFilePrinting.h"
#include "app/printing/PrintCommands.h"
#include "app/view/CollatorView.h"
#include "render/pipeline/ShownPages.h"
#include "typeset/TypesetGlobals.h"
#include "typeset/book/Book.h"

using namespace Qt::StringLiterals;

namespace {

// The faces a PDF embeds: each has a font descriptor.
int32_t EmbeddedFaces(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    return int32_t(file.readAll().count("/Type/FontDescriptor"));
}

// The units of volume v printed into a PDF file of its own.
int32_t PrintVolume(CollatorView& view, int32_t v, const QString& path)
{
    GoToVolumePage(v, view.Data, g_CurrentBook, 0);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    PreparePrinter(printer);
    printer.setOutputFileName(path);
    return PrintBookUnitsToPdfFile(view, printer, 1, GetShownPageCount());
}

// volumes texts of about characters characters each, made a book.
void PdfPerVolume(benchmark::State& state)
{
    const int32_t volumes = int32_t(state.range(0));
    const int64_t characters = state.range(1);
    const bool real = state.range(3) != 0;
    MadeBook book(kEditions[state.range(2)], volumes, [&](const QString& path, int32_t v, uint32_t& seed) {
        if (real)
            WriteRealShapedText(path, characters * 3, uint64_t(v) + 1);  // three bytes a character
        else
            WriteClassicalText(path, u"卷%1"_s.arg(v + 1), characters, seed);
    });
    if (!book.Made()) {
        state.SkipWithError("the book was not generated");
        return;
    }
    int32_t textPages = 0;
    // The first pass also on its own: the texts shaped for the first time
    // in the program (later passes find them shaped).
    double firstPass = -1;
    for (auto _ : state) {
        QElapsedTimer pass;
        pass.start();
        textPages = 0;
        for (int32_t v = 0; v < volumes; ++v) {
            if (PrintVolume(book.View(), v, book.FilePath(u"v%1.pdf"_s.arg(v))) <= 0)
                state.SkipWithError("a volume printed nothing");
            textPages += g_PageTable.pages.Size();
        }
        if (firstPass < 0)
            firstPass = double(pass.nsecsElapsed()) / 1e9;
    }
    double bytes = 0;
    for (int32_t v = 0; v < volumes; ++v)
        bytes += double(QFileInfo(book.FilePath(u"v%1.pdf"_s.arg(v))).size());
    state.counters["pages"] = textPages;
    state.counters["s_per_pdf"] = benchmark::Counter(
        double(volumes), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["s_first_pass"] = firstPass;
    state.counters["KB_per_pdf"] = bytes / volumes / 1024.0;
    state.counters["faces"] = EmbeddedFaces(book.FilePath(u"v0.pdf"_s));
    KeepPdf(book.FilePath(u"v0.pdf"_s), u"volume-%1.pdf"_s.arg(state.range(2)));
}
BENCHMARK(PdfPerVolume)
    ->ArgNames({"volumes", "chars", "edition", "real"})
    ->ArgsProduct({{20}, {4'450}, {0, 1, 2}, {0, 1}})
    ->ArgsProduct({{1}, {8'150}, {0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

}  // namespace

int main(int argc, char** argv) { return RunQtBenchmarks(argc, argv); }
