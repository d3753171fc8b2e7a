#pragma once
// A file that the program makes once and keeps for later runs (a cache),
// with a small record beside it of what it must be: its size and a checksum
// of all its bytes, and the stamp (device, inode, size, change times) the
// file had when it was last found whole. A file whose stamp is as recorded
// is taken as it is; any other is read whole and taken only when its size
// and checksum are as recorded, and then its record takes its new stamp.
// So a file changed in any way after it was kept is found, and a whole file
// costs a stat, not a read, at every start.
#include <cstdint>
#include <optional>

#include <QByteArray>
#include <QString>

// The checksum of a kept file's bytes: 64 bits, every byte and its place.
uint64_t KeptFileChecksum(const char* data, qsizetype size);

// Whether the file at path is the one kept there (see above). A missing
// file or record, or an unreadable one, is not.
bool IsKeptFileWhole(const QString& path);

// Writes data at path as every save writes (aside, synced before its name
// appears) and then its record; false when either cannot be written.
bool KeepFile(const QString& path, const QByteArray& data);

// The record's path for a kept file's path.
QString KeptFileRecordPath(const QString& path);

// A record's text read and written again: the form a sound record reads as;
// nothing for a text that is not a record.
std::optional<QByteArray> RewrittenKeptFileRecord(const QByteArray& text);
