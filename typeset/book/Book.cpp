/*
 * Builds a book's tree of folder and volume nodes from a folder on disk, keeps each volume's
 * titles in their stored byte form until first asked for, and maintains the parent and child links
 * between nodes. LoadFolder clears the book's lists, adds the root folder and hands over to
 * ScanFolder. ScanFolder recurses through ScanBelow with a set of resolved folder paths, so a
 * folder reached twice is scanned once. Nodes are created in the book's owning lists and then
 * linked below their parent; destroying a node detaches it. The book-list helpers keep
 * g_CurrentBook from pointing at a book they delete.
 */
#include "typeset/book/Book.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <utility>

#include <QFileInfo>
#include <QStringList>

#include "foundation/io/BinFile.h"
#include "foundation/io/FolderScan.h"
#include "foundation/io/Paths.h"
#include "foundation/text/StringUtils.h"
#include "typeset/TypesetGlobals.h"

namespace {

QString Trimmed(QString text)
{
    TrimLeadingBlanks(text);
    TrimTrailingBlanks(text);
    return text;
}

// Ascending by UTF-16 units (QString's own order), equal paths kept in order.
void SortByUnits(QStringList& paths)
{
    std::stable_sort(paths.begin(), paths.end(), [](const QString& a, const QString& b) { return a < b; });
}

// The folder's real place, so that a folder met again through a link is
// known; the path itself when the folder cannot be resolved.
QString RealFolder(const QString& folder)
{
    const QString real = QFileInfo(folder).canonicalFilePath();
    return real.isEmpty() ? folder : real;
}

template <class Node>
Node* AppendNode(OwningList<Node>& list, TBook& book, int32_t kind, const QString& name, TFolder& parent)
{
    Node* node = list.AddNew();
    node->kind = kind;
    // The index is the node's position in its own list: the size after the append minus one, e.g.
    // 3 for the fourth folder.
    node->index = list.Size() - 1;
    node->name = name;
    node->owner = &book;
    parent.AddChildLink(node);
    return node;
}

void ScanBelow(TBook& book, const QString& folder, const QString& ext, TFolder& parent, std::set<QString>& seen)
{
    QStringList subFolders;
    QStringList files;
    ListSubFolders(folder, subFolders, false);
    ListFilesByExt(folder, ext, files, false);
    SortByUnits(subFolders);
    SortByUnits(files);

    for (const QString& sub : subFolders) {
        // insert reports false when the resolved path is already in the set, so a link back to an
        // ancestor cannot make the scan recurse without end.
        if (!seen.insert(RealFolder(sub)).second)
            continue;
        // The folder is appended and linked before the recursion, so that what is found below it
        // attaches to it.
        TFolder* node = AppendNode(book.folders, book, kFolderNode, Trimmed(GetFileTitlePart(sub)), parent);
        ScanBelow(book, sub, ext, *node, seen);
        // Nothing was kept below it, so it is still the last folder; deleting
        // it removes its link from the parent.
        if (node->children.empty())
            book.folders.RemoveAt(book.folders.Size() - 1);
    }
    for (const QString& file : files)
        AppendNode(book.volumes, book, kVolumeNode, Trimmed(file), parent);
}

void SetTickedBelow(ElementBase& node, uint8_t value)
{
    node.ticked = value;
    for (const TChildLink& link : node.children)
        SetTickedBelow(*link.node, value);
}

}  // namespace

const TBookmarkTree& TFile::Contents() const
{
    // A non-zero stored size means the titles are not read yet. They are parsed once into
    // contents_, then the stored bytes are dropped so later calls return the tree directly. A
    // failed read drops them too, leaving the nodes read completely.
    if (storedSize_ > 0) {
        TBinFile file;
        if (file.OpenReadBuffer(StoredContents().toByteArray()))
            ReadBookmarkTree(file, contents_);
        stored_.clear();
        storedAt_ = storedSize_ = 0;
    }
    return contents_;
}

// The object is non-const here, so casting the const overload's result back is sound.
TBookmarkTree& TFile::Contents() { return const_cast<TBookmarkTree&>(std::as_const(*this).Contents()); }

bool TFile::HasContents() const
{
    if (storedSize_ == 0)
        return contents_.Size() > 0;
    // Only the leading count is peeked at, without parsing; fewer stored bytes than an int32 count
    // as no titles.
    int32_t count = 0;  // the stored tree begins with its count
    if (storedSize_ >= qsizetype(sizeof count))
        std::memcpy(&count, StoredContents().data(), sizeof count);
    return count > 0;
}

void TFile::SetStoredContents(const QByteArray& bytes, qsizetype at, qsizetype size)
{
    contents_.Clear();
    // The bound is written as at <= size of bytes - size so that at + size cannot overflow. For
    // example, 100 bytes with at 90 and size 20 fails because 90 > 80, and then nothing is stored.
    const bool within = at >= 0 && size >= 0 && at <= bytes.size() - size;
    stored_ = within ? bytes : QByteArray();
    storedAt_ = within ? at : 0;
    storedSize_ = within ? size : 0;
}

ElementBase::~ElementBase()
{
    if (!detached)
        Detach();
}

void ElementBase::Detach()
{
    // Set first, so that the destructor skips Detach for a node already taken out.
    detached = 1;
    if (parent)
        parent->RemoveChildLink(this);
    parent = nullptr;
    // Each child removes its own link from children while we walk: walk a copy.
    const std::vector<TChildLink> links = children;
    for (const TChildLink& link : links)
        link.node->Detach();
}

bool ElementBase::RemoveChildLink(const ElementBase* node)
{
    const auto it = std::find_if(children.begin(), children.end(),
                                 [node](const TChildLink& link) { return link.node == node; });
    if (it == children.end())
        return false;
    children.erase(it);
    return true;
}

void ElementBase::AddChildLink(ElementBase* child)
{
    // The link keeps the kind and index the child has now; later changes to the child's fields do
    // not reach it.
    children.push_back({child, child->kind, child->index});
    child->parent = this;
}

void TBook::LoadFolder(const QString& folder, const QString& ext)
{
    if (folder.isEmpty())
        return;
    volumes.Clear();
    folders.Clear();
    TFolder* root = folders.AddNew();
    root->kind = kFolderNode;
    root->index = 0;
    root->name = Trimmed(GetFileTitlePart(folder));
    root->owner = this;
    bookFolder = folder;
    // After the scan the whole tree is ticked; the root has no parent, so the parent step of
    // SetTickedRecursive is skipped.
    ScanFolder(*this, folder, ext, *root);
    SetTickedRecursive(*root, true);
}

void ScanFolder(TBook& book, const QString& folder, const QString& ext, TFolder& parent)
{
    // The starting folder is in the set from the start, so a link below that leads back to it is
    // skipped.
    std::set<QString> seen{RealFolder(folder)};
    ScanBelow(book, folder, ext, parent, seen);
}

void SetTickedRecursive(ElementBase& node, bool value)
{
    SetTickedBelow(node, value ? 1 : 0);
    if (!node.parent)
        return;
    const auto& siblings = node.parent->children;
    // Only the immediate parent is recomputed; nodes further up keep their old value.
    node.parent->ticked =
        std::any_of(siblings.begin(), siblings.end(), [](const TChildLink& link) { return link.node->ticked != 0; });
}

TBook* AddNewBook(TBookList& list)
{
    return list.AddNew();
}

void ClearBooks(TBookList& list)
{
    // g_CurrentBook is reset only when it belongs to this list, and before the list deletes it.
    if (list.IndexOf(g_CurrentBook) >= 0)
        g_CurrentBook = nullptr;
    list.Clear();
}

void RemoveBook(TBookList& list, TBook* book)
{
    // A book of another list that happens to be current leaves g_CurrentBook alone.
    if (list.IndexOf(book) >= 0 && book == g_CurrentBook)
        g_CurrentBook = nullptr;
    list.Remove(book);
}
