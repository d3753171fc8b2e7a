#pragma once
// What the desktop tests ask of the X server they run on (scripts/xdesktop):
// that a window manager manages it, and real input by xdotool. Every call of
// an outside tool is bounded in time and says what went wrong, while the
// program's event loop turns (a drag or a menu runs a loop of its own).
#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTest>

namespace desktop {

// An outside tool run to its end within timeoutMs, the event loop turning.
inline testing::AssertionResult Run(const QString& tool, const QStringList& args, int timeoutMs = 15000,
                                    QByteArray* output = nullptr)
{
    const QString what = tool + u' ' + args.join(u' ');
    const QString path = QStandardPaths::findExecutable(tool);
    if (path.isEmpty())
        return testing::AssertionFailure() << tool.toStdString() << " is missing (scripts/setup installs it)";
    QProcess process;
    process.start(path, args);
    if (!process.waitForStarted(timeoutMs))
        return testing::AssertionFailure() << what.toStdString() << ": did not start";
    if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, timeoutMs)) {
        process.kill();
        process.waitForFinished(1000);
        return testing::AssertionFailure() << what.toStdString() << ": still running after " << timeoutMs << " ms";
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return testing::AssertionFailure() << what.toStdString() << ": exit " << process.exitCode() << ", "
                                           << process.readAllStandardError().trimmed().toStdString();
    if (output)
        *output = process.readAllStandardOutput();
    return testing::AssertionSuccess();
}

// Real input of the X server: xdotool's commands, run to their end.
inline testing::AssertionResult XDoTool(const QStringList& commands, int timeoutMs = 15000)
{
    return Run(QStringLiteral("xdotool"), commands, timeoutMs);
}

// A window manager announces itself on the root window; without one no
// window is activated, and a test of activation or focus proves nothing.
inline testing::AssertionResult WindowManagerRuns()
{
    QByteArray root;
    const QStringList args{QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")};
    if (testing::AssertionResult ran = Run(QStringLiteral("xprop"), args, 15000, &root); !ran)
        return ran;
    if (!root.contains("window id"))
        return testing::AssertionFailure() << "no window manager manages the display (run the test through "
                                              "scripts/xdesktop): "
                                           << root.trimmed().toStdString();
    return testing::AssertionSuccess();
}

}  // namespace desktop
