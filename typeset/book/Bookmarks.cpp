/*
 * Reads, writes and skips the binary form of bookmark trees. Each level of recursion carries a
 * depth, so nesting past kMaxBookmarkDepth stops a read; ReadTreeAt and ReadNodeAt call each other
 * through ReadCountedList. The flat list g_BookmarkList is filled from a tree by a depth-first
 * walk, and both lookups over it rely on its entries being in ascending page order. Volume section
 * lists have their own counted form.
 */
#include "typeset/book/Bookmarks.h"

#include <algorithm>

#include "foundation/io/BinFile.h"
#include "foundation/params/RecordListIo.h"
#include "typeset/TypesetGlobals.h"

namespace {

bool ReadTreeAt(TBinFile& file, TBookmarkTree& list, int32_t depth);

// depth: 1 for a top-level node. A node deeper than the limit ends the read.
bool ReadNodeAt(TBinFile& file, TBookmarkNode& node, int32_t depth)
{
    // Checked before anything of the node is read, so a file nesting 257 levels fails without
    // recursing further.
    if (depth > kMaxBookmarkDepth)
        return false;
    // The && chain stops at the first failed read: after a failed title, neither the page nor the
    // children are read.
    return file.ReadString(node.title) && file.ReadInt32(node.page) && ReadTreeAt(file, node.children, depth + 1);
}

bool ReadTreeAt(TBinFile& file, TBookmarkTree& list, int32_t depth)
{
    return ReadCountedList(file, list,
                           [depth](TBinFile& f, TBookmarkNode& node, int32_t) { return ReadNodeAt(f, node, depth); });
}

bool SkipTreeAt(TBinFile& file, TBookmarkPages& pages, int32_t depth)
{
    int32_t count = 0;
    // A negative count fails the skip.
    if (!file.ReadInt32(count) || count < 0)
        return false;
    for (int32_t i = 0; i < count; ++i) {
        int32_t page = 0;
        // As in ReadNodeAt, only a node deeper than the limit fails; an empty child list at that
        // depth still passes.
        if (depth > kMaxBookmarkDepth || !file.SkipString() || !file.ReadInt32(page) ||
            !SkipTreeAt(file, pages, depth + 1))
            return false;
        // A node's children are folded into pages before the node itself. A failure part-way
        // leaves pages holding what had passed.
        pages.lowest = std::min(pages.lowest, page);
        pages.highest = std::max(pages.highest, page);
    }
    return true;
}

void FlattenInto(const TBookmarkTree& tree, std::vector<TBookmarkEntry>& out)
{
    for (const TBookmarkNode& node : tree) {
        out.push_back({node.title, node.page});
        FlattenInto(node.children, out);
    }
}

}  // namespace

TBookmarkNode* AddBookmarkNode(TBookmarkTree& list)
{
    return list.AddNew();
}

void ClearBookmarkTree(TBookmarkTree& list)
{
    list.Clear();
}

void FreeBookmarkTree(TBookmarkTree& list)
{
    list.Destroy();
}

void CopyBookmarkTree(TBookmarkTree& target, const TBookmarkTree& source)
{
    AssignBookmarkTree(target, source);
}

void AssignBookmarkTree(TBookmarkTree& target, const TBookmarkTree& source)
{
    target.Assign(source);
}

TBookmarkTree CloneBookmarkTree(const TBookmarkTree& source)
{
    return source;
}

int32_t WriteBookmarkTree(const TBookmarkTree& list, TBinFile& file)
{
    return WriteCountedList(file, list, [](TBinFile& f, const TBookmarkNode& node) {
        // The result is the sum of the bytes of every write, those of the children included.
        return f.WriteString(node.title) + f.WriteInt32(node.page) + WriteBookmarkTree(node.children, f);
    });
}

bool ReadBookmarkTree(TBinFile& file, TBookmarkTree& list)
{
    return ReadTreeAt(file, list, 1);
}

bool ReadBookmarkNode(TBinFile& file, TBookmarkNode& node)
{
    return ReadNodeAt(file, node, 1);
}

bool SkipBookmarkTree(TBinFile& file, TBookmarkPages& pages)
{
    return SkipTreeAt(file, pages, 1);
}

void ClearFlatBookmarkList()
{
    g_BookmarkList.clear();
}

void FlattenBookmarkTree(const TBookmarkTree& tree)
{
    FlattenInto(tree, g_BookmarkList);
}

int32_t FindBookmarkByPage(int32_t page)
{
    if (g_BookmarkList.empty() || page < 0)
        return -1;
    const int32_t count = int32_t(g_BookmarkList.size());
    // A linear scan that stops at the first later page. With pages 1, 5 and 9, page 7 gives 1 and
    // page 0 gives -1 (i - 1 at i = 0). Page 12 runs off the end and gives 2.
    for (int32_t i = 0; i < count; ++i) {
        const int32_t at = g_BookmarkList[size_t(i)].page;
        if (at == page)
            return i;
        if (at > page)
            return i - 1;
    }
    return count - 1;
}

int32_t FindBookmark(const TBookmarkEntry& entry)
{
    const int32_t count = int32_t(g_BookmarkList.size());
    for (int32_t i = 0; i < count; ++i) {
        const TBookmarkEntry& at = g_BookmarkList[size_t(i)];
        // The early exit relies on ascending pages; entries on the same page with another title
        // are passed over.
        if (at.page > entry.page)
            return -1;
        if (at.page == entry.page && at.title == entry.title)
            return i;
    }
    return -1;
}

int32_t WriteNameNumberList(TBinFile& file, const TNameNumberList& list)
{
    int32_t bytes = file.WriteInt32(int32_t(list.size()));
    for (const TNameNumber& entry : list)
        bytes += file.WriteString(entry.name) + file.WriteInt32(entry.number);
    return bytes;
}

bool ReadNameNumberList(TNameNumberList& list, TBinFile& file)
{
    list.clear();
    int32_t count = 0;
    // A negative count is not refused: the loop reads nothing and the call succeeds with an empty
    // list.
    if (!file.ReadInt32(count))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        TNameNumber entry;
        if (!file.ReadString(entry.name) || !file.ReadInt32(entry.number))
            return false;
        list.push_back(entry);
    }
    return true;
}
