/*
 * Builds and drives the 目錄 pane's tree: either one text's contents under a bold root, or the open
 * books with their folders (or 4-in-1 groups), volumes and, made only when first looked into, each
 * volume's titles. A row's data packs the volume and page into one int, which GoToItem unpacks and
 * hands to the window's navigation callbacks. The arranging_ flag, set by Arranging for every
 * fill, open and mark, keeps the tree's own changes from navigating or counting as the user's
 * opening. FillBookTree saves the open state by path of texts, rebuilds the rows, restores that
 * state and then MarkShownVolume opens and selects the shown volume and title.
 */
#include "app/panes/DirectoryPane.h"

#include <QItemSelectionModel>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "app/AppGlobals.h"
#include "foundation/io/Paths.h"
#include "render/RenderGlobals.h"
#include "render/pipeline/ShownPages.h"
#include "typeset/TypesetGlobals.h"
#include "typeset/book/FourInOne.h"

namespace {

constexpr int32_t kVolumeShift = 16;
constexpr int32_t kPageMask = 0xFFFF;

// The volume index is stored plus one so that even volume 0 gives data above kPageMask, which is
// how GoToItem tells volume rows from contents rows: volume 2 gives 3 << 16 = 196608, and its
// title on page 5 gives 196613.
int32_t VolumeData(int32_t volume) { return (volume + 1) << kVolumeShift; }

// Sets a flag for a scope.
class Arranging {
public:
    // The old value is kept and put back rather than cleared, so a nested scope (FillBookTree
    // calling MarkShownVolume calling OpenAllBelow) does not end the outer one's arranging early.
    explicit Arranging(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
    ~Arranging() { flag_ = was_; }
    Arranging(const Arranging&) = delete;
    Arranging& operator=(const Arranging&) = delete;

private:
    bool& flag_;
    bool was_;
};

// A volume's titles, depth-first, each before those below it: the order of
// the flat title list.
const DirectoryRow* NthTitle(const DirectoryModel& model, DirectoryRow& parent, int32_t& n)
{
    // Makes the rows of a volume not yet made, so the count runs over real children; n counts down
    // one per row visited. With titles A (holding A1) and B: n = 0 finds A, n = 1 finds A1, n = 2
    // finds B.
    model.Make(parent);
    for (DirectoryRow& child : parent.children) {
        if (n-- == 0)
            return &child;
        if (const DirectoryRow* found = NthTitle(model, child, n))
            return found;
    }
    return nullptr;
}

// The row of the volume with this data among the folders (or groups) under
// parent; titles are not looked into.
const DirectoryRow* FindVolumeRow(const DirectoryRow& parent, int32_t data)
{
    for (const DirectoryRow& child : parent.children) {
        if (child.volume && child.data == data)
            return &child;
        // Only folders and 4-in-1 groups are searched below; a volume's title rows are never
        // descended into or made.
        if (!child.volume)
            if (const DirectoryRow* found = FindVolumeRow(child, data))
                return found;
    }
    return nullptr;
}

const DirectoryRow& TopOf(const DirectoryRow& row)
{
    const DirectoryRow* top = &row;
    // Stops at the row whose parent is the model's invisible root, that is, the top (book) row
    // holding this one.
    while (top->parent && top->parent->parent)
        top = top->parent;
    return *top;
}

DirectoryRow VolumeRow(const TFile& volume)
{
    // A book holds tens of thousands of titles: a volume's come when it is
    // first looked into, so that the book shows at once.
    DirectoryRow row;
    row.text = GetFileTitlePart(volume.name);
    row.data = VolumeData(volume.index);
    row.volume = true;
    // A volume with contents starts unmade, so HasChildren reports hasTitles and the view shows an
    // expander without any title rows existing yet.
    row.hasTitles = volume.HasContents();
    row.made = !row.hasTitles;
    return row;
}

void AddFolderContent(DirectoryRow& parent, const ElementBase& folder)
{
    for (const TChildLink& link : folder.children) {
        // Null links are skipped; volume nodes become lazy volume rows and any other node becomes
        // a folder row filled recursively.
        if (!link.node)
            continue;
        if (link.node->kind == kVolumeNode) {
            parent.children.push_back(VolumeRow(static_cast<const TFile&>(*link.node)));
        } else {
            DirectoryRow& row = parent.children.emplace_back();
            row.text = link.node->name;
            AddFolderContent(row, *link.node);
        }
    }
}

DirectoryRow BookRow(const TBook& book, int32_t index)
{
    DirectoryRow top;
    top.text = GetBookRootName(book);
    top.bold = true;
    if (g_FourInOneMode) {
        int32_t first = 0;
        // Each groupEnds entry is a group's last volume index, clipped to the book's last volume:
        // with groupEnds {2, 5} and 4 volumes, the first group holds volumes 0 to 2 and the second
        // only volume 3.
        for (size_t g = 0; g < g_4in1Data.groupEnds.size(); ++g) {
            DirectoryRow& group = top.children.emplace_back();
            group.text = QStringLiteral("第%1册").arg(g + 1);
            const int32_t last = std::min(g_4in1Data.groupEnds[g], book.volumes.Size() - 1);
            for (int32_t v = first; v <= last; ++v)
                group.children.push_back(VolumeRow(book.volumes[v]));
            first = g_4in1Data.groupEnds[g] + 1;
        }
    } else {
        // Only in folder mode does the top row carry the book's index, which GoToItem passes on as
        // the book; the check box mirrors the first folder's ticked flag.
        top.data = index;
        if (book.folders.Size() > 0) {
            top.check = int8_t(book.folders.First()->ticked ? Qt::Checked : Qt::Unchecked);
            AddFolderContent(top, *book.folders.First());
        }
    }
    return top;
}

}  // namespace

QString GetBookRootName(const TBook& book)
{
    return book.folders.Size() > 0 ? book.folders.First()->name : QString();
}

CMViewTree::CMViewTree(QWidget* parent) : QTreeView(parent)
{
    setObjectName(QStringLiteral("CMViewTree"));
    setHeaderHidden(true);
    setRootIsDecorated(true);
    // Every row one line high: the view places a row without measuring
    // those above it.
    setUniformRowHeights(true);
    // The model asks the tree for a volume's titles when it makes that volume's rows, so the rows
    // are built from the book as it is at that moment.
    model_.SetVolumeTitles([this](const DirectoryRow& volume) { return VolumeTitles(volume); });
    setModel(&model_);
    connect(this, &QTreeView::expanded, this, &CMViewTree::Opened);
    // Navigation can rebuild this very tree: run it after the signal returns.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
        // Changes made while arranging (MarkShownVolume's setCurrentIndex, fills) must not
        // navigate.
        if (arranging_ || !current.isValid())
            return;
        QTimer::singleShot(0, this, [this, item = QPersistentModelIndex(current)] {
            if (item.isValid())
                GoToItem(item);
        });
    });
}

int32_t CMViewTree::DataOf(const QModelIndex& index) { return index.data(DirectoryModel::kDataRole).toInt(); }

const TBookmarkTree* CMViewTree::VolumeTitles(const DirectoryRow& volume) const
{
    if (!books_)
        return nullptr;
    // The top row's row number is taken as the book's index in books_, and the volume's data
    // shifted back down, minus one, as the volume index; either out of range gives null.
    const TBook* book = books_->GetAtOrNull(TopOf(volume).row);
    const TFile* file = book ? book->volumes.GetAtOrNull((volume.data >> kVolumeShift) - 1) : nullptr;
    return file ? &file->Contents() : nullptr;
}

void CMViewTree::Clear()
{
    Arranging arranging(arranging_);
    // The marked index is dropped before the reset, since the rows it pointed into are replaced.
    markedVolume_ = QPersistentModelIndex();
    model_.Reset({});
}

void CMViewTree::OpenAllBelow(const QModelIndex& index)
{
    Arranging arranging(arranging_);
    // One layout when the view next needs it, not one per level opened.
    scheduleDelayedItemsLayout();
    std::vector<const DirectoryRow*> rows{DirectoryModel::RowOf(index)};
    expand(index);
    while (!rows.empty()) {
        const DirectoryRow* row = rows.back();
        rows.pop_back();
        // Each row's children are made before they are read, so the titles of a lazy volume exist
        // before their indexes are asked for; rows are only pushed when they have children.
        model_.Make(*const_cast<DirectoryRow*>(row));
        for (const DirectoryRow& child : row->children)
            if (child.HasChildren()) {
                expand(model_.IndexOf(child));
                rows.push_back(&child);
            }
    }
}

void CMViewTree::Opened(const QModelIndex& index)
{
    // The expanded signal also fires for the tree's own expand calls; only a user's opening is
    // handled here.
    if (arranging_)
        return;
    // What the user opens in the volume the marking opened is theirs:
    // showing another volume no longer closes it.
    if (InMarkedVolume(index))
        markedVolume_ = QPersistentModelIndex();
    DirectoryRow* row = DirectoryModel::RowOf(index);
    // The first opening of a volume opens all its levels of titles; later openings leave the
    // levels as the user last set them.
    if (row && row->volume && !row->unfolded) {
        row->unfolded = true;
        OpenAllBelow(index);
    }
}

void CMViewTree::FillContents(const QString& rootText, const TBookmarkTree& contents)
{
    Arranging arranging(arranging_);
    markedVolume_ = QPersistentModelIndex();
    std::vector<DirectoryRow> tops(1);
    tops[0].text = rootText;
    tops[0].bold = true;
    // A base of 0 makes each row's data the title's text page, which GoToItem reads as a contents
    // page.
    tops[0].AddTitles(contents, 0);
    model_.Reset(std::move(tops));
    // Opens and places every row in one pass, now: a long text's contents
    // would otherwise be laid out after its first page shows.
    expandAll();
}

QModelIndex CMViewTree::ShownVolumeIndex() const
{
    if (!books_ || !g_CurrentBook || g_CurrentVolume < 0)
        return {};
    // The position of g_CurrentBook in books_ is the index of its top row, since FillBookTree
    // makes one top per book in the same order.
    size_t index = 0;
    for (const TBook& book : *books_) {
        if (&book == g_CurrentBook)
            break;
        ++index;
    }
    const std::vector<DirectoryRow>& tops = model_.Tops();
    const DirectoryRow* volume = index < tops.size() ? FindVolumeRow(tops[index], VolumeData(g_CurrentVolume)) : nullptr;
    return volume ? model_.IndexOf(*volume) : QModelIndex();
}

bool CMViewTree::InMarkedVolume(QModelIndex index) const
{
    if (!markedVolume_.isValid())
        return false;
    for (; index.isValid(); index = index.parent())
        if (index == markedVolume_)
            return true;
    return false;
}

void CMViewTree::MarkShownVolume()
{
    const QModelIndex volume = ShownVolumeIndex();
    if (!volume.isValid())
        return;
    Arranging arranging(arranging_);
    // When the shown volume is already the marked one, nothing is collapsed or re-marked and only
    // the selection is updated.
    if (volume != markedVolume_) {
        // Walking a book volume by volume leaves only the shown one open.
        if (markedVolume_.isValid())
            collapse(markedVolume_);
        // A volume the user already had open is not marked, so a later volume change will not
        // close it.
        markedVolume_ = isExpanded(volume) ? QPersistentModelIndex() : QPersistentModelIndex(volume);
    }
    DirectoryRow* row = DirectoryModel::RowOf(volume);
    if (!row->unfolded) {
        row->unfolded = true;
        OpenAllBelow(volume);
    } else {
        expand(volume);
    }
    // n is a copy because NthTitle counts it down; a negative current bookmark selects the volume
    // row itself.
    int32_t n = g_CurrentBookmark;
    const DirectoryRow* title = n >= 0 ? NthTitle(model_, *row, n) : nullptr;
    // Runs inside the arranging scope, so the currentChanged handler ignores this selection and no
    // navigation happens.
    setCurrentIndex(title ? model_.IndexOf(*title) : volume);
    scrollTo(currentIndex());
}

void CMViewTree::CollectOpenState(const DirectoryRow& row, const QString& path, OpenState& state) const
{
    for (const DirectoryRow& child : row.children) {
        const QModelIndex index = model_.IndexOf(child);
        // Rows the marking opened are left out, so a rebuild does not keep them open as if the
        // user had.
        if (InMarkedVolume(index))
            continue;  // the marking's, not the user's
        // The key is the top's position followed by every text on the way down, newline-separated,
        // so it survives the rebuild even though the rows themselves are replaced.
        const QString key = path + u'\n' + child.text;
        if (child.HasChildren())
            state[key] = isExpanded(index);
        // Only made children are walked, so collecting never forces a volume's titles into
        // existence.
        if (child.made)
            CollectOpenState(child, key, state);
    }
}

void CMViewTree::RestoreOpenState(DirectoryRow& row, const QString& path, const OpenState& state)
{
    for (DirectoryRow& child : row.children) {
        const QString key = path + u'\n' + child.text;
        const auto found = state.find(key);
        if (found != state.end()) {
            const QModelIndex index = model_.IndexOf(child);
            // A volume to be reopened is unfolded first, making its title rows so the recursion
            // below can restore their own open states.
            if (found->second && child.volume && !child.unfolded) {
                child.unfolded = true;
                OpenAllBelow(index);
            }
            setExpanded(index, found->second);
        }
        if (child.made)
            RestoreOpenState(child, key, state);
    }
}

void CMViewTree::FillBookTree()
{
    if (!books_)
        return;
    Arranging arranging(arranging_);
    // What the user opened or closed stays so after the rebuild.
    OpenState state;
    // The state is read before Reset, while the old rows and their expanded flags still exist.
    for (size_t i = 0; i < model_.Tops().size(); ++i)
        CollectOpenState(model_.Tops()[i], QString::number(i), state);
    markedVolume_ = QPersistentModelIndex();
    std::vector<DirectoryRow> tops;
    int32_t index = 0;
    for (const TBook& book : *books_)
        tops.push_back(BookRow(book, index++));
    model_.Reset(std::move(tops));
    scheduleDelayedItemsLayout();
    for (size_t i = 0; i < model_.Tops().size(); ++i) {
        DirectoryRow& top = const_cast<DirectoryRow&>(model_.Tops()[i]);
        expand(model_.IndexOf(top));
        // Non-volume rows (folders) are opened level by level; volumes stay closed unless the
        // saved state or the marking opens them.
        if (!g_FourInOneMode)  // folders open, 4-in-1 groups closed
            for (std::vector<DirectoryRow*> rows{&top}; !rows.empty();) {
                DirectoryRow* row = rows.back();
                rows.pop_back();
                for (DirectoryRow& child : row->children)
                    if (!child.volume && child.HasChildren()) {
                        expand(model_.IndexOf(child));
                        rows.push_back(&child);
                    }
            }
        RestoreOpenState(top, QString::number(i), state);
    }
    // The shown volume is marked last, after the restored state, so its opening is the marking's
    // and not recorded as the user's.
    MarkShownVolume();
}

void CMViewTree::GoToItem(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    QModelIndex top = index;
    while (top.parent().isValid())
        top = top.parent();
    // A top row (book or contents root) has nowhere to go and is ignored.
    if (top == index)
        return;
    // Navigation may rebuild the tree: what is needed is read first.
    const QString title = index.data().toString();
    const int32_t d = DataOf(index);
    int32_t page = d & kPageMask;
    // Data above kPageMask means a volume or a volume's title: the high bits give the volume, the
    // low 16 bits the page, and the top row's data the book. A false return from goToVolumePage
    // leaves the current bookmark unchanged.
    if (d > kPageMask) {
        const int32_t volume = (d >> kVolumeShift) - 1;
        if (!navigation_.goToVolumePage || !navigation_.goToVolumePage(volume, DataOf(top), page, title))
            return;
    } else {
        // A contents page is a text page and is converted to the shown page before navigating.
        page = TextPageToShownPage(page);
        if (navigation_.goToShownPage)
            navigation_.goToShownPage(page);
    }
    const int32_t entry = FindBookmark({title, page});
    // The bookmark is updated only when FindBookmark's result is at least minus the cover page
    // count.
    if (entry >= -g_CoverPages)
        g_CurrentBookmark = entry;
}

CMFileView::CMFileView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CMFileView"));
    tree_ = new CMViewTree(this);
    auto* toolBar = new QToolBar(this);
    toolBar->setMovable(false);
    toolBar->setFloatable(false);
    // A disabled action serves as the pane's title on the toolbar.
    toolBar->addAction(QStringLiteral("目錄"))->setEnabled(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 0, 1, 1);
    layout->setSpacing(0);
    layout->addWidget(tree_);
    // The toolbar is inserted at position 0 after the tree is added, so it sits above the tree.
    layout->insertWidget(0, toolBar);
}

void CMFileView::SetContentsTree(const QString& textName, int32_t shownPages)
{
    shownPages_ = shownPages;
    tree_->FillContents(textName, g_VolumeContents);
}
