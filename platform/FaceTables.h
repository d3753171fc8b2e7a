#pragma once
// The tables of a face that the font programs of a PDF file are made from,
// read once in a process: reading 'glyf' copies it whole (17 to 30 MB for
// the CJK faces), and the volumes of a book printed one after the other
// embed the same few faces. The last few faces asked for are kept.
#include <memory>

#include "platform/SfntTables.h"

class QRawFont;

// How many faces are kept; the one asked for least recently goes first.
inline constexpr size_t kKeptFaceTables = 8;

// The face's head, hhea, maxp, hmtx, loca, glyf, cvt, fpgm, prep, name, OS/2
// and post, those it has; null for a face that is not valid. Two faces are
// the same when their names, weight, style and head and maxp tables are.
std::shared_ptr<const SfntTables> KeptFaceTables(const QRawFont& face);

// Forgets every face (to measure a first read).
void ForgetFaceTables();
