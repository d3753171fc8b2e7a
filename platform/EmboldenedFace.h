#pragma once
// A bold member made for a TrueType face that has none (AR PL UMing, the
// face of 宋体, has only its regular weight). Every outline of the face is
// grown outward by a fixed part of the em and the result is installed as
// the face's bold member, so that a bold request finds a real face: the
// glyphs are rasterised and cached like any regular text on the screen, and
// a PDF file embeds the face once and writes each character once, as text.
#include <vector>

#include <QByteArray>
#include <QFont>
#include <QString>
#include <QStringList>

class QRawFont;

// The em is grown by this part of itself: an outline moves outward by half
// of it on every side, as a stroke of em/24 over the outline would reach.
inline constexpr double kEmPerEmboldening = 24.0;

// The face's font file with every simple outline grown by `grow` font units
// on every side, named as the family's bold member, without hinting
// instructions and embedded bitmaps (they fit the regular outlines). Empty
// when the face has no TrueType outlines.
QByteArray EmboldenedFontFile(const QRawFont& regular, double grow);

// A member of at least this weight is the family's bold one.
inline constexpr int kBoldMemberWeight = QFont::DemiBold;

// Whether the family has a bold member, its own or one installed.
bool HasBoldMember(const QString& family);

// Installs the emboldened member of the family once per run; true when the
// family has it now. The made file is kept in the user's cache folder and
// used again by later runs.
bool AddEmboldenedMember(const QString& family);

// The folder of the made files, shared by the three programs.
QString KeptMembersFolder();

// Where the member made for the regular face is kept in folder: named by
// the face's name, its revision, checksum and glyph count, and the growth.
QString KeptMemberPath(const QRawFont& regular, const QString& folder);

// Installs the emboldened member of the regular face from the file kept in
// folder when that is the one made (whole as its record says, and bold);
// otherwise makes it (a CJK face takes a few seconds), keeps it in place of
// what was there and installs it. Programs doing this at once make it once.
// Without a folder it is made and not kept. The application font's id, or
// -1 when the face has no TrueType outlines.
int InstallKeptMember(const QRawFont& regular, const QString& folder);

// For start-up, before any text is laid out: installs the members kept in
// folder by earlier runs for those of the families that have no bold member,
// and makes none. Installing a face makes Qt drop every font it has loaded
// and load each again, which at the first bold text of a page costs a good
// part of the first paint. The application font ids of those installed.
std::vector<int> InstallKeptMembers(const QStringList& families, const QString& folder);
