#pragma once
// The rows of the 目錄 pane's tree, made as the view asks for them. A text's
// contents can hold hundreds of thousands of titles: each level of titles
// becomes rows only when the view first looks below its parent, and a row
// is a few words, not a widget item. A volume of a book makes the rows of
// all its titles at once, the first time it is looked into, from the book
// as it is then.
#include <cstdint>
#include <functional>
#include <vector>

#include <QAbstractItemModel>
#include <QString>

#include "typeset/book/Book.h"

struct DirectoryRow {
    QString text;
    int32_t data = 0;  // the item's data: a page, a volume and page, a book index
    bool bold = false;
    // -1: no check box; else the Qt::CheckState shown
    int8_t check = -1;
    // A volume of a book: its titles come from the book (DirectoryModel::VolumeTitles).
    bool volume = false;
    bool hasTitles = false;  // a volume's, before its rows are made
    bool made = true;        // children made (false while titles wait)
    bool unfolded = false;   // a volume whose levels of titles were opened
    // Titles whose rows are not made yet, with what their pages add to.
    const TBookmarkTree* titles = nullptr;
    int32_t titleBase = 0;
    DirectoryRow* parent = nullptr;
    int32_t row = 0;
    std::vector<DirectoryRow> children;

    // A row whose titles come when it is first looked into.
    static DirectoryRow WithTitles(QString text, int32_t data, const TBookmarkTree* titles, int32_t base);
    bool HasChildren() const;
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
