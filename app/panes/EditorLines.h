#pragma once
// How the text pane's editor holds source lines: a few dozen lines to a
// document block, parted within it by line separators. A block for every
// line costs the editor's document hundreds of bytes and microseconds a
// line, which a text of a million short lines turns into seconds and
// hundreds of megabytes; a line separator shows as a line break all the
// same, and reading back turns both partings into line breaks. A source
// line's own line separators (and whatever else the document would take for
// a parting) are held as stand-ins (EditorStandIns.h), so every line
// separator of the editor's text is a parting and nothing else.
#include <cstdint>
#include <utility>
#include <vector>

#include <QString>
#include <QStringView>

#include "app/panes/EditorStandIns.h"

class QTextDocument;

// Text for the editor and the stand-ins in it.
struct EditorText {
    QString text;
    std::vector<StandIn> standIns;
};

class EditorLineWriter {
public:
    // Appends line to text, parted from the line before it.
    void Append(QString& text, QStringView line);
    // The stand-ins appended since the last call, at their places in text.
    std::vector<StandIn> TakeStandIns() { return std::exchange(standIns_, {}); }

private:
    std::vector<StandIn> standIns_;
    int32_t linesInBlock_ = 0;
    qsizetype unitsInBlock_ = 0;
    bool first_ = true;
};

// The editor's text for source text whose lines end in CR LF.
EditorText ToEditorText(QStringView source);

// The editor's text for text brought in from outside (a paste or a drop):
// each line break (CR LF, CR or LF) a block of its own, as typing one would
// make, and every other unit as it is.
EditorText ToEditorTextFromOutside(QStringView text);

// The source text of document positions from..to (to excluded), its lines
// parted by lineBreak.
QString SourceText(const QTextDocument& document, int from, int to, QStringView lineBreak);

// Where the unit at offset in such source text stands in the editor's text.
qsizetype EditorPosition(QStringView source, qsizetype offset);
