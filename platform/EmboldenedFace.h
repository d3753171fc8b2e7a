#pragma once
// A bold member made for a TrueType face that has none (AR PL UMing, the
// face of 宋体, has only its regular weight). Every outline of the face is
// grown outward by a fixed part of the em and the result is installed as
// the face's bold member, so that a bold request finds a real face: the
// glyphs are rasterised and cached like any regular text on the screen, and
// a PDF file embeds the face once and writes each character once, as text.
#include <QByteArray>
#include <QString>

class QRawFont;

// The em is grown by this part of itself: an outline moves outward by half
// of it on every side, as a stroke of em/24 over the outline would reach.
inline constexpr double kEmPerEmboldening = 24.0;

// The face's font file with every simple outline grown by `grow` font units
// on every side, named as the family's bold member, without hinting
// instructions and embedded bitmaps (they fit the regular outlines). Empty
// when the face has no TrueType outlines.
QByteArray EmboldenedFontFile(const QRawFont& regular, double grow);

// Installs the emboldened member of the family once per run; true when the
// family has it now. The made file is kept in the user's cache folder and
// used again by later runs.
bool AddEmboldenedMember(const QString& family);

// The folder of the made files, shared by the three programs.
QString KeptMembersFolder();
