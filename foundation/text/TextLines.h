#pragma once
// The lines of a pre-processed text, held as one string: the lines joined
// with CR LF, as the text pane holds and the page map reads them, and where
// each line starts. A text of a million short lines kept as a string per
// line costs as much again as its text in string headers and allocations,
// and the pane would need a joined copy besides; joined, the pane shares
// this very string.
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <vector>

#include <QString>
#include <QStringView>

class TextLines {
public:
    TextLines() = default;
    TextLines(std::initializer_list<QString> lines);
    TextLines(const std::vector<QString>& lines);  // not explicit: a vector of lines converts as a list does

    // The lines of text whose lines are parted by CR LF; sharing it.
    static TextLines FromJoined(const QString& joined);

    size_t size() const { return starts_.size(); }
    bool empty() const { return starts_.empty(); }
    QStringView operator[](size_t i) const;
    QStringView front() const { return (*this)[0]; }
    QStringView back() const { return (*this)[size() - 1]; }

    void push_back(QStringView line);
    void clear();
    // Gives back the room that growing line by line left spare.
    void squeeze();

    // The lines joined with CR LF.
    const QString& Joined() const { return joined_; }

    bool operator==(const TextLines&) const = default;

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = QStringView;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = QStringView;

        const_iterator() = default;
        const_iterator(const TextLines* lines, size_t at) : lines_(lines), at_(at) {}
        QStringView operator*() const { return (*lines_)[at_]; }
        const_iterator& operator++()
        {
            ++at_;
            return *this;
        }
        const_iterator operator++(int)
        {
            const const_iterator before = *this;
            ++at_;
            return before;
        }
        bool operator==(const const_iterator&) const = default;

    private:
        const TextLines* lines_ = nullptr;
        size_t at_ = 0;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

private:
    QString joined_;
    std::vector<qsizetype> starts_;
};
