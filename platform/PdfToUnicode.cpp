/*
 * Writes the data of a ToUnicode CMap stream: a fixed header, then one codespace range as wide as
 * the codes, then every code that has text. These go in bfchar blocks of at most kMostPerBlock
 * entries, each code as 2 or 4 hex digits and its text as four-digit UTF-16 units.
 */
#include "platform/PdfToUnicode.h"

#include <algorithm>

namespace {

// A CMap's bfchar block holds at most this many entries.
constexpr size_t kMostPerBlock = 100;

void AppendHex(std::string& out, uint32_t value, int digits)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4)
        out += kHex[(value >> shift) & 0xF];
}

}  // namespace

std::string PdfToUnicodeMap(const std::vector<PdfCodeText>& codes, int bytes)
{
    std::vector<const PdfCodeText*> mapped;
    // Codes without text are dropped first, so each "N beginbfchar" counts only the entries that
    // follow it.
    for (const PdfCodeText& code : codes)
        if (!code.text.isEmpty())
            mapped.push_back(&code);
    std::string out =
        "/CIDInit/ProcSet findresource begin\n12 dict begin\nbegincmap\n"
        "/CIDSystemInfo<</Registry(Adobe)/Ordering(UCS)/Supplement 0>>def\n"
        "/CMapName/Adobe-Identity-UCS def\n/CMapType 2 def\n1 begincodespacerange\n";
    out += bytes == 1 ? "<00><FF>" : "<0000><FFFF>";
    out += "\nendcodespacerange\n";
    for (size_t at = 0; at < mapped.size(); at += kMostPerBlock) {
        const size_t n = std::min(kMostPerBlock, mapped.size() - at);
        out += std::to_string(n);
        out += " beginbfchar\n";
        for (size_t i = at; i < at + n; ++i) {
            out += '<';
            // With bytes 2, code 0x41 and text "A", the entry reads "<0041><0041>".
            AppendHex(out, mapped[i]->code, bytes * 2);
            out += "><";
            for (const QChar unit : mapped[i]->text)
                AppendHex(out, unit.unicode(), 4);
            out += ">\n";
        }
        out += "endbfchar\n";
    }
    out += "endcmap\nCMapName currentdict/CMap defineresource pop\nend\nend\n";
    return out;
}
