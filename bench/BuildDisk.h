#pragma once
// Where the book benchmarks keep their books: in a temporary folder beside
// the benchmark programs, on the disk of the build folder, never in /tmp,
// which may be a tmpfs that never waits for a disk. ReportBuildDisk names
// the folder's file system in the head of the report, so that each figure
// says where it was measured.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

// A new temporary folder on the build disk (an application must exist).
class BuildDiskFolder {
public:
    BuildDiskFolder() : dir_(QCoreApplication::applicationDirPath() + QStringLiteral("/book-scratch-XXXXXX")) {}
    QString path() const { return dir_.path(); }
    QString filePath(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
};

// "type device mounted-on" of the mount that holds path, read from the
// process's mount table (the longest mount point that path lies under).
inline std::string MountHolding(const QString& path)
{
    const std::string folder = QFileInfo(path).canonicalFilePath().toStdString();
    std::ifstream mounts("/proc/self/mounts");
    std::string line, best, bestPoint;
    while (std::getline(mounts, line)) {
        std::istringstream fields(line);
        std::string device, point, type;
        fields >> device >> point >> type;
        const bool under = folder == point || point == "/" ||
                           (folder.compare(0, point.size(), point) == 0 && folder[point.size()] == '/');
        if (under && point.size() >= bestPoint.size()) {
            bestPoint = point;
            best = type + " " + device + " mounted on " + point;
        }
    }
    return best.empty() ? std::string("unknown") : best;
}

inline void ReportBuildDisk()
{
    const BuildDiskFolder probe;
    benchmark::AddCustomContext("book folder", QCoreApplication::applicationDirPath().toStdString());
    benchmark::AddCustomContext("its file system", MountHolding(probe.path()));
}
