#include "app/panes/EditorLines.h"

#include <algorithm>

namespace {

// A block closes at the end of the line that brings it to either bound;
// small enough that typing in a block lays out little text again.
constexpr int32_t kLinesPerBlock = 32;
constexpr qsizetype kUnitsPerBlock = 2048;

constexpr QStringView kLineBreak = u"\r\n";

}  // namespace

void EditorLineWriter::Append(QString& text, QStringView line)
{
    if (!first_) {
        const bool closes = linesInBlock_ >= kLinesPerBlock || unitsInBlock_ >= kUnitsPerBlock;
        text += closes ? QChar(u'\n') : QChar(QChar::LineSeparator);
        if (closes) {
            linesInBlock_ = 0;
            unitsInBlock_ = 0;
        }
    }
    first_ = false;
    text += line;
    ++linesInBlock_;
    unitsInBlock_ += line.size();
}

QString ToEditorText(QStringView source)
{
    QString text;
    text.reserve(source.size());
    EditorLineWriter writer;
    qsizetype from = 0;
    for (qsizetype at = source.indexOf(kLineBreak); at >= 0; at = source.indexOf(kLineBreak, from)) {
        writer.Append(text, source.sliced(from, at - from));
        from = at + kLineBreak.size();
    }
    writer.Append(text, source.sliced(from));
    return text;
}

qsizetype EditorPosition(QStringView source, qsizetype offset)
{
    const QStringView before = source.first(std::clamp<qsizetype>(offset, 0, source.size()));
    return before.size() - before.count(kLineBreak);
}
