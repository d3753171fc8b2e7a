#pragma once
// Faces named in files made on Windows are drawn with fonts installed here:
// the Song and Ming faces with Noto Serif CJK TC and AR PL UMing TW, the Hei
// faces with Noto Sans CJK TC, the Kai faces with AR PL UKai TW, and
// "System" and "MS Sans Serif" with the system's general font.
// Needs the GUI application to exist; call once at start-up.
void InstallFontSubstitutions();

// The emboldened members that earlier runs made and kept for the faces
// above (EmboldenedFace.h), installed before the first text is laid out;
// none is made here. A fallback face (HanaMinA for a rare character) gets
// its member when a text needs it: most texts never do, and a CJK member
// costs a few milliseconds to install. Call once at start-up, after the
// substitutions.
void InstallKeptBoldMembers();

class QFont;
// font with faces known to hold the vertical presentation forms (﹁﹂︵︶︽︾
// and the like) after its own, so that a face without them borrows their
// glyphs from one of these rather than from whatever the machine's general
// fallback picks (some common faces hold these code points with no ink).
QFont WithSourceTextFallbacks(QFont font);
