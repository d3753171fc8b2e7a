// Printing every volume of a real-size book into one PDF file, per edition,
// through the window: a folder of generated texts (about 4,700 characters
// and 50 titles a volume) is made a book by the window's own command, then
// each volume is shown in turn and its pages printed by the program's print
// cycle into one document of our own PDF writer. Reports text pages per second, pages per volume
// and the size of the PDF. With VELLUMOR_BENCH_PDF_DIR set, each edition's
// PDF is kept there (book-0.pdf for the woodblock edition, and so on), to
// compare its pages between builds.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QFileInfo>
#include <QPrinter>

#include "QtBenchMain.h"
#include "bench/BookFolderMaking.h"
#include "bench/KeptPdf.h"
#include "app/navigation/VolumeNavigation.h"
#include "app/printing/BookPrinting.h"
#include "app/printing/PdfFilePrinting.h"
#include "app/printing/PrintCommands.h"
#include "app/view/CollatorView.h"
#include "render/pipeline/ShownPages.h"
#include "render/printing/PrintCycle.h"
#include "render/printing/PrintSurface.h"
#include "typeset/TypesetGlobals.h"
#include "typeset/book/Book.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int32_t kVolumes = 40;
constexpr int32_t kCharactersPerVolume = 4'700;
constexpr int32_t kTitlesPerVolume = 50;

// A volume text: its name, then 50 titled sections of about 94 characters
// with punctuation.
void WriteVolume(const QString& path, int32_t volume, uint32_t& seed)
{
    static const QString verse = u"山高月小水落石出曾日月之幾何而江山不可復識矣予乃攝衣而上履巉巖披蒙茸"_s;
    static const QString marks = u"，。、；：「」？！"_s;
    QString text = u"\uFEFF【JM卷%1】\n"_s.arg(volume + 1);
    for (int32_t t = 0; t < kTitlesPerVolume; ++t) {
        text += u"【BT1-第%1篇】\n"_s.arg(t + 1);
        for (int32_t i = 0; i < kCharactersPerVolume / kTitlesPerVolume; ++i) {
            seed = seed * 1103515245u + 12345u;
            text += verse[qsizetype((seed >> 16) % uint32_t(verse.size()))];
            if ((seed >> 8) % 9 == 0)
                text += marks[qsizetype((seed >> 4) % uint32_t(marks.size()))];
        }
        text += u'\n';
    }
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(text.toUtf8());
}

void PrintEveryVolume(benchmark::State& state)
{
    MadeBook book(kEditions[state.range(0)], kVolumes, WriteVolume);
    if (!book.Made()) {
        state.SkipWithError("the book was not generated");
        return;
    }
    CollatorView& view = book.View();
    const QString pdfPath = book.FilePath(u"book.pdf"_s);
    int32_t printed = 0;
    int32_t textPages = 0;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    PreparePrinter(printer);
    for (auto _ : state) {
        QFile file(pdfPath);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
            state.SkipWithError("the PDF file cannot be written");
            return;
        }
        PdfDocument document(file, PdfSetupOf(printer));
        {
            PdfPrintSurface surface(document);
            PrintJob job(view.Renderer(), surface, g_PrintMargins);
            printed = textPages = 0;
            for (int32_t v = 0; v < kVolumes; ++v) {
                GoToVolumePage(v, view.Data, g_CurrentBook, 0);
                printed += job.PrintUnits(1, GetShownPageCount());
                textPages += g_PageTable.pages.Size();
            }
        }
        if (!document.Finish())
            state.SkipWithError("the PDF file was not written whole");
    }
    state.counters["sheets/s"] = benchmark::Counter(printed, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["pages/s"] = benchmark::Counter(textPages, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["pages_per_volume"] = double(textPages) / kVolumes;
    state.counters["pdf_MB"] = double(QFileInfo(pdfPath).size()) / (1024.0 * 1024.0);
    KeepPdf(pdfPath, u"book-%1.pdf"_s.arg(state.range(0)));
}
BENCHMARK(PrintEveryVolume)
    ->ArgName("edition")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

}  // namespace

int main(int argc, char** argv) { return RunQtBenchmarks(argc, argv); }
