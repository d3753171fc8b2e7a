// Opening a long text in the main window, as the user does: 打開文本排版
// through the window's dispatcher on a generated real-shaped volume text of
// 10, 25 and 50 MB (about 925,000 lines and 185,000 titles in 50 MB), in
// UTF-8 with its mark and in GBK, read, typeset, loaded into the text pane,
// its first page painted, and on until the window is idle, each on a fresh
// window and working state; then 最後一頁 and 排版 on the 50 MB text. The time is
// the time to the first painted page; the counters give the size, the
// pages, the time per MB (whose growth from size to size shows whether
// opening stays linear), the longest the window then leaves unanswered
// (stall_ms, against a 10 ms heartbeat) and the process's peak resident
// size up to the idle window (peak_MB: run one size alone for its own); the
// 50 MB text also in the vertical (edition 1) and horizontal (2) editions.
// ReadLongText times the reading alone, the first stage of the open.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <memory>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTimer>

#include "app/commands/CommandIds.h"
#include "app/frame/MainWindow.h"
#include "app/panes/TextView.h"
#include "bench/BenchEditions.h"
#include "bench/BookWindow.h"
#include "bench/RealShapedText.h"
#include "bench/QtBenchMain.h"
#include "foundation/io/TextFile.h"
#include "foundation/text/TextLines.h"
#include "render/RenderGlobals.h"
#include "typeset/pages/PageRecord.h"

namespace {

enum TextEncoding : int64_t { Utf8 = 0, Gbk = 1 };

// A generated text of about megabytes MB in the encoding, in dir.
QString LongText(const QTemporaryDir& dir, int64_t megabytes, int64_t encoding)
{
    const QString path = dir.filePath(QStringLiteral("long.txt"));
    // Han characters take three bytes in UTF-8 and two in GBK (which has
    // none of the characters beyond the basic plane: they become "?").
    const int64_t bytes = megabytes * 1000 * 1000;
    WriteRealShapedText(path, encoding == Gbk ? bytes * 3 / 2 : bytes, 11);
    if (encoding == Gbk) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return path;
        const QString text = QString::fromUtf8(file.readAll()).mid(1);  // without the mark: GBK
        file.close();
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(QStringEncoder("GBK").encode(text));
    }
    return path;
}

void SizeCounters(benchmark::State& state, const QString& path)
{
    const double megabytes = double(QFileInfo(path).size()) / 1e6;
    state.counters["MB"] = megabytes;
    state.counters["s_per_MB"] =
        benchmark::Counter(megabytes, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The process's peak resident size from now on (the kernel's high-water
// mark, reset), in MB; ResetPeak gives false where it cannot be reset.
bool ResetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

double PeakMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmHWM:"))
                return line.mid(6).trimmed().split(' ').front().toDouble() / 1024.0;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// Watches the window from a command on: when the page view first paints
// the opened text, then the longest the GUI thread leaves a 10 ms heartbeat
// unanswered, until it has answered every beat in time for a second.
class IdleWatch : public QObject {
public:
    IdleWatch()
    {
        clock_.start();
        beat_.setTimerType(Qt::PreciseTimer);
        beat_.setInterval(10);
        connect(&beat_, &QTimer::timeout, this, &IdleWatch::Beat);
        beat_.start();
        qApp->installEventFilter(this);
    }
    ~IdleWatch() override { qApp->removeEventFilter(this); }

    // Runs the event loop until the window is idle after its first page
    // (at most a minute).
    void WaitForIdle()
    {
        QTimer::singleShot(60000, &loop_, &QEventLoop::quit);
        if (!idle_)
            loop_.exec();
        if (!idle_)
            idleAt_ = -1'000'000'000;  // not idle within the minute
    }
    double FirstPageSeconds() const { return double(firstPaint_) / 1e9; }
    double StallMs() const { return double(longestGap_) / 1e6; }
    // From the start to the idle window; -1 when it was not idle within a minute.
    double IdleSeconds() const { return double(idleAt_) / 1e9; }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && firstPaint_ < 0 && g_VolumeShown && !g_TextLines.empty() &&
            watched->parent() && watched->parent()->inherits("PageView")) {
            firstPaint_ = clock_.nsecsElapsed();
            lastBeat_ = lastLate_ = firstPaint_;
        }
        return false;
    }

private:
    void Beat()
    {
        const qint64 now = clock_.nsecsElapsed();
        if (firstPaint_ < 0)
            return;
        const qint64 gap = now - lastBeat_;
        lastBeat_ = now;
        longestGap_ = std::max(longestGap_, gap);
        if (gap > 20'000'000)
            lastLate_ = now;
        if (now - lastLate_ > 1'000'000'000 && !idle_) {
            idle_ = true;
            idleAt_ = now;
            loop_.quit();
        }
    }

    QElapsedTimer clock_;
    QTimer beat_;
    QEventLoop loop_;
    qint64 firstPaint_ = -1, lastBeat_ = 0, lastLate_ = 0, longestGap_ = 0, idleAt_ = 0;
    bool idle_ = false;
};

void OpenText(benchmark::State& state)
{
    const Edition* previousEdition = InstallEdition(kEditions[state.range(2)]);
    QTemporaryDir dir;
    const QString path = LongText(dir, state.range(0), state.range(1));
    int32_t pages = 0;
    size_t lines = 0;
    size_t titles = 0;
    double stall = 0, peak = 0, idle = 0;
    for (auto _ : state) {
        auto window = std::make_unique<BookWindow>();
        g_ZoomIndex = 3;
        if (!ResetPeak())
            state.counters["peak_is_whole_run"] = 1;
        IdleWatch watch;
        window->chooser.path = path;
        window->window->Dispatch(Cmd::OpenText);
        watch.WaitForIdle();
        state.SetIterationTime(std::max(0.0, watch.FirstPageSeconds()));
        peak = PeakMb();
        stall = watch.StallMs();
        idle = watch.IdleSeconds();
        pages = g_PageTable.pages.Size();
        lines = g_TextLines.size();
        titles = g_BookmarkList.size();
        if (window->prompter.told.size() > 0 || pages == 0 || watch.FirstPageSeconds() < 0)
            state.SkipWithError("the text did not open");
        window.reset();
    }
    SizeCounters(state, path);
    state.counters["pages"] = double(pages);
    state.counters["lines"] = double(lines);
    state.counters["titles"] = double(titles);
    state.counters["stall_ms"] = stall;
    state.counters["idle_s"] = idle;
    state.counters["peak_MB"] = peak;
    InstallEdition(previousEdition);
}
BENCHMARK(OpenText)
    ->ArgNames({"MB", "gbk", "edition"})
    ->Args({10, Utf8, 0})
    ->Args({25, Utf8, 0})
    ->Args({50, Utf8, 0})
    ->Args({50, Gbk, 0})
    ->Args({50, Utf8, 1})
    ->Args({50, Utf8, 2})
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->UseManualTime();

// A window with the 50 MB text open.
struct OpenedLongText {
    OpenedLongText()
    {
        g_ZoomIndex = 3;
        window.Run(Cmd::OpenText, path);
    }
    QTemporaryDir dir;
    QString path = LongText(dir, 50, Utf8);
    BookWindow window;
};

// The last page of the opened 50 MB text, painted.
void GoToLastPage(benchmark::State& state)
{
    OpenedLongText opened;
    BookWindow& window = opened.window;
    for (auto _ : state) {
        state.PauseTiming();
        window.Run(Cmd::FirstPage);
        state.ResumeTiming();
        window.Run(Cmd::LastPage);
    }
    state.counters["page"] = double(g_CurrentPage);
}
BENCHMARK(GoToLastPage)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// 排版 in the text pane on the opened 50 MB text: its pages and the pane's
// text made again, and the process's peak resident size meanwhile.
void RetypesetText(benchmark::State& state)
{
    OpenedLongText opened;
    double peak = 0;
    for (auto _ : state) {
        if (!ResetPeak())
            state.counters["peak_is_whole_run"] = 1;
        opened.window.window->TextView().RunCommand(TTextView::Typeset);
        peak = PeakMb();
    }
    state.counters["pages"] = double(g_PageTable.pages.Size());
    state.counters["peak_MB"] = peak;
}
BENCHMARK(RetypesetText)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

// What stays of the 50 MB text once a small text is opened after it: the
// resident size then, against the peak of the whole run.
double ResidentMb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(getpagesize()) / 1e6 : 0;
}

void OpenSmallTextAfterLongText(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = LongText(dir, 50, Utf8);
    QTemporaryDir smallDir;
    const QString small = LongText(smallDir, 1, Utf8);
    double before = 0, after = 0;
    for (auto _ : state) {
        BookWindow window;
        g_ZoomIndex = 3;
        before = ResidentMb();
        window.Run(Cmd::OpenText, path);
        window.Run(Cmd::OpenText, small);
        after = ResidentMb();
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["resident_before_MB"] = before;
    state.counters["resident_after_MB"] = after;
    state.counters["peak_MB"] = double(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(OpenSmallTextAfterLongText)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

void ReadLongText(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = LongText(dir, state.range(0), state.range(1));
    size_t count = 0;
    for (auto _ : state) {
        // As the open reads: into one string a line, joined onto the text.
        TTextFile file;
        TextLines lines;
        if (file.OpenRead(path)) {
            QString line;
            while (file.ReadLine(line))
                lines.push_back(line);
            lines.squeeze();
        }
        count = lines.size();
    }
    SizeCounters(state, path);
    state.counters["lines"] = double(count);
}
BENCHMARK(ReadLongText)
    ->ArgNames({"MB", "gbk"})
    ->Args({50, Utf8})
    ->Args({50, Gbk})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return RunQtBenchmarks(argc, argv); }
