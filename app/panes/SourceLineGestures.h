#pragma once
// The gestures and keys of the text pane's editor that work by line or
// paragraph act on one source line. The editor's document holds a few dozen
// source lines to a block (EditorLines.h), and Qt's own handling of them
// (a triple-click and its drag, Ctrl+K) takes the whole block.
#include <QPlainTextEdit>

class QKeyEvent;
class QTextDocument;

// A source line in the editor's document: positions start..end, end where
// its parting (or the end of the document) stands.
struct LineSpan {
    int start = 0;
    int end = 0;
    bool operator==(const LineSpan&) const = default;
};

// The source line that holds the position.
LineSpan SourceLineAt(const QTextDocument& document, int position);

// Selects the source lines from the anchor's line to the line at position,
// whole, the anchor's end kept (a triple-click and its drag).
void SelectSourceLines(QPlainTextEdit& edit, LineSpan anchor, int position);

// Carries out a key that works by paragraph or line on the source lines:
// Ctrl+Up and Ctrl+Down move to the start of the line (or of the line
// before) and the end of the line (or of the line after), with Shift
// selecting; deleting to the end of the line (Ctrl+K). False, doing
// nothing, for any other key.
bool RunSourceLineKey(QPlainTextEdit& edit, const QKeyEvent& event);
