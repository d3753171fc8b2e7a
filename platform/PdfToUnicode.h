#pragma once
// The ToUnicode map of a PDF font: the text each code stands for, so that a
// reader finds and copies what the page shows. Texts are UTF-16BE, so a
// character beyond the basic plane is its surrogate pair; a code with no
// text (a glyph that shares its text with the glyph before) is left out.
#include <cstdint>
#include <string>
#include <vector>

#include <QString>

struct PdfCodeText {
    uint32_t code = 0;
    QString text;
};

// The CMap stream's data for codes of bytes bytes each (1 or 2), in the
// order given.
std::string PdfToUnicodeMap(const std::vector<PdfCodeText>& codes, int bytes);
