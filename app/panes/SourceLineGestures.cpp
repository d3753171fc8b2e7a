/*
 * Makes the editor's line keys and line selection work on source lines rather than whole blocks;
 * several source lines can share a document block, parted by line separators. SourceLineAt finds
 * the span of the source line at a position. LineStartBefore and LineEndAfter step to the
 * neighbouring line when the position is already at an edge, so repeated presses keep moving.
 * RunSourceLineKey matches a key event against the binding table and moves, selects or deletes.
 * SelectSourceLines grows a selection by whole lines from an anchor line.
 */
#include "app/panes/SourceLineGestures.h"

#include <algorithm>
#include <array>

#include <QKeyEvent>
#include <QKeySequence>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

enum class LineKey { Start, End, SelectToStart, SelectToEnd, DeleteToEnd };

// The keys Qt binds to a block on some desktop, and Ctrl+Up and Ctrl+Down,
// which move by paragraph in the editors users know here.
struct LineKeyBinding {
    QKeySequence::StandardKey standard;
    QKeyCombination keys;
    LineKey key;
};

// The first match wins, so the explicit Ctrl+arrow entries are checked before the platform's
// standard bindings.
constexpr std::array kLineKeys = {
    LineKeyBinding{QKeySequence::UnknownKey, Qt::CTRL | Qt::Key_Up, LineKey::Start},
    LineKeyBinding{QKeySequence::UnknownKey, Qt::CTRL | Qt::Key_Down, LineKey::End},
    LineKeyBinding{QKeySequence::UnknownKey, Qt::CTRL | Qt::SHIFT | Qt::Key_Up, LineKey::SelectToStart},
    LineKeyBinding{QKeySequence::UnknownKey, Qt::CTRL | Qt::SHIFT | Qt::Key_Down, LineKey::SelectToEnd},
    LineKeyBinding{QKeySequence::MoveToStartOfBlock, {}, LineKey::Start},
    LineKeyBinding{QKeySequence::MoveToEndOfBlock, {}, LineKey::End},
    LineKeyBinding{QKeySequence::SelectStartOfBlock, {}, LineKey::SelectToStart},
    LineKeyBinding{QKeySequence::SelectEndOfBlock, {}, LineKey::SelectToEnd},
    LineKeyBinding{QKeySequence::DeleteEndOfLine, {}, LineKey::DeleteToEnd},
};

bool Matches(const LineKeyBinding& binding, const QKeyEvent& event)
{
    if (binding.standard != QKeySequence::UnknownKey)
        return event.matches(binding.standard);
    // The arrows of the keypad count as the arrows.
    return QKeyCombination(event.modifiers() & ~Qt::KeypadModifier, Qt::Key(event.key())) == binding.keys;
}

// characterCount includes the document's final paragraph separator, which no cursor can pass.
int LastPosition(const QTextDocument& document) { return document.characterCount() - 1; }

// The start of the line at position, or of the line before when position
// is at a line's start.
int LineStartBefore(const QTextDocument& document, int position)
{
    const LineSpan line = SourceLineAt(document, position);
    // Example: lines ab and cd share one block, at 0–1 and 3–4, with the separator at 2. Position
    // 4 goes to 3, position 3 goes to 0, and position 0 stays.
    if (position > line.start || position == 0)
        return line.start;
    return SourceLineAt(document, position - 1).start;
}

// The end of the line at position, or of the line after when position is
// at a line's end.
int LineEndAfter(const QTextDocument& document, int position)
{
    const LineSpan line = SourceLineAt(document, position);
    // In the same example, position 2 (the end of ab) steps to 5, the end of cd; at the document's
    // last position there is no line after to step into.
    if (position < line.end || position >= LastPosition(document))
        return line.end;
    return SourceLineAt(document, position + 1).end;
}

}  // namespace

LineSpan SourceLineAt(const QTextDocument& document, int position)
{
    const QTextBlock block = document.findBlock(position);
    const QString text = block.text();
    const int at = std::clamp(position - block.position(), 0, int(text.size()));
    // The search starts at at - 1, so a position right before a separator belongs to the line it
    // ends: with ab, separator, cd, position 2 gives span 0–2 and position 3 gives 3–5.
    const int start = at == 0 ? 0 : int(text.lastIndexOf(QChar::LineSeparator, at - 1)) + 1;
    const qsizetype end = text.indexOf(QChar::LineSeparator, at);
    // With no separator after, the line runs to the block's end.
    return {block.position() + start, block.position() + int(end < 0 ? text.size() : end)};
}

void SelectSourceLines(QPlainTextEdit& edit, LineSpan anchor, int position)
{
    const LineSpan line = SourceLineAt(*edit.document(), position);
    QTextCursor cursor = edit.textCursor();
    // Selecting upward anchors at the anchor line's end, so that line stays wholly selected;
    // otherwise the selection runs from the anchor line's start to the farther of the two ends.
    if (line.start < anchor.start) {
        cursor.setPosition(anchor.end);
        cursor.setPosition(line.start, QTextCursor::KeepAnchor);
    } else {
        cursor.setPosition(anchor.start);
        cursor.setPosition(std::max(anchor.end, line.end), QTextCursor::KeepAnchor);
    }
    edit.setTextCursor(cursor);
}

bool RunSourceLineKey(QPlainTextEdit& edit, const QKeyEvent& event)
{
    const auto binding = std::find_if(kLineKeys.begin(), kLineKeys.end(), [&](const LineKeyBinding& b) { return Matches(b, event); });
    // Unmatched keys return false so the editor handles them itself.
    if (binding == kLineKeys.end())
        return false;
    const QTextDocument& document = *edit.document();
    QTextCursor cursor = edit.textCursor();
    const int position = cursor.position();
    switch (binding->key) {
    case LineKey::Start:
    case LineKey::SelectToStart:
        cursor.setPosition(LineStartBefore(document, position),
                           binding->key == LineKey::Start ? QTextCursor::MoveAnchor : QTextCursor::KeepAnchor);
        break;
    case LineKey::End:
    case LineKey::SelectToEnd:
        cursor.setPosition(LineEndAfter(document, position),
                           binding->key == LineKey::End ? QTextCursor::MoveAnchor : QTextCursor::KeepAnchor);
        break;
    case LineKey::DeleteToEnd:
        // A read-only edit still consumes the key, but nothing changes.
        if (edit.isReadOnly())
            return true;
        // KeepAnchor keeps any existing anchor, so a selection is extended to the line end before
        // removal. With no selection and the caret at the line's end, nothing is removed and the
        // separator stays.
        cursor.setPosition(SourceLineAt(document, position).end, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        break;
    }
    edit.setTextCursor(cursor);
    // Scrolls the caret into view after the move.
    edit.ensureCursorVisible();
    return true;
}
