#pragma once
// What the book benchmarks that make a book by the window's own command
// need: the three editions, a chooser that gives the folder of texts, and a
// prompter that answers yes and says nothing.
#include <QFont>
#include <QString>

#include "editions/horizontal/HorizontalEdition.h"
#include "platform/Chooser.h"
#include "platform/Prompter.h"

inline const WoodblockEdition kWoodblock;
inline const VerticalEdition kVertical;
inline const HorizontalEdition kHorizontal;
inline const Edition* const kEditions[] = {&kWoodblock, &kVertical, &kHorizontal};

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
