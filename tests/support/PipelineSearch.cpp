#include "support/PipelineSearch.h"

#include <string>
#include <vector>

#include "foundation/params/Style.h"
#include "foundation/text/StringUtils.h"
#include "support/PipelineRun.h"
#include "typeset/TypesetGlobals.h"
#include "typeset/pages/PageRecord.h"
#include "typeset/search/Find.h"
#include "typeset/search/Replace.h"
#include "typeset/search/SearchSections.h"
#include "typeset/typesetter/Typesetter.h"

namespace {

using Lines = std::vector<std::vector<std::u32string>>;  // per page, per line

// The replacement of the key's k-th character: private-use characters that
// no text of the fuzzer is taken to hold.
constexpr char32_t kReplacementBase = 0xE000;

// Letters, digits and the punctuation of the tags ("<BT1-", "<JM") are
// left out of keys: the search matches them inside the title tags kept in
// the sections too (a known limit, not what this check is about).
bool Keyable(char32_t c)
{
    return c > 0x7F && c != u'\u3000' && (c < kReplacementBase || c > kReplacementBase + 2);
}

// Every "<" of the line closes before the next one opens. A stray "<" in
// the text (from a source line holding one) makes the tag readers disagree
// about where tags end (a known limit, not what this check is about).
bool TagsWellFormed(QStringView line)
{
    for (qsizetype open = line.indexOf(u'<'); open >= 0; open = line.indexOf(u'<', open + 1)) {
        const qsizetype close = line.indexOf(u'>', open + 1);
        const qsizetype next = line.indexOf(u'<', open + 1);
        if (close < 0 || (next >= 0 && next < close))
            return false;
    }
    return true;
}

// A text's code points as the search counts them: a surrogate pair is one,
// a lone surrogate stands for itself.
std::u32string CodePoints(QStringView text)
{
    std::u32string out;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype next = NextCodePointIndex(text, i);
        out.push_back(next - i == 2 ? QChar::surrogateToUcs4(text[i], text[i + 1]) : char32_t(text[i].unicode()));
        i = next;
    }
    return out;
}

QString FromCodePoints(const std::u32string& points)
{
    QString out;
    for (const char32_t c : points) {
        if (QChar::requiresSurrogates(c)) {
            out += QChar(QChar::highSurrogate(c));
            out += QChar(QChar::lowSurrogate(c));
        } else {
            out += QChar(char16_t(c));
        }
    }
    return out;
}

// The characters of a section's text that lie outside its tags.
std::vector<char32_t> KeyableCharacters(const QString& text, std::vector<bool>& followsPrevious)
{
    std::vector<char32_t> out;
    bool inTag = false;
    bool joined = false;
    for (const char32_t c : CodePoints(text)) {
        if (c == u'<')
            inTag = true;
        const bool keyable = !inTag && Keyable(c);
        if (keyable) {
            out.push_back(c);
            followsPrevious.push_back(joined);
        }
        joined = keyable;
        if (c == u'>')
            inTag = false;
    }
    return out;
}

// A key found overlapping itself ("aa" in "aaa") changes characters twice.
bool OverlapsItself(const std::u32string& key)
{
    for (size_t n = 1; n < key.size(); ++n)
        if (key.compare(0, n, key, key.size() - n, n) == 0)
            return true;
    return false;
}

std::vector<std::u32string> KeysOf(const TPageTable& table)
{
    std::vector<char32_t> all;
    std::vector<bool> follows;
    for (const TSearchSection& section : table.sections) {
        const size_t before = follows.size();
        const std::vector<char32_t> chars = KeyableCharacters(section.text, follows);
        all.insert(all.end(), chars.begin(), chars.end());
        if (follows.size() > before)
            follows[before] = false;  // no key runs over a section's start
    }
    std::vector<std::u32string> keys;
    if (all.empty())
        return keys;
    keys.push_back({all.back()});
    keys.push_back({all.front()});
    size_t hash = 0;
    for (const char32_t c : all)
        hash = hash * 31 + c;
    const size_t at = hash % all.size();
    std::u32string run{all[at]};
    for (size_t i = at + 1; i < all.size() && run.size() < 3 && follows[i]; ++i)
        run.push_back(all[i]);
    if (!OverlapsItself(run))
        keys.push_back(run);
    return keys;
}

Lines LinesOf(const TPageTable& table)
{
    Lines lines;
    for (const TPageRec& page : table.pages) {
        lines.emplace_back();
        for (const TPageLine& line : page.lines) {
            lines.back().push_back(CodePoints(line.text));
        }
    }
    return lines;
}

QString Where(const THitPosition& p) { return QStringLiteral("page %1 line %2 column %3").arg(p.page).arg(p.line).arg(p.column); }

char32_t At(const Lines& lines, const THitPosition& p)
{
    if (p.page < 0 || size_t(p.page) >= lines.size() || p.line < 0 || size_t(p.line) >= lines[size_t(p.page)].size())
        return 0;
    const std::u32string& line = lines[size_t(p.page)][size_t(p.line)];
    return p.column >= 0 && size_t(p.column) < line.size() ? line[size_t(p.column)] : 0;
}

QString LineText(const Lines& lines, const THitPosition& p)
{
    if (p.page < 0 || size_t(p.page) >= lines.size() || p.line < 0 || size_t(p.line) >= lines[size_t(p.page)].size())
        return QString();
    const std::u32string& line = lines[size_t(p.page)][size_t(p.line)];
    return FromCodePoints(line);
}

// Each character of each hit lies where the lines hold the expected one.
QString HitsRead(const OwningList<THitRecord>& hits, const Lines& lines, const std::u32string& expected, const char* what)
{
    for (const THitRecord& hit : hits) {
        if (hit.positions.size() != expected.size())
            return QStringLiteral("%1: a hit of %2 characters for %3").arg(what).arg(hit.positions.size()).arg(expected.size());
        for (size_t k = 0; k < expected.size(); ++k)
            if (At(lines, hit.positions[k]) != expected[k])
                return QStringLiteral("%1: character %2 of a hit at %3 is not the one expected in \"%4\"")
                    .arg(what)
                    .arg(k)
                    .arg(Where(hit.positions[k]), LineText(lines, hit.positions[k]));
    }
    return QString();
}

QString KeyFault(const TPageTable& table, const std::u32string& key32)
{
    const QString key = FromCodePoints(key32);
    std::u32string replacement32;
    for (size_t k = 0; k < key32.size(); ++k)
        replacement32.push_back(kReplacementBase + char32_t(k));
    const QString replacement = FromCodePoints(replacement32);
    // By whole characters: a lone surrogate as a key does not match one
    // half of a pair.
    int32_t occurrences = 0;
    std::vector<QString> expected;
    for (const TSearchSection& section : table.sections) {
        std::u32string text = CodePoints(section.text);
        for (size_t at = text.find(key32); at != std::u32string::npos; at = text.find(key32, at + key32.size())) {
            text.replace(at, key32.size(), replacement32);
            ++occurrences;
        }
        expected.push_back(FromCodePoints(text));
    }
    const Lines before = LinesOf(table);
    const QString what = QStringLiteral("key \"%1\"").arg(key);

    // Find: the first hit lies on the key.
    TPageTable found = table;
    if (FindNextHit(found, key, true) != (occurrences > 0))
        return what + QStringLiteral(": found %1, %2 occurrences").arg(occurrences > 0 ? "none" : "one").arg(occurrences);
    if (QString fault = HitsRead(found.gridHits, before, key32, "find"); !fault.isEmpty())
        return what + u' ' + fault;

    // Replace every hit: exactly the hits' characters change.
    TPageTable replaced = table;
    const int32_t n = ReplaceHits(replaced, key, replacement);
    if (n != occurrences)
        return what + QStringLiteral(": %1 replaced, %2 occurrences").arg(n).arg(occurrences);
    if (QString fault = HitsRead(replaced.gridHits, before, key32, "replace, before"); !fault.isEmpty())
        return what + u' ' + fault;
    const Lines after = LinesOf(replaced);
    if (QString fault = HitsRead(replaced.gridHits, after, replacement32, "replace, after"); !fault.isEmpty())
        return what + u' ' + fault;
    for (size_t p = 0; p < before.size(); ++p)
        for (size_t l = 0; l < before[p].size(); ++l) {
            const std::u32string& was = before[p][l];
            const std::u32string& is = after[p][l];
            const THitPosition at{int32_t(p), int32_t(l), 0};
            if (was.size() != is.size())
                return what + QStringLiteral(": the line at %1 changed its length").arg(Where(at));
            for (size_t c = 0; c < was.size(); ++c)
                if (was[c] != is[c] && (is[c] < kReplacementBase || is[c] >= kReplacementBase + key32.size()))
                    return what + QStringLiteral(": a character not hit changed at %1").arg(Where({at.page, at.line, int32_t(c)}));
        }
    BuildSectionIndex(replaced);
    if (size_t(replaced.sections.Size()) != expected.size())
        return what + QStringLiteral(": the sections changed in number");
    for (size_t i = 0; i < expected.size(); ++i)
        if (replaced.sections[int32_t(i)].text != expected[i])
            return what + QStringLiteral(": section %1 reads \"%2\", not \"%3\"").arg(i).arg(replaced.sections[int32_t(i)].text, expected[i]);
    return QString();
}

}  // namespace

QString SearchFault(const TPageTable& pages)
{
    for (const TPageRec& page : pages.pages)
        for (const TPageLine& line : page.lines)
            if (!TagsWellFormed(line.text))
                return QString();
    TPageTable table = pages;
    BuildSectionIndex(table);
    for (const TSearchSection& section : table.sections)
        for (const char32_t c : CodePoints(section.text))
            if (c >= kReplacementBase && c <= kReplacementBase + 2)
                return QString();  // the replacement would not stand out
    for (const std::u32string& key : KeysOf(table))
        if (QString fault = KeyFault(table, key); !fault.isEmpty())
            return fault;
    return QString();
}

std::optional<QString> PipelineSearchFault(const QByteArray& input)
{
    TParaSet set;
    QString text;
    bool twoPage = false;
    if (!ReadPipelineInput(input, set, text, twoPage))
        return std::nullopt;
    TPageTable table;
    TTypesetter typesetter;
    if (!TypesetPipelineText(text, set, twoPage, table, typesetter) || table.pages.Size() == 0)
        return std::nullopt;
    // Search reads the cover counts as the shown volume has them.
    const int32_t covers = g_CoverPages;
    const int32_t backs = g_BackPages;
    g_CoverPages = table.pages.First()->styleName == kCoverName ? 1 : 0;
    g_BackPages = table.pages.Last()->styleName == kBackCoverName ? 1 : 0;
    QString fault = SearchFault(table);
    g_CoverPages = covers;
    g_BackPages = backs;
    return fault;
}
