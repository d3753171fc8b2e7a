// The program as a user starts it, each measurement in a new process, so
// that fonts, glyphs, icons and libraries are met cold as they are:
// - ProgramStart: from exec of each program (build/Vellumor*) with the
//   sample text to its first painted page, timed by the program itself
//   under VELLUMOR_EXIT_AT_FIRST_PAINT (see app/FirstPaintExit.h);
// - OpenBookCold: a fresh window (this benchmark run again as a child)
//   opening a generated typeset book of 900 real-shaped volumes of 25
//   pages (文件/打開排版文件) to its first painted page with its index read;
//   exec_ms adds the child's start and its window's construction.
// On a desktop display, run it with a session bus as a desktop has one
// (dbus-run-session -- scripts/xdesktop ...): without one, Qt's
// accessibility bridge looks for a bus at every start, some 30 ms that no
// user's desktop pays. Offscreen unless QT_QPA_PLATFORM says otherwise; each figure is the
// median of the repetitions, in milliseconds. cpu_ms is the processor time
// the measured span took (the child's whole, or the opening's alone), which
// a loaded machine stretches less than the time on the clock.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include <sys/resource.h>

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

double CpuMs(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// The processor time of the children waited for so far.
double ChildrenCpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto ms = [](const timeval& t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// The source tree's folder (the benchmark lives in the build folder's bench/).
QString SourceDir()
{
    const QString source = QDir(QApplication::applicationDirPath() + QStringLiteral("/..")).filePath(QStringLiteral(__FILE__));
    return QFileInfo(source).dir().absoluteFilePath(QStringLiteral(".."));
}

// Runs program with args in a fresh profile, and returns the milliseconds
// from its start to the "painted <ns>" it writes, or -1; cpuMs gets its
// processor time. Its other figures ("open <ms> <cpu ms>"), when it writes
// them, go to open.
struct OpenFigures {
    double ms = -1;
    double cpuMs = -1;
};
double TimedRun(const QString& program, const QStringList& args, double& cpuMs, OpenFigures* open = nullptr)
{
    QTemporaryDir profile;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VELLUMOR_EXIT_AT_FIRST_PAINT"), QStringLiteral("1"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), profile.path());
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const double cpuBefore = ChildrenCpuMs();
    const long long start = MonotonicNs();
    process.start(program, args);
    if (!process.waitForFinished(60000))
        return -1;
    cpuMs = ChildrenCpuMs() - cpuBefore;
    long long painted = 0;
    for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
        if (line.startsWith("painted "))
            painted = line.mid(8).toLongLong();
        else if (line.startsWith("open ") && open) {
            const QList<QByteArray> figures = line.mid(5).split(' ');
            open->ms = figures.value(0).toDouble();
            open->cpuMs = figures.value(1).toDouble();
        }
    }
    return painted > start ? double(painted - start) / 1e6 : -1;
}

void ProgramStart(benchmark::State& state)
{
    static const char* const kPrograms[] = {"VellumorBlock", "VellumorVert", "VellumorHorz"};
    const QString program = QDir(QApplication::applicationDirPath() + QStringLiteral("/..")).filePath(QString::fromLatin1(kPrograms[state.range(0)]));
    const QString sample = SourceDir() + QStringLiteral("/samples/sample.txt");
    for (auto _ : state) {
        double cpuMs = 0;
        const double ms = TimedRun(program, {sample}, cpuMs);
        if (ms < 0) {
            state.SkipWithError("the program did not paint its page");
            return;
        }
        state.SetIterationTime(ms / 1000);
        state.counters["cpu_ms"] = cpuMs;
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
    double cpuMs = 0;
    TimedRun(self, args, cpuMs);  // writes the book's index
    for (auto _ : state) {
        OpenFigures open;
        const double execMs = TimedRun(self, args, cpuMs, &open);
        if (execMs < 0 || open.ms < 0) {
            state.SkipWithError("the book did not open");
            return;
        }
        state.SetIterationTime(open.ms / 1000);
        state.counters["cpu_ms"] = open.cpuMs;
        state.counters["exec_ms"] = execMs;
    }
}
BENCHMARK(OpenBookCold)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(9)->ReportAggregatesOnly(true);

// The child: a fresh window, set up as the program sets up its own (menu
// bar in the window, the bold members kept by earlier runs), opens the
// book; writes the milliseconds from the command to its painted page and
// the processor time they took ("open <ms> <cpu ms>"), then "painted <ns>".
int OpenBookChild(int argc, char** argv)
{
    const QString path = QString::fromLocal8Bit(argv[2]);
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication app(argc, argv);
    InstallFontSubstitutions();
    InstallKeptBoldMembers();
    g_ZoomIndex = 3;
    BookWindow window;
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = CpuMs(CLOCK_PROCESS_CPUTIME_ID);
    window.Run(Cmd::OpenTypeset, path);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const double cpuMs = CpuMs(CLOCK_PROCESS_CPUTIME_ID) - cpuStart;
    if (!g_CurrentBook)
        return 1;
    std::printf("open %.3f %.3f\npainted %lld\n", ms, cpuMs, MonotonicNs());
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
