#pragma once
// Texts read with bytes that could not be decoded: the reader puts U+FFFD in
// their place, so a save of such a text loses those bytes for good. The user
// is told once when the text is opened, asked before a save over it, and
// told after a book's generation which volumes were read so.
#include <cstdint>

#include <QString>
#include <QStringList>

// Notes how the text at path was read: firstReplacedLine is the first line
// (from 1) that held bytes replaced, 0 when every byte was decoded.
void NoteTextRead(const QString& path, int32_t firstReplacedLine);
// The first line of the text at path that was read with replacements; 0
// when none (or the text was not read).
int32_t ReplacedLineOf(const QString& path);
// A save wrote the text at path anew: nothing of it is left to lose.
void ForgetReplacedBytes(const QString& path);

// Tells that the text at path was read with replacements, naming it and the
// first line; nothing when it was read whole.
void TellReplacedBytes(const QString& path);
// Before a save over path: asks when its text was read with replacements;
// true to save.
bool AskSaveOverReplacedBytes(const QString& path);

// The texts of a generated book that were read with replacements, each as
// its path and first line: one message, nothing when the list is empty.
QString ReplacedTextEntry(const QString& path);
void TellReplacedTexts(const QStringList& entries);
