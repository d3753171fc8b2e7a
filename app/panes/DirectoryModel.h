#pragma once
// The rows of the 目錄 pane's tree. A text's contents can hold hundreds of
// thousands of titles: a row is a few words holding its title (shared with
// the title table, not copied) and page, not a widget item, and the view
// measures none of them (one row height for all). A volume of a book makes
// the rows of its titles the first time it is looked into, from the book as
// it is then.
#include <cstdint>
#include <functional>
#include <vector>

#include <QAbstractItemModel>
#include <QString>

#include "typeset/book/Book.h"

struct DirectoryRow {
    QString text;
    DirectoryRow* parent = nullptr;
    std::vector<DirectoryRow> children;
    int32_t data = 0;  // the item's data: a page, a volume and page, a book index
    int32_t row = 0;
    // -1: no check box; else the Qt::CheckState shown
    int8_t check = -1;
    bool bold = false;
    // A volume of a book: its titles come from the book (DirectoryModel::VolumeTitles).
    bool volume = false;
    bool hasTitles = false;  // a volume's, before its rows are made
    bool made = true;        // children made (false while a volume's titles wait)
    bool unfolded = false;   // a volume whose levels of titles were opened

    bool HasChildren() const { return made ? !children.empty() : hasTitles; }
    // A row below this one for each title, at every level; a title's page
    // added to base is its row's data.
    void AddTitles(const TBookmarkTree& titles, int32_t base);
};

class DirectoryModel : public QAbstractItemModel {
    Q_OBJECT
public:
    static constexpr int kDataRole = Qt::UserRole;

    // The titles of a volume row, looked up when its rows are made; null
    // when the volume is gone.
    using VolumeTitles = std::function<const TBookmarkTree*(const DirectoryRow& volume)>;

    explicit DirectoryModel(QObject* parent = nullptr);
    void SetVolumeTitles(VolumeTitles titles) { volumeTitles_ = std::move(titles); }

    // Shows tops in place of every row.
    void Reset(std::vector<DirectoryRow> tops);
    static DirectoryRow* RowOf(const QModelIndex& index);
    QModelIndex IndexOf(const DirectoryRow& row) const;
    const std::vector<DirectoryRow>& Tops() const { return root_.children; }
    // The row's children made now when they are not yet.
    void Make(DirectoryRow& row) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    DirectoryRow& RowOrRoot(const QModelIndex& index) const;

    mutable DirectoryRow root_;
    VolumeTitles volumeTitles_;
};
