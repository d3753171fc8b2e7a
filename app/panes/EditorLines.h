#pragma once
// How the text pane's editor holds source lines: a few dozen lines to a
// document block, parted within it by line separators. A block for every
// line costs the editor's document hundreds of bytes and microseconds a
// line, which a text of a million short lines turns into seconds and
// hundreds of megabytes; a line separator shows as a line break all the
// same, and reading back turns both partings into CR LF.
#include <cstdint>

#include <QString>
#include <QStringView>

class EditorLineWriter {
public:
    // Appends line to text, parted from the line before it.
    void Append(QString& text, QStringView line);

private:
    int32_t linesInBlock_ = 0;
    qsizetype unitsInBlock_ = 0;
    bool first_ = true;
};

// The editor's text for source text whose lines end in CR LF.
QString ToEditorText(QStringView source);

// Where the unit at offset in such source text stands in the editor's text.
qsizetype EditorPosition(QStringView source, qsizetype offset);
