#include "typeset/markup/BracketTags.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "foundation/text/StringUtils.h"
#include "typeset/markup/MarkupTags.h"

namespace {

namespace In = MarkupTagsInternal;

struct FixedForm {
    QStringView bracket;
    QStringView angle;
};

// Replaced over the whole line, in this order, before any opener.
constexpr FixedForm kFixedForms[] = {
    {u"【ZW】", In::NoteOpen},
    {u"【-ZW】", In::NoteClose},
    {u"【|】", In::NoteSplit},
    {u"【-TS】", In::SpecialFormatClose},
    {u"【+TS】", In::SpecialFormatContinues},
    {u"【-YQ】", In::CircleClose},
    {u"【-QD】", In::EmphasisClose},
    {u"【-ZT】", In::FontClose},
    {u"【-ZJ】", In::SpacingClose},
};

struct OpenerForm {
    QStringView bracket;
    QStringView angle;
    QStringView whenEmpty;  // parameter given for an empty one; null keeps it empty
    QStringView whenPlus;   // parameter given for exactly "+"; null keeps it
};

// Converted in this order, each opener until none is left.
constexpr OpenerForm kOpeners[] = {
    {MarkupTags::SpecialFormatOpen, In::SpecialFormatOpen, u"0", u"+0"},
    {MarkupTags::CircleOpen, In::CircleOpen, u"0", {}},
    {MarkupTags::FontOpen, In::FontOpen, {}, {}},
    {MarkupTags::GlyphOpen, In::GlyphOpen, {}, {}},
    {MarkupTags::SpacingOpen, In::SpacingOpen, {}, {}},
    {MarkupTags::EmphasisOpen, In::EmphasisOpen, {}, {}},
};

// The text an empty parameter, or one of exactly "+", gets before the ">".
QStringView DefaultSuffix(const OpenerForm& opener, QStringView parameter)
{
    if (parameter.isEmpty() && !opener.whenEmpty.isNull())
        return opener.whenEmpty;
    if (parameter == u"+" && !opener.whenPlus.isNull())
        return opener.whenPlus.mid(parameter.size());
    return {};
}

// Turns every opener, from the left, into an angle tag whose parameter runs
// to the first "】" after it. A parameter may hold the next opener, whose own
// parameter then runs on to the next "】" not yet taken; the first opener
// without a "】" left ends the conversion, it and the rest staying as text.
// Opener and "】" each become one unit ("<", ">"); only a parameter given by
// default adds units, gathered and put in at the end in one pass, so that
// a line of many openers is converted in time linear in its length.
void ConvertOpener(QString& line, const OpenerForm& opener)
{
    std::vector<std::pair<qsizetype, QStringView>> inserts;  // before a ">"
    qsizetype taken = -1;  // the last "】" made a ">"
    for (qsizetype open = line.indexOf(opener.bracket); open >= 0;
         open = line.indexOf(opener.bracket, open + opener.bracket.size())) {
        const qsizetype paramStart = open + opener.bracket.size();
        const qsizetype close = line.indexOf(MarkupTags::Close, std::max(paramStart, taken + 1));
        if (close < 0)
            break;
        line[open] = opener.angle.front();  // the rest of the opener stays
        line[close] = In::TagEnd;
        taken = close;
        const QStringView suffix = DefaultSuffix(opener, QStringView(line).mid(paramStart, close - paramStart));
        if (!suffix.isEmpty())
            inserts.emplace_back(close, suffix);
    }
    if (inserts.empty())
        return;
    QString out;
    out.reserve(line.size() + qsizetype(inserts.size()) * 2);
    qsizetype from = 0;
    for (const auto& [at, suffix] : inserts) {
        out += QStringView(line).mid(from, at - from);
        out += suffix;
        from = at;
    }
    out += QStringView(line).mid(from);
    line = std::move(out);
}

// The units that follow a "【" in the line. Every form opens with "【" and
// converting one never makes another "【", so a form whose second unit is
// not among these is not in the line: its search is skipped.
QString UnitsAfterOpen(QStringView line)
{
    QString units;
    for (qsizetype i = line.indexOf(MarkupTags::Open); i >= 0 && i + 1 < line.size();
         i = line.indexOf(MarkupTags::Open, i + 1))
        units += line[i + MarkupTags::Open.size()];
    return units;
}

bool MayHold(const QString& unitsAfterOpen, QStringView form)
{
    return !form.startsWith(MarkupTags::Open) || form.size() <= MarkupTags::Open.size() ||
           unitsAfterOpen.contains(form[MarkupTags::Open.size()]);
}

// Every fixed form replaced in one pass. The same as replacing them over the
// line one form after the other: each runs from a "【" to the first "】"
// with neither inside, so no two can overlap, and no angle form holds
// either bracket, so a replacement never makes or breaks another.
QString ReplaceFixedForms(QStringView line)
{
    QString out;
    out.reserve(line.size());
    qsizetype from = 0;
    for (qsizetype open = line.indexOf(MarkupTags::Open); open >= 0;
         open = line.indexOf(MarkupTags::Open, open + 1)) {
        const QStringView rest = line.mid(open);
        for (const FixedForm& form : kFixedForms) {
            if (!rest.startsWith(form.bracket))
                continue;
            out += line.mid(from, open - from);
            out += form.angle;
            from = open + form.bracket.size();
            open = from - 1;
            break;
        }
    }
    out += line.mid(from);
    return out;
}

}  // namespace

QString NormalizeBracketTags(QStringView line)
{
    QString text = line.toString();
    const QString after = UnitsAfterOpen(line);
    if (after.isEmpty())
        return text;
    text = ReplaceFixedForms(text);
    for (const OpenerForm& opener : kOpeners)
        if (MayHold(after, opener.bracket))
            ConvertOpener(text, opener);
    return text;
}

QString ExtractBracketTag(QStringView line, qsizetype& pos)
{
    if (pos < 0 || pos >= line.size() || !line.mid(pos).startsWith(MarkupTags::Open))
        return QString();
    const qsizetype start = pos + MarkupTags::Open.size();
    const qsizetype close = line.indexOf(MarkupTags::Close, start);
    if (close < 0)
        return QString();
    pos = close + MarkupTags::Close.size();
    return line.mid(start, close - start).toString();
}

QString MakeTitleTag(QStringView argument)
{
    const qsizetype dash = argument.indexOf(u'-');
    const QStringView level = dash >= 0 ? argument.left(dash) : QStringView(u"0");
    const QStringView title = dash >= 0 ? argument.mid(dash + 1) : argument;
    if (title.isEmpty())
        return QString();
    QString tag = In::TitleOpen.toString();
    if (!level.isEmpty()) {
        tag += level;
        tag += u'-';
    }
    tag += title;
    tag += In::TagEnd;
    return tag;
}

void ConvertInlineTitles(QString& line, qsizetype start)
{
    // Built anew from the left: the text after a title is never searched
    // again, so a line of many titles takes time linear in its length.
    qsizetype open = line.indexOf(MarkupTags::TitleOpen, start);
    if (open < 0)
        return;
    QString out;
    out.reserve(line.size());
    qsizetype from = 0;
    for (; open >= 0; open = line.indexOf(MarkupTags::TitleOpen, from)) {
        const qsizetype argStart = open + MarkupTags::TitleOpen.size();
        const qsizetype close = line.indexOf(MarkupTags::Close, argStart);
        if (close < 0)
            break;  // unterminated: it and the rest stay as text
        out += QStringView(line).mid(from, open - from);
        out += MakeTitleTag(QStringView(line).mid(argStart, close - argStart));
        from = close + MarkupTags::Close.size();
    }
    out += QStringView(line).mid(from);
    line = std::move(out);
}
