#pragma once
// Find and replace over the typeset pages of a pipeline input. Keys are
// taken from the searchable text: its last character, its first, and a few
// characters from a place the text itself picks. For each key, every hit
// must lie on the key's characters in the lines, and replacing every hit by
// as many other characters must change exactly those characters: each
// section then reads as before with the key replaced, and nothing else of
// any line changes. Keys are of characters beyond ASCII, and pages whose
// lines hold a stray "<" are passed over: both are known limits of the
// search (a key may match inside a title tag's markup; the tag readers
// differ on where a tag that a stray "<" opens ends).
#include <optional>

#include <QByteArray>
#include <QString>

struct TPageTable;

// What find or replace broke on the table's pages, empty when nothing.
QString SearchFault(const TPageTable& table);
// The same for the pages of a pipeline input (RunPipelineInput's form);
// nothing when the input is refused or makes no pages.
std::optional<QString> PipelineSearchFault(const QByteArray& input);
