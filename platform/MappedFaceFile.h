#pragma once
// A face's tables read straight from its font file, mapped rather than
// copied. Qt hands a table over only as a copy: the outlines of a CJK face
// are 17 to 30 MB, and copying them faults in every page twice, once of
// the file and once of the copy, where a font program needs the pages of a
// few thousand glyphs. The file is the one fontconfig lists for the face's
// family whose head and maxp tables are the face's own, so that a file of
// another version or another member of a collection is never taken for it.
#include <memory>

#include <QByteArray>

#include "platform/SfntTables.h"

class QRawFont;

// The face's tables as views into its mapped file, which stays mapped as
// long as the tables live; null when no listed file holds the face (an
// application font fontconfig does not know, say).
std::shared_ptr<const SfntTables> MappedFaceTables(const QRawFont& face, const QByteArray& head, const QByteArray& maxp);
