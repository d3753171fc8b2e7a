#pragma once
// The 目錄 pane: the contents of the shown text or volume (titles and
// volume names with their pages), or, while typeset books are open, the
// books with their folders, volumes and the volumes' contents. Selecting an
// item shows its page.
#include <cstdint>
#include <functional>
#include <map>

#include <QPersistentModelIndex>
#include <QTreeView>
#include <QWidget>

#include "app/panes/DirectoryModel.h"
#include "typeset/book/Book.h"

// The tree of the pane. An item's data is its page: for a contents node
// the text page; for a volume (volume + 1) << 16, and for a title of a
// volume that plus the page.
class CMViewTree : public QTreeView {
    Q_OBJECT
public:
    // What a selection asks of the window.
    struct Navigation {
        // Shows the volume of the book at the page; true when that volume
        // is then the shown one.
        std::function<bool(int32_t volume, int32_t book, int32_t page, const QString& title)> goToVolumePage;
        // Shows a shown page (of the shown text or volume).
        std::function<void(int32_t shown)> goToShownPage;
    };

    explicit CMViewTree(QWidget* parent = nullptr);

    void SetNavigation(Navigation navigation) { navigation_ = std::move(navigation); }
    // The books shown by FillBookTree; null (the default) shows none.
    void SetBookList(const TBookList* books) { books_ = books; }
    DirectoryModel& Model() { return model_; }

    // No items: what the tree showed is about to change.
    void Clear();
    // The contents under a bold root item named rootText; the rows keep
    // what they show.
    void FillContents(const QString& rootText, const TBookmarkTree& contents);
    // The open books, their folders (or 4-in-1 groups) and volumes.
    void FillBookTree();

    // The shown volume (g_CurrentBook, g_CurrentVolume) opened, and its
    // current title (g_CurrentBookmark; the volume itself when none) made
    // the current item, without navigating. The volume marked before is
    // closed again unless the user opened it.
    void MarkShownVolume();

    static int32_t DataOf(const QModelIndex& index);
    // Acts on a selected item as a click would (what the selection signal
    // runs, queued).
    void GoToItem(const QModelIndex& index);

private:
    // Open (true) or closed, by the path of item texts from a top item.
    using OpenState = std::map<QString, bool>;

    const TBookmarkTree* VolumeTitles(const DirectoryRow& volume) const;
    QModelIndex ShownVolumeIndex() const;
    // Whether index is the volume MarkShownVolume opened or lies in it.
    bool InMarkedVolume(QModelIndex index) const;
    // Opens index and every level below it, in one layout.
    void OpenAllBelow(const QModelIndex& index);
    void Opened(const QModelIndex& index);
    void CollectOpenState(const DirectoryRow& row, const QString& path, OpenState& state) const;
    void RestoreOpenState(DirectoryRow& row, const QString& path, const OpenState& state);

    DirectoryModel model_;
    const TBookList* books_ = nullptr;
    Navigation navigation_;
    // The volume MarkShownVolume opened.
    QPersistentModelIndex markedVolume_;
    // Set while the tree itself fills, opens or marks: no navigation, and
    // what it opens is not the user's.
    bool arranging_ = false;
};

class CMFileView : public QWidget {
    Q_OBJECT
public:
    explicit CMFileView(QWidget* parent = nullptr);

    CMViewTree& Tree() { return *tree_; }
    // The contents of the shown text or volume, under its name (GetTextName).
    void SetContentsTree(const QString& textName, int32_t shownPages);

private:
    // The tree's rows are the pane's own copy of the contents.
    CMViewTree* tree_ = nullptr;
    int32_t shownPages_ = 0;
};

// The name of the book's root folder; empty when it has none.
QString GetBookRootName(const TBook& book);
