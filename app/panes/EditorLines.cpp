#include "app/panes/EditorLines.h"

#include <algorithm>

#include <QTextBlock>
#include <QTextDocument>

namespace {

// A block closes at the end of the line that brings it to either bound;
// small enough that typing in a block lays out little text again.
constexpr int32_t kLinesPerBlock = 32;
constexpr qsizetype kUnitsPerBlock = 2048;

constexpr QStringView kLineBreak = u"\r\n";

// Appends part of a block's text, its partings as lineBreak.
void AppendParted(QString& text, QStringView part, QStringView lineBreak)
{
    qsizetype from = 0;
    for (qsizetype at = part.indexOf(QChar::LineSeparator); at >= 0; at = part.indexOf(QChar::LineSeparator, from)) {
        text += part.sliced(from, at - from);
        text += lineBreak;
        from = at + 1;
    }
    text += part.sliced(from);
}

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
    AppendWithStandIns(text, line, standIns_);
    ++linesInBlock_;
    unitsInBlock_ += line.size();
}

EditorText ToEditorText(QStringView source)
{
    EditorText editor;
    editor.text.reserve(source.size());
    EditorLineWriter writer;
    qsizetype from = 0;
    for (qsizetype at = source.indexOf(kLineBreak); at >= 0; at = source.indexOf(kLineBreak, from)) {
        writer.Append(editor.text, source.sliced(from, at - from));
        from = at + kLineBreak.size();
    }
    writer.Append(editor.text, source.sliced(from));
    editor.standIns = writer.TakeStandIns();
    return editor;
}

EditorText ToEditorTextFromOutside(QStringView text)
{
    EditorText editor;
    editor.text.reserve(text.size());
    qsizetype from = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at] != u'\r' && text[at] != u'\n')
            continue;
        AppendWithStandIns(editor.text, text.sliced(from, at - from), editor.standIns);
        editor.text += QChar(u'\n');
        // CR LF counts as one break, not two.
        if (text[at] == u'\r' && at + 1 < text.size() && text[at + 1] == u'\n')
            ++at;
        from = at + 1;
    }
    AppendWithStandIns(editor.text, text.sliced(from), editor.standIns);
    return editor;
}

QString SourceText(const QTextDocument& document, int from, int to, QStringView lineBreak)
{
    QString text;
    const bool standIns = MayHoldStandIns(document);
    for (QTextBlock block = document.findBlock(from); block.isValid() && block.position() <= to; block = block.next()) {
        // A block after the first comes after a parting within the range.
        if (block.position() > from)
            text += lineBreak;
        const QString blockText = block.text();
        // Clips the range to this block: the first block may start before from, and the last may
        // run past to.
        const qsizetype begin = std::max(from - block.position(), 0);
        const qsizetype end = std::min<qsizetype>(to - block.position(), blockText.size());
        qsizetype at = begin;
        for (const StandIn& s : standIns ? StandInsOf(block) : std::vector<StandIn>()) {
            if (s.at < begin || s.at >= end)
                continue;
            AppendParted(text, QStringView(blockText).sliced(at, s.at - at), lineBreak);
            text += QChar(s.unit);
            at = s.at + 1;
        }
        AppendParted(text, QStringView(blockText).sliced(at, end - at), lineBreak);
    }
    return text;
}

qsizetype EditorPosition(QStringView source, qsizetype offset)
{
    const QStringView before = source.first(std::clamp<qsizetype>(offset, 0, source.size()));
    // Each CR LF before the offset is two units in the source but one parting in the editor's
    // text. Example: in ab CR LF cd, offset 5 (the d) has one CR LF before it, giving 4, which is
    // the d's place in ab, separator, cd.
    return before.size() - before.count(kLineBreak);
}
