// Loading the kept bold member of 宋体's face (AR PL UMing TW, about 18 MB)
// as a start-up does it: checked against its record and installed. Kept in
// a folder beside this program, on the build folder's disk. Cases: a whole
// member (a stat and a few small reads), one touched since it was kept (read
// whole once for its checksum), one whose pages are not in memory (as after
// a reboot), and a first line of bold text drawn after the load.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTemporaryDir>

#include "QtBenchMain.h"
#include "platform/EmboldenedFace.h"

namespace {

const QString kFamily = QStringLiteral("AR PL UMing TW");

QRawFont RegularFace()
{
    QFont font(kFamily);
    font.setPixelSize(64);
    return QRawFont::fromFont(font);
}

// The folder of the member, made once for the run.
QString Folder()
{
    static QTemporaryDir dir(QCoreApplication::applicationDirPath() + QStringLiteral("/kept-member-XXXXXX"));
    static const bool made = [] {
        const int id = InstallKeptMember(RegularFace(), dir.path());
        QFontDatabase::removeApplicationFont(id);
        return id >= 0;
    }();
    return made ? dir.path() : QString();
}

void Evict(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd >= 0) {
        ::fdatasync(fd);
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
        ::close(fd);
    }
}

void Touch(const QString& path) { ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), nullptr, 0); }

enum class Before { Nothing, Touch, Evict };

void Load(benchmark::State& state, Before before, bool drawBold)
{
    const QRawFont regular = RegularFace();
    if (regular.familyName() != kFamily || Folder().isEmpty()) {
        state.SkipWithError("AR PL UMing TW is not installed");
        return;
    }
    const QString path = KeptMemberPath(regular, Folder());
    QImage image(600, 80, QImage::Format_RGB32);
    QFont bold(kFamily);
    bold.setPixelSize(40);
    bold.setWeight(QFont::Bold);
    for (auto _ : state) {
        state.PauseTiming();
        if (before == Before::Touch)
            Touch(path);
        if (before == Before::Evict)
            Evict(path);
        state.ResumeTiming();
        const int id = InstallKeptMember(regular, Folder());
        if (drawBold) {
            QPainter painter(&image);
            painter.setFont(bold);
            painter.drawText(10, 60, QStringLiteral("學而時習之不亦說乎"));
        }
        state.PauseTiming();
        if (id < 0)
            state.SkipWithError("not installed");
        QFontDatabase::removeApplicationFont(id);
        state.ResumeTiming();
    }
}

void WholeMember(benchmark::State& state) { Load(state, Before::Nothing, false); }
void TouchedMember(benchmark::State& state) { Load(state, Before::Touch, false); }
void MemberNotInMemory(benchmark::State& state) { Load(state, Before::Evict, false); }
void MemberNotInMemoryThenBoldLine(benchmark::State& state) { Load(state, Before::Evict, true); }

BENCHMARK(WholeMember)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(30);
BENCHMARK(TouchedMember)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(MemberNotInMemory)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(MemberNotInMemoryThenBoldLine)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

}  // namespace

int main(int argc, char** argv) { return RunQtBenchmarks(argc, argv); }
