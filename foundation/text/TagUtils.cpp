/*
 * Recognises and takes apart the angle-bracket tags in a line of text: it classifies tag names
 * against fixed lists, reads the value of the first tag of a given name, counts and indexes the
 * characters a reader sees, and reduces a line to its title tags. NextElement walks a line one
 * element at a time, taking a whole tag as one step (either any "<…>" or only "<TZ…>") and one
 * code point otherwise. A glyph tag "<TZ…>" counts as one shown character in CountDisplayChars but
 * by its units in TitleLength.
 */
#include "foundation/text/TagUtils.h"

#include "foundation/text/StringUtils.h"

namespace {

constexpr QStringView kLayoutTags[] = {u"ZW", u"L", u"R", u"|", u"BX", u"TT", u"DH", u"HH", u"FM"};
constexpr QStringView kLayoutPrefixes[] = {
    u"FD", u"YZ", u"BS", u"CS", u"TZ", u"TS", u"YQ", u"ZT", u"ZJ",
    u"SM", u"JM", u"BT", u"TP", u"WZ", u"HS", u"MP", u"CP", u"QD",
};
constexpr QStringView kClosingTags[] = {
    u"-ZW", u"-L", u"-R", u"-ZT", u"-ZJ", u"-TS", u"+TS",
    u"-YQ", u"-DH", u"-FM", u"-MP", u"-CP", u"-QD", u"-P",
};
// A tag starting with one of these, with anything after it, is a closing-or-param tag.
constexpr QStringView kParamPrefixes[] = {u"P=", u"M=", u"T=", u"W=", u"V="};
constexpr QStringView kTitleTagStarts[] = {u"<JM", u"<BT", u"<TZ"};
constexpr QStringView kGlyphTagStart = u"<TZ";

// Exact comparison only; IsLayoutTag uses it for the names that take nothing after them.
template <size_t N>
bool IsOneOf(QStringView text, const QStringView (&list)[N])
{
    for (QStringView item : list)
        if (text == item)
            return true;
    return false;
}

template <size_t N>
bool StartsWithOneOf(QStringView text, const QStringView (&list)[N])
{
    for (QStringView item : list)
        if (text.startsWith(item))
            return true;
    return false;
}

// The first ">" at or after from; -1 when there is none or from is past the end.
qsizetype TagClose(QStringView line, qsizetype from)
{
    // Guards indexOf against a start beyond the line.
    return from < line.size() ? line.indexOf(u'>', from) : -1;
}

// The index after the element at i: a tag when the line opens one there (the
// ">" is looked for from three units after the "<"), else one code point.
qsizetype NextElement(QStringView line, qsizetype i, bool glyphTagsOnly)
{
    const bool opensTag = glyphTagsOnly ? line.mid(i).startsWith(kGlyphTagStart) : line[i] == u'<';
    if (opensTag) {
        const qsizetype close = TagClose(line, i + 3);
        if (close >= 0)
            return close + 1;
    }
    return NextCodePointIndex(line, i);
}

QString ElementAt(int32_t k, QStringView line, bool glyphTagsOnly)
{
    if (k < 0)
        return QString();
    qsizetype start = 0;
    // Steps over k elements; a k beyond the number of elements leaves start at the end and gives
    // an empty string.
    for (int32_t j = 0; j < k && start < line.size(); ++j)
        start = NextElement(line, start, glyphTagsOnly);
    if (start >= line.size())
        return QString();
    // Element k is returned whole, so a tag comes back with its brackets.
    return line.mid(start, NextElement(line, start, glyphTagsOnly) - start).toString();
}

int32_t CountShownCodePoints(QStringView piece)
{
    // StripAngleTags works in place, so it gets a copy of the view.
    QString text = piece.toString();
    StripAngleTags(text);
    return CountCodePoints(text);
}

// Code points, with each "<TZ…>" counted by its units.
int32_t TitleLength(QStringView line)
{
    int32_t length = 0;
    for (qsizetype i = 0; i < line.size();) {
        // A "<TZ" with no ">" after it counts as plain code points: "<TZa>b" counts 5 + 1 = 6,
        // while "<TZa" counts 4.
        const bool glyphTag = line[i] == u'<' && line.mid(i).startsWith(kGlyphTagStart);
        const qsizetype close = glyphTag ? TagClose(line, i + kGlyphTagStart.size()) : -1;
        if (close >= 0) {
            length += int32_t(close + 1 - i);
            i = close + 1;
        } else {
            ++length;
            i = NextCodePointIndex(line, i);
        }
    }
    return length;
}

}  // namespace

bool IsLayoutTag(QStringView tag)
{
    // "BK" counts anywhere but at the very start: "XBK" is a layout tag by this test, "BKX" is
    // not.
    return IsOneOf(tag, kLayoutTags) || StartsWithOneOf(tag, kLayoutPrefixes) || tag.indexOf(u"BK") >= 1
        || IsClosingOrParamTag(tag);
}

bool IsClosingOrParamTag(QStringView tag)
{
    return IsOneOf(tag, kClosingTags) || StartsWithOneOf(tag, kParamPrefixes);
}

QString ExtractBetweenMarkers(QStringView startMarker, QStringView text, QStringView endMarker)
{
    // Only the first start marker counts; a missing start or end gives the same empty string as an
    // empty span.
    const qsizetype start = text.indexOf(startMarker);
    if (start < 0)
        return QString();
    const qsizetype from = start + startMarker.size();
    const qsizetype end = text.indexOf(endMarker, from);
    if (end < 0)
        return QString();
    return text.mid(from, end - from).toString();
}

QString GetTagValue(QStringView line, QStringView name)
{
    // name is matched as a prefix: with name "BT", "<BTX>" gives "X", and the value is everything
    // up to the first ">".
    const QString open = u'<' + name.toString();
    const qsizetype start = line.indexOf(open);
    if (start < 0)
        return QString();
    const qsizetype from = start + open.size();
    const qsizetype close = line.indexOf(u'>', from);
    if (close < 0)
        return QString();
    return line.mid(from, close - from).toString();
}

QString GetVolumeNameTag(QStringView line)
{
    return GetTagValue(line, u"JM");
}

QString GetTitleTag(QStringView line)
{
    return GetTagValue(line, u"BT");
}

bool TagValueDiffers(QStringView a, QStringView b, QStringView name)
{
    // A tag absent from both lines, or absent from one and empty in the other, compares equal,
    // since both give an empty string.
    return GetTagValue(a, name) != GetTagValue(b, name);
}

int32_t CountDisplayChars(QStringView line)
{
    int32_t count = 0;
    qsizetype from = 0;
    for (;;) {
        const qsizetype glyph = line.indexOf(kGlyphTagStart, from);
        // A "<TZ" with no ">" after it ends the glyph-tag scan; the rest is counted with its tags
        // stripped.
        const qsizetype close = glyph >= 0 ? TagClose(line, glyph + kGlyphTagStart.size()) : -1;
        if (close < 0)
            break;
        // Each glyph tag counts as one character after the tag-free text before it: "ab<TZx>c"
        // counts 2 + 1, then 1 for "c", so 4.
        count += CountShownCodePoints(line.mid(from, glyph - from)) + 1;
        from = close + 1;
    }
    return count + CountShownCodePoints(line.mid(from));
}

QString CharAtSkippingTags(int32_t k, QStringView line)
{
    return ElementAt(k, line, false);
}

QString CharAtSkippingGlyphTags(int32_t k, QStringView line)
{
    return ElementAt(k, line, true);
}

int32_t KeepTitleTags(QString& line)
{
    // The text between tags is copied a run at a time: a search builds
    // this for every line of every volume it passes.
    QString kept;
    kept.reserve(line.size());
    qsizetype i = 0;
    while (i < line.size()) {
        const qsizetype open = line.indexOf(u'<', i);
        if (open < 0) {
            kept += QStringView(line).mid(i);
            break;
        }
        kept += QStringView(line).mid(i, open - i);
        i = open;
        // The ">" is looked for from just after the "<", so "<>" counts as a tag and is dropped.
        const qsizetype close = TagClose(line, i + 1);
        if (close < 0) {
            // No tag can close after here: the rest is plain text.
            kept += QStringView(line).mid(i);
            break;
        }
        const QStringView tag = QStringView(line).mid(i, close + 1 - i);
        // Only tags opening with "<JM", "<BT" or "<TZ" are kept whole; every other tag goes.
        if (StartsWithOneOf(tag, kTitleTagStarts))
            kept += tag;
        i = close + 1;
    }
    // Trimming after the tags go also removes blanks that stood around removed tags at either end.
    TrimLeadingBlanks(kept);
    TrimTrailingBlanks(kept);
    line = kept;
    // The length counts each kept glyph tag by its units and each other code point as one.
    return TitleLength(line);
}

qsizetype ThroughFirstCharacter(QStringView text)
{
    qsizetype at = 0;
    // Skips the tags at the start; a "<" with no ">" after it is taken as the first character
    // itself.
    while (at < text.size() && text[at] == u'<') {
        const qsizetype close = text.indexOf(u'>', at);
        if (close < 0)
            break;
        at = close + 1;
    }
    // "<BT><TZ>字x" gives the index just after 字; a text made only of tags gives text.size().
    return at < text.size() ? NextCodePointIndex(text, at) : at;
}
