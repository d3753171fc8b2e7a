/*
 * Starts the GUI program for an edition. It checks the display, creates the Qt application,
 * installs the prompter, chooser and dialog hooks that other code reaches through global install
 * points, builds the main window and runs the event loop. The prompter and chooser live on
 * RunProgram's stack, so they are uninstalled after exec returns and before they go out of scope.
 * MakeProgramWindow opens the file named by the first argument once the loop is running.
 */
#include "app/RunProgram.h"

#include <cstdio>

#include <QApplication>
#include <QFileInfo>
#include <QTranslator>
#include <QTimer>

#include "app/DialogChooser.h"
#include "app/DisplayCheck.h"
#include "app/FirstPaintExit.h"
#include "app/MessageBoxPrompter.h"
#include "app/QtTranslations.h"
#include "app/dialogs/AppDialogHooks.h"
#include "app/frame/MainWindow.h"
#include "foundation/Edition.h"
#include "foundation/FoundationGlobals.h"
#include "platform/FontSubstitutions.h"

int RunProgram(const Edition& edition, int argc, char** argv)
{
    // The edition is installed before anything else, so code run during startup can reach it.
    InstallEdition(&edition);
    const QString program = edition.ProgramName();
    // Both checks run before QApplication exists, so a missing or unopenable display ends the
    // program with this message and status 2.
    if (!DisplayAvailable()) {
        std::fprintf(stderr,
                     "%s: no display found. Run it on a desktop, under Xvfb, or with "
                     "QT_QPA_PLATFORM=offscreen.\n",
                     qUtf8Printable(program));
        return 2;
    }
    if (!DisplayOpens()) {
        std::fprintf(stderr,
                     "%s: cannot open the display \"%s\". Run it on a desktop, under Xvfb, or with "
                     "QT_QPA_PLATFORM=offscreen.\n",
                     qUtf8Printable(program), qgetenv("DISPLAY").constData());
        return 2;
    }

    // The menus stay in the window, where the personalised menus and the
    // customise dialog work on them; nor does the menu bar ask the session
    // bus for a global menu at start (a round trip, or a dbus-launch where
    // there is no bus).
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    // Application attributes such as the one above must be set before this construction to take
    // effect.
    QApplication app(argc, argv);
    QApplication::setApplicationName(program);
    QApplication::setOrganizationName(QStringLiteral("raze"));
    InstallFontSubstitutions();
    InstallKeptBoldMembers();
    QTranslator qtTranslations;
    InstallQtTranslations(qtTranslations);

    MessageBoxPrompter prompter;
    InstallPrompter(&prompter);

    DialogChooser chooser;
    InstallChooser(&chooser);
    InstallAppDialogs();

    // The window is made after the prompter and chooser are installed. Being declared after them,
    // it is also destroyed before them.
    const std::unique_ptr<MainWindow> window = MakeProgramWindow(QApplication::arguments());
    prompter.SetParent(window.get());
    chooser.SetParent(window.get());
    ExitAtFirstPaintWhenAsked(*window);

    const int status = app.exec();
    // Uninstalling before return keeps the install points from holding pointers to the stack
    // objects destroyed next.
    InstallChooser(nullptr);
    InstallPrompter(nullptr);
    return status;
}

std::unique_ptr<MainWindow> MakeProgramWindow(const QStringList& args)
{
    // Only the first argument after the program name is used. It is made absolute against the
    // working directory at start.
    const QString argument = args.size() > 1 ? QFileInfo(args.at(1)).absoluteFilePath() : QString();
    auto window = std::make_unique<MainWindow>();
    window->resize(1024, 768);
    window->showMaximized();
    if (!argument.isEmpty())
        QTimer::singleShot(0, window.get(), [w = window.get(), argument] { w->OpenFile(argument); });
    return window;
}
