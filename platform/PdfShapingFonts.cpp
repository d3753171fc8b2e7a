#include "platform/PdfShapingFonts.h"

#include <map>

#include <QBuffer>
#include <QCoreApplication>
#include <QPdfWriter>

namespace {

// The device and the fonts shaped on it.
struct Shelf {
    explicit Shelf(int resolution) : writer(&buffer), fonts(&writer, true) { writer.setResolution(resolution); }
    QBuffer buffer;
    QPdfWriter writer;
    MadeFonts fonts;
};

std::map<int, std::shared_ptr<Shelf>>& Shelves()
{
    static std::map<int, std::shared_ptr<Shelf>> shelves;
    return shelves;
}

// Fonts and a paint device must go while the application is still there.
void EmptyShelves() { Shelves().clear(); }

}  // namespace

std::shared_ptr<MadeFonts> PdfShapingFonts(int resolution)
{
    auto& shelves = Shelves();
    auto found = shelves.find(resolution);
    if (found == shelves.end()) {
        if (shelves.empty())
            qAddPostRoutine(EmptyShelves);
        found = shelves.emplace(resolution, std::make_shared<Shelf>(resolution)).first;
    }
    // Shares the shelf's life: a Dc still drawing keeps its fonts.
    return std::shared_ptr<MadeFonts>(found->second, &found->second->fonts);
}
