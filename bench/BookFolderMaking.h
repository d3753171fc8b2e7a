#pragma once
// What the book benchmarks that make a book by the window's own command
// need: the three editions, a chooser that gives the folder of texts, a
// prompter that answers yes and says nothing, and the book itself made in
// a main window.
#include <cstdint>
#include <functional>
#include <memory>

#include <QDir>
#include <QFont>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>

#include "bench/BenchEditions.h"
#include "app/AppGlobals.h"
#include "app/commands/CommandIds.h"
#include "app/frame/MainWindow.h"
#include "foundation/FoundationGlobals.h"
#include "platform/Chooser.h"
#include "platform/Prompter.h"
#include "render/RenderGlobals.h"
#include "typeset/TypesetGlobals.h"
#include "typeset/book/Book.h"

class FolderChooser final : public Chooser {
public:
    QString folder;
    QString OpenFile(const QString&, const QString&) override { return {}; }
    QString SaveFile(const QString&, const QString&, const QString&, const QString&) override { return {}; }
    QString Folder(const QString&, const QString&) override { return folder; }
    bool Colour(ColorRef&) override { return false; }
    bool Font(QFont&) override { return false; }
};

class QuietPrompter final : public Prompter {
public:
    Answer Ask(const QString&, Buttons) override { return Answer::Yes; }
    void Tell(const QString&) override {}
};

// A book of generated volumes under the edition, made by the window's own
// command: the texts are written into the folder 書 of a temporary folder
// (v0000.txt, v0001.txt, …, each by write, which carries the generator's
// seed from one volume to the next), which is also the profile's; the main
// window, 1200 × 900 and not shown, makes them a book. Everything it set is
// put back when it goes.
class MadeBook {
public:
    using WriteVolume = std::function<void(const QString& path, int32_t volume, uint32_t& seed)>;

    MadeBook(const Edition* edition, int32_t volumes, const WriteVolume& write)
        : volumes_(volumes), previousEdition_(InstallEdition(edition))
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.path());
        QDir(dir_.path()).mkdir(QStringLiteral("書"));
        chooser_.folder = dir_.filePath(QStringLiteral("書"));
        uint32_t seed = 3;
        for (int32_t v = 0; v < volumes; ++v)
            write(chooser_.folder + QStringLiteral("/v%1.txt").arg(v, 4, 10, QChar(u'0')), v, seed);
        previousChooser_ = InstallChooser(&chooser_);
        previousPrompter_ = InstallPrompter(&prompter_);
        window_ = std::make_unique<MainWindow>();
        window_->resize(1200, 900);
        window_->Dispatch(Cmd::MakeTypeset);
    }
    ~MadeBook()
    {
        window_.reset();
        ResetAppGlobals();
        ResetRenderGlobals();
        ResetTypesetGlobals();
        InstallPrompter(previousPrompter_);
        InstallChooser(previousChooser_);
        InstallEdition(previousEdition_);
    }
    MadeBook(const MadeBook&) = delete;
    MadeBook& operator=(const MadeBook&) = delete;

    // The window's command made a book of every volume.
    bool Made() const { return g_CurrentBook && g_CurrentBook->volumes.Size() == volumes_; }
    CollatorView& View() { return window_->View(); }
    // A file of the temporary folder, for what the benchmark writes.
    QString FilePath(const QString& name) const { return dir_.filePath(name); }

private:
    int32_t volumes_;
    const Edition* previousEdition_;
    QTemporaryDir dir_;
    FolderChooser chooser_;
    QuietPrompter prompter_;
    Chooser* previousChooser_ = nullptr;
    Prompter* previousPrompter_ = nullptr;
    std::unique_ptr<MainWindow> window_;
};
