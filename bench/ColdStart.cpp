// The program as a user starts it, each measurement in a new process, so
// that fonts, glyphs, icons and libraries are met cold as they are:
// - ProgramStart: from exec of each program (build/Vellumor*) with the
//   sample text to its first painted page, timed by the program itself
//   under VELLUMOR_EXIT_AT_FIRST_PAINT (see app/FirstPaintExit.h);
// - OpenBookCold: a fresh window (this benchmark run again as a child)
//   opening a generated typeset book of 900 real-shaped volumes of 25
//   pages (文件/打開排版文件) to its first painted page with its index read;
//   exec_ms adds the child's start and its window's construction.
// Offscreen unless QT_QPA_PLATFORM says otherwise; each figure is the
// median of the repetitions, in milliseconds.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "app/commands/CommandIds.h"
#include "bench/BookWindow.h"
#include "bench/BuildDisk.h"
#include "bench/GeneratedBook.h"
#include "bench/QtBenchMain.h"
#include "bench/RealShapedBook.h"
#include "platform/FontSubstitutions.h"

namespace {

constexpr char kOpenBookChild[] = "--open-book-child";

long long MonotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// The source tree's folder (the benchmark lives in the build folder's bench/).
QString SourceDir()
{
    const QString source = QDir(QApplication::applicationDirPath() + QStringLiteral("/..")).filePath(QStringLiteral(__FILE__));
    return QFileInfo(source).dir().absoluteFilePath(QStringLiteral(".."));
}

// Runs program with args in a fresh profile, and returns the milliseconds
// from its start to the "painted <ns>" it writes, or -1. Its other figure
// ("open <ms>"), when it writes one, goes to openMs.
double TimedRun(const QString& program, const QStringList& args, double* openMs = nullptr)
{
    QTemporaryDir profile;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VELLUMOR_EXIT_AT_FIRST_PAINT"), QStringLiteral("1"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), profile.path());
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const long long start = MonotonicNs();
    process.start(program, args);
    if (!process.waitForFinished(60000))
        return -1;
    long long painted = 0;
    for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
        if (line.startsWith("painted "))
            painted = line.mid(8).toLongLong();
        else if (line.startsWith("open ") && openMs)
            *openMs = line.mid(5).toDouble();
    }
    return painted > start ? double(painted - start) / 1e6 : -1;
}

void ProgramStart(benchmark::State& state)
{
    static const char* const kPrograms[] = {"VellumorBlock", "VellumorVert", "VellumorHorz"};
    const QString program = QDir(QApplication::applicationDirPath() + QStringLiteral("/..")).filePath(QString::fromLatin1(kPrograms[state.range(0)]));
    const QString sample = SourceDir() + QStringLiteral("/samples/sample.txt");
    for (auto _ : state) {
        const double ms = TimedRun(program, {sample});
        if (ms < 0) {
            state.SkipWithError("the program did not paint its page");
            return;
        }
        state.SetIterationTime(ms / 1000);
    }
    state.SetLabel(kPrograms[state.range(0)]);
}
BENCHMARK(ProgramStart)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(9)->ReportAggregatesOnly(true);

const GeneratedBook& LargeBook()
{
    static const GeneratedBook book(QStringLiteral("九百冊"), 900, kPagesPerVolume, FillRealShapedVolume);
    return book;
}

void OpenBookCold(benchmark::State& state)
{
    const GeneratedBook& book = LargeBook();
    const QString self = QApplication::applicationFilePath();
    const QStringList args{QString::fromLatin1(kOpenBookChild), book.TypesetPath()};
    TimedRun(self, args);  // writes the book's index
    for (auto _ : state) {
        double openMs = -1;
        const double execMs = TimedRun(self, args, &openMs);
        if (execMs < 0 || openMs < 0) {
            state.SkipWithError("the book did not open");
            return;
        }
        state.SetIterationTime(openMs / 1000);
        state.counters["exec_ms"] = execMs;
    }
}
BENCHMARK(OpenBookCold)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(9)->ReportAggregatesOnly(true);

// The child: a fresh window opens the book; writes the milliseconds from
// the command to its painted page ("open <ms>"), then "painted <ns>".
int OpenBookChild(int argc, char** argv)
{
    const QString path = QString::fromLocal8Bit(argv[2]);
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    InstallFontSubstitutions();
    g_ZoomIndex = 3;
    BookWindow window;
    const auto start = std::chrono::steady_clock::now();
    window.Run(Cmd::OpenTypeset, path);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (!g_CurrentBook)
        return 1;
    std::printf("open %.3f\npainted %lld\n", ms, MonotonicNs());
    std::fflush(stdout);
    std::_Exit(0);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], kOpenBookChild) == 0)
        return OpenBookChild(argc, argv);
    return RunQtBenchmarks(argc, argv, ReportBuildDisk);
}
