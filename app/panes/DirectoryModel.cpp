/*
 * Serves a tree of DirectoryRow values to Qt views as a one-column item model, each index pointing
 * at its row. Reset takes whole top-level trees and links every child to its parent and position.
 * A row's volume titles are added only when a view first asks for its children, through the
 * volumeTitles_ callback, and the made flag keeps that to once per row. Each title row's data is a
 * base value plus its page in the low 16 bits.
 */
#include "app/panes/DirectoryModel.h"

#include <algorithm>

#include <QFont>

namespace {

// Pages are clamped to 0..65535: a title on page 70000 stores base + 65535, and one on page -3
// stores base + 0.
constexpr int32_t kPageMask = 0xFFFF;

// The item's data holds the page in its low 16 bits: a page past them
// cannot be named, and must not carry into the volume's bits.
int32_t TitleData(const TBookmarkNode& node, int32_t base) { return base + std::clamp(node.page, 0, kPageMask); }

// Sets each child's parent pointer and row number. It must run again whenever a children vector
// grows or is moved, since element addresses change.
void Link(DirectoryRow& row)
{
    for (size_t i = 0; i < row.children.size(); ++i) {
        row.children[i].parent = &row;
        row.children[i].row = int32_t(i);
    }
}

}  // namespace

void DirectoryRow::AddTitles(const TBookmarkTree& titles, int32_t base)
{
    children.reserve(children.size() + size_t(titles.Size()));
    for (const TBookmarkNode& node : titles) {
        DirectoryRow& child = children.emplace_back();
        child.text = node.title;
        child.data = TitleData(node, base);
        child.AddTitles(node.children, base);
    }
    // Linked only after all children exist, since each emplace_back may move the earlier ones.
    Link(*this);
}

DirectoryModel::DirectoryModel(QObject* parent) : QAbstractItemModel(parent) {}

void DirectoryModel::Reset(std::vector<DirectoryRow> tops)
{
    beginResetModel();
    root_.children = std::move(tops);
    // Rows built by value: their parents are known only now.
    std::vector<DirectoryRow*> pending{&root_};
    // A stack walk instead of recursion links every row of the moved trees, each parent before its
    // children.
    while (!pending.empty()) {
        DirectoryRow* row = pending.back();
        pending.pop_back();
        Link(*row);
        for (DirectoryRow& child : row->children)
            pending.push_back(&child);
    }
    root_.parent = nullptr;
    endResetModel();
}

// made is set first, so a row whose callback gives null is not asked again. The row's own data
// becomes the base for its titles' data.
void DirectoryModel::Make(DirectoryRow& row) const
{
    if (row.made)
        return;
    row.made = true;
    if (const TBookmarkTree* titles = volumeTitles_ ? volumeTitles_(row) : nullptr)
        row.AddTitles(*titles, row.data);
}

DirectoryRow* DirectoryModel::RowOf(const QModelIndex& index)
{
    return index.isValid() ? static_cast<DirectoryRow*>(index.internalPointer()) : nullptr;
}

DirectoryRow& DirectoryModel::RowOrRoot(const QModelIndex& index) const
{
    DirectoryRow* row = RowOf(index);
    return row ? *row : root_;
}

QModelIndex DirectoryModel::IndexOf(const DirectoryRow& row) const
{
    // The root has no index; every other row uses the row number Link stored.
    return &row == &root_ ? QModelIndex() : createIndex(row.row, 0, &row);
}

QModelIndex DirectoryModel::index(int row, int column, const QModelIndex& parent) const
{
    DirectoryRow& above = RowOrRoot(parent);
    // The parent's titles are made first, so the bounds check counts them.
    Make(above);
    if (column != 0 || row < 0 || size_t(row) >= above.children.size())
        return {};
    return createIndex(row, 0, &above.children[size_t(row)]);
}

QModelIndex DirectoryModel::parent(const QModelIndex& child) const
{
    const DirectoryRow* row = RowOf(child);
    return row && row->parent ? IndexOf(*row->parent) : QModelIndex();
}

int DirectoryModel::rowCount(const QModelIndex& parent) const
{
    // Only column 0 has children, as the model has one column.
    if (parent.column() > 0)
        return 0;
    DirectoryRow& row = RowOrRoot(parent);
    Make(row);
    return int(row.children.size());
}

int DirectoryModel::columnCount(const QModelIndex&) const { return 1; }

bool DirectoryModel::hasChildren(const QModelIndex& parent) const
{
    // Does not call Make; an unexpanded row's answer rests on DirectoryRow::HasChildren.
    return parent.column() <= 0 && RowOrRoot(parent).HasChildren();
}

QVariant DirectoryModel::data(const QModelIndex& index, int role) const
{
    const DirectoryRow* row = RowOf(index);
    if (!row)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return row->text;
    case kDataRole:
        return row->data;
    case Qt::FontRole:
        if (row->bold) {
            QFont font;
            font.setBold(true);
            return font;
        }
        return {};
    case Qt::CheckStateRole:
        // A negative check value means the row shows no check box.
        return row->check < 0 ? QVariant() : QVariant(int(row->check));
    default:
        return {};
    }
}

Qt::ItemFlags DirectoryModel::flags(const QModelIndex& index) const
{
    const DirectoryRow* row = RowOf(index);
    if (!row)
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Leaf rows are marked so that views need not ask for their children.
    if (!row->HasChildren())
        flags |= Qt::ItemNeverHasChildren;
    return flags;
}
