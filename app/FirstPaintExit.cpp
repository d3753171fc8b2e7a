#include "app/FirstPaintExit.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <QEvent>
#include <QTimer>

#include "render/RenderGlobals.h"
#include "app/frame/MainWindow.h"
#include "app/view/PageView.h"

namespace {

// Sees the viewport's paints; the one that drew a shown page ends the
// process once the paint is over (a zero-timer runs after it).
class FirstPaintExit final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && g_VolumeShown)
            QTimer::singleShot(0, [] {
                timespec now{};
                clock_gettime(CLOCK_MONOTONIC, &now);
                std::printf("painted %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
                std::fflush(stdout);
                std::_Exit(0);
            });
        return false;
    }
};

}  // namespace

void ExitAtFirstPaintWhenAsked(MainWindow& window)
{
    if (qEnvironmentVariableIsEmpty("VELLUMOR_EXIT_AT_FIRST_PAINT"))
        return;
    QWidget* viewport = window.findChild<PageView*>()->viewport();
    viewport->installEventFilter(new FirstPaintExit(viewport));
}
