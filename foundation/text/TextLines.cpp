/*
 * Holds the lines as one CR LF-joined string plus each line's start offset. push_back adds a
 * separator before every line but the first; FromJoined finds the starts by scanning for
 * separators; operator[] cuts a line from its start to the next start less the separator.
 */
#include "foundation/text/TextLines.h"

namespace {

constexpr QStringView kLineBreak = u"\r\n";

}  // namespace

TextLines::TextLines(std::initializer_list<QString> lines)
{
    for (const QString& line : lines)
        push_back(line);
}

TextLines::TextLines(const std::vector<QString>& lines)
{
    for (const QString& line : lines)
        push_back(line);
}

TextLines TextLines::FromJoined(const QString& joined)
{
    TextLines lines;
    lines.joined_ = joined;
    // Even an empty string gives one empty line, so size() is at least 1.
    lines.starts_.push_back(0);
    for (qsizetype at = joined.indexOf(kLineBreak); at >= 0; at = joined.indexOf(kLineBreak, at + kLineBreak.size()))
        lines.starts_.push_back(at + kLineBreak.size());
    return lines;
}

QStringView TextLines::operator[](size_t i) const
{
    const qsizetype start = starts_[i];
    const qsizetype end = i + 1 < starts_.size() ? starts_[i + 1] - kLineBreak.size() : joined_.size();
    return QStringView(joined_).sliced(start, end - start);
}

void TextLines::push_back(QStringView line)
{
    if (!starts_.empty())
        joined_ += kLineBreak;
    starts_.push_back(joined_.size());
    joined_ += line;
}

void TextLines::clear()
{
    joined_.clear();
    starts_.clear();
}

void TextLines::squeeze()
{
    joined_.squeeze();
    starts_.shrink_to_fit();
}
