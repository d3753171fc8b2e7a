#include "platform/PdfStructure.h"

#include <algorithm>
#include <iterator>
#include <set>

namespace {

using std::string_view;

// "startxref" is looked for in this many last bytes.
constexpr size_t kTailSize = 1024;
// One cross-reference entry: "oooooooooo ggggg n" and a two-byte end of line.
constexpr size_t kEntrySize = 20;
// No offset, count or object number of a file we read comes near this; a
// longer number is refused before it could overflow.
constexpr int64_t kMostNumber = 999'999'999'999'999;
// Dictionaries and arrays nested deeper than this are refused.
constexpr int kMostDepth = 64;

bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0'; }

bool IsDelimiter(char c)
{
    return c == '(' || c == ')' || c == '<' || c == '>' || c == '[' || c == ']' || c == '{' || c == '}' ||
           c == '/' || c == '%';
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Past white space and comments.
size_t SkipSpace(string_view text, size_t at)
{
    while (at < text.size()) {
        if (IsSpace(text[at])) {
            ++at;
        } else if (text[at] == '%') {
            while (at < text.size() && text[at] != '\n' && text[at] != '\r')
                ++at;
        } else {
            break;
        }
    }
    return at;
}

// The unsigned decimal at `at` (after white space), moving past it; nothing
// without one or when it is out of range.
std::optional<int64_t> NumberAt(string_view text, size_t& at)
{
    at = SkipSpace(text, at);
    if (at >= text.size() || !IsDigit(text[at]))
        return std::nullopt;
    int64_t value = 0;
    for (; at < text.size() && IsDigit(text[at]); ++at) {
        if (value > (kMostNumber - (text[at] - '0')) / 10)
            return std::nullopt;
        value = value * 10 + (text[at] - '0');
    }
    return value;
}

// Exactly `digits` decimal digits at at.
std::optional<int64_t> FixedNumber(string_view text, size_t at, size_t digits)
{
    int64_t value = 0;
    for (size_t i = at; i < at + digits; ++i) {
        if (!IsDigit(text[i]))
            return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

bool HasAt(string_view text, size_t at, string_view word) { return at <= text.size() && text.substr(at).starts_with(word); }

size_t SkipObject(string_view text, size_t at, int depth);

// Past a run of regular characters (a number, a keyword, a name's body).
size_t SkipRegular(string_view text, size_t at)
{
    while (at < text.size() && !IsSpace(text[at]) && !IsDelimiter(text[at]))
        ++at;
    return at;
}

// Past a literal string "( … )" at at, with its nested brackets and escapes.
size_t SkipLiteral(string_view text, size_t at)
{
    int open = 0;
    for (; at < text.size(); ++at) {
        if (text[at] == '\\')
            ++at;
        else if (text[at] == '(')
            ++open;
        else if (text[at] == ')' && --open == 0)
            return at + 1;
    }
    return string_view::npos;
}

// Past the items of a dictionary or an array up to its closing mark.
size_t SkipItems(string_view text, size_t at, string_view close, int depth)
{
    for (;;) {
        at = SkipSpace(text, at);
        if (at >= text.size())
            return string_view::npos;
        if (HasAt(text, at, close))
            return at + close.size();
        at = SkipObject(text, at, depth + 1);
        if (at == string_view::npos)
            return at;
    }
}

// Past one object at at (after white space): a dictionary, an array, a
// string, a name, or a number or keyword; npos when it is not whole.
size_t SkipObject(string_view text, size_t at, int depth)
{
    at = SkipSpace(text, at);
    if (at >= text.size() || depth > kMostDepth)
        return string_view::npos;
    if (HasAt(text, at, "<<"))
        return SkipItems(text, at + 2, ">>", depth);
    switch (text[at]) {
    case '[':
        return SkipItems(text, at + 1, "]", depth);
    case '(':
        return SkipLiteral(text, at);
    case '<': {
        const size_t end = text.find('>', at);
        return end == string_view::npos ? end : end + 1;
    }
    case '/':
        return SkipRegular(text, at + 1);
    default: {
        const size_t end = SkipRegular(text, at);
        return end == at ? string_view::npos : end;
    }
    }
}

// Past a dictionary value at at: one object, or "n g R" as one.
size_t SkipValue(string_view text, size_t at)
{
    const size_t end = SkipObject(text, at, 0);
    size_t next = at;
    if (end == string_view::npos || !NumberAt(text, next) || next != end || !NumberAt(text, next))
        return end;
    next = SkipSpace(text, next);
    return HasAt(text, next, "R") && SkipRegular(text, next) == next + 1 ? next + 1 : end;
}

string_view Trimmed(string_view text)
{
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// One entry "oooooooooo ggggg n\r\n" (or " \n", " \r") of object.
std::optional<PdfXrefEntry> EntryAt(string_view pdf, size_t at, int64_t object)
{
    const string_view entry = pdf.substr(at, kEntrySize);
    if (entry[10] != ' ' || entry[16] != ' ' || (entry[17] != 'n' && entry[17] != 'f'))
        return std::nullopt;
    const string_view end = entry.substr(18);
    if (end != " \n" && end != " \r" && end != "\r\n")
        return std::nullopt;
    const std::optional<int64_t> offset = FixedNumber(entry, 0, 10);
    const std::optional<int64_t> generation = FixedNumber(entry, 11, 5);
    if (!offset || !generation)
        return std::nullopt;
    return PdfXrefEntry{object, *offset, *generation, entry[17] == 'n'};
}

// The table at offset and its trailer.
std::optional<PdfXrefSection> SectionAt(string_view pdf, int64_t offset)
{
    if (offset <= 0 || size_t(offset) >= pdf.size() || !HasAt(pdf, size_t(offset), "xref"))
        return std::nullopt;
    PdfXrefSection section;
    section.at = offset;
    size_t at = size_t(offset) + 4;
    for (;;) {
        at = SkipSpace(pdf, at);
        if (HasAt(pdf, at, "trailer")) {
            const size_t open = SkipSpace(pdf, at + 7);
            const size_t close = HasAt(pdf, open, "<<") ? SkipObject(pdf, open, 0) : string_view::npos;
            if (close == string_view::npos)
                return std::nullopt;
            section.trailer = pdf.substr(open, close - open);
            return section;
        }
        const std::optional<int64_t> first = NumberAt(pdf, at);
        const std::optional<int64_t> count = NumberAt(pdf, at);
        // The entries start on the line after the section's head.
        while (at < pdf.size() && (pdf[at] == ' ' || pdf[at] == '\r' || pdf[at] == '\n'))
            ++at;
        if (!first || !count || size_t(*count) > (pdf.size() - std::min(at, pdf.size())) / kEntrySize)
            return std::nullopt;
        for (int64_t k = 0; k < *count; ++k, at += kEntrySize) {
            const std::optional<PdfXrefEntry> entry = EntryAt(pdf, at, *first + k);
            if (!entry)
                return std::nullopt;
            section.entries.push_back(*entry);
        }
    }
}

}  // namespace

int64_t PdfStartXref(string_view pdf)
{
    const size_t from = pdf.size() > kTailSize ? pdf.size() - kTailSize : 0;
    const size_t mark = pdf.rfind("startxref");
    if (mark == string_view::npos || mark < from)
        return -1;
    size_t at = mark + 9;
    const std::optional<int64_t> offset = NumberAt(pdf, at);
    while (at < pdf.size() && IsSpace(pdf[at]))
        ++at;
    if (!offset || !HasAt(pdf, at, "%%EOF"))
        return -1;
    for (at += 5; at < pdf.size(); ++at)
        if (!IsSpace(pdf[at]))
            return -1;
    return *offset;
}

bool IsPdfObjectAt(string_view pdf, int64_t offset, int64_t object, int64_t generation)
{
    if (offset <= 0 || size_t(offset) >= pdf.size())
        return false;
    size_t at = size_t(offset);
    if (NumberAt(pdf, at) != object || NumberAt(pdf, at) != generation)
        return false;
    at = SkipSpace(pdf, at);
    return HasAt(pdf, at, "obj") && SkipRegular(pdf, at) == at + 3;
}

std::optional<PdfStructure> PdfStructure::Read(string_view pdf)
{
    PdfStructure structure;
    std::set<int64_t> seen;
    for (int64_t offset = PdfStartXref(pdf); offset >= 0;) {
        if (!seen.insert(offset).second)
            return std::nullopt;  // a /Prev that loops
        std::optional<PdfXrefSection> section = SectionAt(pdf, offset);
        if (!section)
            return std::nullopt;
        const string_view prev = PdfDictionaryValue(section->trailer, "/Prev");
        offset = prev.empty() ? -1 : PdfInteger(prev).value_or(0);
        structure.sections_.push_back(std::move(*section));
    }
    if (structure.sections_.empty())
        return std::nullopt;
    // The newest definition of each object wins: sections newest first.
    std::set<int64_t> defined;
    for (const PdfXrefSection& section : structure.sections_)
        for (const PdfXrefEntry& entry : section.entries)
            if (defined.insert(entry.object).second && entry.inUse)
                structure.objects_.emplace_back(entry.object, entry.offset);
    std::sort(structure.objects_.begin(), structure.objects_.end());
    return structure;
}

std::optional<std::vector<std::pair<string_view, string_view>>> PdfDictionaryEntries(string_view dictionary)
{
    dictionary = Trimmed(dictionary);
    if (!dictionary.starts_with("<<") || !dictionary.ends_with(">>"))
        return std::nullopt;
    const string_view body = dictionary.substr(2, dictionary.size() - 4);
    std::vector<std::pair<string_view, string_view>> entries;
    for (size_t at = SkipSpace(body, 0); at < body.size(); at = SkipSpace(body, at)) {
        if (body[at] != '/')
            return std::nullopt;
        const size_t keyEnd = SkipRegular(body, at + 1);
        const size_t valueAt = SkipSpace(body, keyEnd);
        const size_t valueEnd = SkipValue(body, valueAt);
        if (valueEnd == string_view::npos)
            return std::nullopt;
        entries.emplace_back(body.substr(at, keyEnd - at), body.substr(valueAt, valueEnd - valueAt));
        at = valueEnd;
    }
    return entries;
}

string_view PdfDictionaryValue(string_view dictionary, string_view key)
{
    const auto entries = PdfDictionaryEntries(dictionary);
    if (!entries)
        return {};
    for (const auto& [name, value] : *entries)
        if (name == key)
            return value;
    return {};
}

std::optional<int64_t> PdfInteger(string_view value)
{
    size_t at = 0;
    const std::optional<int64_t> number = NumberAt(value, at);
    return number && SkipSpace(value, at) == value.size() ? number : std::nullopt;
}
