#include <QToolBar>
#include <QToolButton>

#include "app/frame/ToolbarCustomizer.h"
#include "support/MainWindowFixture.h"

namespace {
using ToolbarCustomizing = MainWindowFixture;
TEST_F(ToolbarCustomizing, Debug)
{
    auto* standard = window->findChild<QToolBar*>(QStringLiteral("StandardToolbar"));
    for (QToolButton* b : standard->findChildren<QToolButton*>())
        qDebug() << b->objectName() << b->geometry() << b->isVisible() << b->text();
}
}  // namespace
