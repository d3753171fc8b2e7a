#include "platform/GdiFont.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <mutex>

#include <QFontDatabase>
#include <QHash>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QRawFont>

#include "platform/EmboldenedFace.h"
#include "platform/FontSubstitutions.h"

namespace {

constexpr int32_t kDefaultEmHeight = 16;
// QFont's stretch range.
constexpr int kMinStretch = 1;
constexpr int kMaxStretch = 4000;

QFont::Weight WeightOf(int32_t weight)
{
    return QFont::Weight(std::clamp(weight, 1, 1000));
}

// A request this heavy asks for the bold member.
constexpr int kBoldWeight = kBoldMemberWeight;

// How bold draws in a face: with a bold member it has, one made for it
// now, or none (Qt then draws each glyph twice over, a little apart). Kept
// per face: a face gets its member once, and the font database is slow to
// ask.
enum class BoldMember { Own, MadeNow, None };

BoldMember BoldMemberOf(const QString& family)
{
    static std::mutex guard;
    static QHash<QString, bool> known;
    const std::lock_guard lock(guard);
    if (const auto it = known.constFind(family); it != known.constEnd())
        return *it ? BoldMember::Own : BoldMember::None;
    BoldMember member = BoldMember::Own;
    if (!HasBoldMember(family))
        member = AddEmboldenedMember(family) ? BoldMember::MadeNow : BoldMember::None;
    known.insert(family, member != BoldMember::None);
    return member;
}

// Whether the machine knows a face by this name. The answer is kept: asking
// the font database resolves the name through fontconfig each time, which
// costs more than the drawing of a glyph, and a font is made for each run
// measured. Faces installed while the program runs are not seen by Qt.
bool KnownFace(const QString& face)
{
    static std::mutex guard;
    static QHash<QString, bool> known;
    const std::lock_guard lock(guard);
    if (const auto it = known.constFind(face); it != known.constEnd())
        return *it;
    const bool isKnown = QFontDatabase::hasFamily(face) || !QFont::substitutes(face).isEmpty();
    known.insert(face, isKnown);
    return isKnown;
}

QFont FontOf(const DcFont& request, bool antialias)
{
    QFont font(request.face);
    // A face the machine does not know at all keeps the machine's own
    // choice for it (bold members and all); a known one gets the faces
    // that hold the vertical presentation forms after it.
    if (KnownFace(request.face))
        font = WithSourceTextFallbacks(font);
    font.setPixelSize(std::max(1, EmHeightOf(request)));
    font.setWeight(WeightOf(request.weight));
    font.setItalic(request.italic);
    font.setStyleStrategy(antialias ? QFont::PreferAntialias : QFont::NoAntialias);
    return font;
}

}  // namespace

int32_t EmHeightOf(const DcFont& font)
{
    return font.height == 0 ? kDefaultEmHeight : std::abs(font.height);
}

GdiFont MakeGdiFont(const DcFont& request, bool antialias)
{
    GdiFont made;
    QFont& font = made.font;
    font = FontOf(request, antialias);
    if (WeightOf(request.weight) >= kBoldWeight) {
        const QString family = QFontInfo(font).family();
        // Made once per face; the font is asked again to find the new member.
        if (BoldMemberOf(family) == BoldMember::MadeNow)
            font = FontOf(request, antialias);
    }
    if (request.width != 0) {
        const int average = QFontMetrics(font).averageCharWidth();
        if (average > 0) {
            const long stretch = std::lround(100.0 * std::abs(request.width) / average);
            font.setStretch(int(std::clamp<long>(stretch, kMinStretch, kMaxStretch)));
        }
    }
    return made;
}

WinRect InkBoxOf(const QFont& font, int32_t ascent, QStringView text)
{
    // One unit's own box; the tight box of a string reaches too low for
    // some marks.
    const QFontMetrics metrics(font);
    const QRect ink = text.size() == 1 ? metrics.boundingRect(text[0]) : metrics.tightBoundingRect(text.toString());
    if (ink.isEmpty())
        return {};
    return {ink.left(), ink.top() + ascent, ink.right() + 1, ink.bottom() + 1 + ascent};
}

bool AddBoldMembersFor(const QFont& font, const QList<QGlyphRun>& runs)
{
    if (font.weight() < kBoldWeight)
        return false;
    bool added = false;
    for (const QGlyphRun& run : runs) {
        const QString family = run.rawFont().familyName();
        if (!family.isEmpty() && BoldMemberOf(family) == BoldMember::MadeNow)
            added = true;
    }
    return added;
}
