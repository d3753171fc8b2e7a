// Running texts shortened to whole characters.
#include "render/frame/WholeCharacters.h"

#include <algorithm>

#include "render/PageRenderer.h"

namespace {

// Where the tag starting at i ends (one past its '>'); i when no tag starts there.
qsizetype PastTag(QStringView text, qsizetype i)
{
    if (text[i] != u'<')
        return i;
    const qsizetype end = text.indexOf(u'>', i);
    return end < 0 ? i : end + 1;
}

qsizetype PastCharacter(QStringView text, qsizetype i)
{
    return i + (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1);
}

// Walks the text past at most `most` characters (all of them when most is
// negative) and the tags that follow the last: where it stopped and how
// many characters it passed.
struct Walked {
    qsizetype end = 0;
    int64_t characters = 0;
};

Walked WalkCharacters(QStringView text, int64_t most)
{
    Walked walk;
    while (walk.end < text.size()) {
        const qsizetype tagEnd = PastTag(text, walk.end);
        if (tagEnd != walk.end) {
            walk.end = tagEnd;
            continue;
        }
        if (walk.characters == most)
            break;
        ++walk.characters;
        walk.end = PastCharacter(text, walk.end);
    }
    return walk;
}

}  // namespace

int64_t CharacterCount(QStringView text) { return WalkCharacters(text, -1).characters; }

QString LeadingCharacters(QStringView text, int64_t count)
{
    const qsizetype i = WalkCharacters(text, count).end;
    // Tags after the last character kept still close what it opened.
    QString out = text.left(i).toString();
    for (qsizetype j = i; j < text.size(); ++j) {
        if (text[j] != u'<')
            continue;
        const qsizetype end = PastTag(text, j);
        if (end == j)
            break;  // an unclosed '<': no tag follows
        out += text.mid(j, end - j);
        j = end - 1;
    }
    return out;
}

QString WholeCharactersIn(QStringView text, int64_t room, int64_t advance)
{
    if (advance <= 0)
        return text.toString();
    return LeadingCharacters(text, std::max<int64_t>(room, 0) / advance);
}

QString WholeCharactersAbove(PageRenderer& view, Dc& dc, int32_t centre, int32_t pitch, QStringView text, int32_t x,
                             int32_t y, int64_t roomEnd)
{
    const auto Fits = [&](const QString& head) {
        return head.isEmpty() || view.ReachOfPiece(dc, centre, pitch, head, x, y) <= roomEnd;
    };
    const QString whole = text.toString();
    if (Fits(whole))
        return whole;
    // The reach grows with every character kept: the most that fit.
    int64_t fit = 0, over = CharacterCount(text);
    while (over - fit > 1) {
        const int64_t mid = fit + (over - fit) / 2;
        (Fits(LeadingCharacters(text, mid)) ? fit : over) = mid;
    }
    return LeadingCharacters(text, fit);
}
