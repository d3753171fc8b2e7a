#pragma once
// The made fonts every PdfDc of one resolution shares: texts shaped as
// Qt's own PDF engine shapes them, on a PDF writer of that resolution that
// is never painted on. Shaping is most of the cost of printing a page, and
// the volumes of a book printed one after the other draw mostly the same
// characters in the same fonts: each text is shaped once in the program's
// life, not once a print. The fonts go when the application does.
#include <memory>

#include "platform/MadeFonts.h"

std::shared_ptr<MadeFonts> PdfShapingFonts(int resolution);
