#pragma once
// What the opening and navigation commands keep of the main view beside its
// drawing: the page view they move, the typesetter, the open books, the
// shown volume's data file and the scan settings of the open text.
#include <cstdint>

#include <QString>

#include "app/files/ScanSettingsFile.h"
#include "typeset/book/Book.h"
#include "typeset/typesetter/Typesetter.h"

class PageView;

struct ViewData {
    PageView* pages = nullptr;  // not owned; set before any command runs
    TTypesetter typesetter;
    TBookList books;
    QString volumeDataPath;
    TScanSettings scan;
    bool generating = false;  // a folder of texts is being made a book
    // While above 0, volumes are loaded without being shown (QuietVolumeLoads).
    int32_t quietLoads = 0;
    // A volume loaded quietly and not yet shown: the text page it was loaded
    // at, the bookmark title asked for, its name for the title bar, and
    // whether its 4-in-1 group changed (the page combo offers the old one).
    struct UnshownVolume {
        bool pending = false;
        int32_t textPage = 0;
        QString bookmarkTitle;
        QString name;
        bool groupChanged = false;
    } unshown;
};
