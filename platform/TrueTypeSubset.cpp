#include "platform/TrueTypeSubset.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace SfntField;

// A glyph's numberOfContours and box, before its outline.
constexpr qsizetype kGlyphHeader = 10;
// Glyph numbers are 16 bits.
constexpr size_t kMostGlyphs = 0xFFFF;
// Short locations hold offsets / 2 in 16 bits.
constexpr size_t kShortLocationsReach = 0xFFFF * 2;

// Copied as they are: the hinting programs that glyph instructions call.
const char* const kHintingTables[] = {"cvt ", "fpgm", "prep"};

// Where each glyph of the face lies in its outlines.
class Outlines {
public:
    explicit Outlines(const SfntTables& face)
        : loca_(face["loca"]), glyf_(face["glyf"]), longOffsets_(SfntS16(face["head"], kHeadIndexToLocFormat) != 0),
          count_(SfntU16(face["maxp"], kMaxpNumGlyphs))
    {
    }

    uint32_t Count() const { return count_; }

    // The glyph's bytes; empty for a glyph without outline and for one whose
    // location is past the outlines or out of order.
    QByteArrayView Glyph(uint32_t glyph) const
    {
        if (glyph >= count_)
            return {};
        const qsizetype start = Offset(glyph), end = Offset(glyph + 1);
        if (start < 0 || end < start + kGlyphHeader || end > glyf_.size())
            return {};
        return glyf_.sliced(start, end - start);
    }

private:
    qsizetype Offset(uint32_t glyph) const { return SfntGlyphOffset(loca_, longOffsets_, glyph); }

    QByteArrayView loca_;
    QByteArrayView glyf_;
    bool longOffsets_;
    uint32_t count_;
};

// ---- Simple glyphs -------------------------------------------------------

using namespace SfntPoint;

// The bytes of one coordinate of a point: one when short, none when the
// same as the point before, else two.
constexpr uint8_t CoordinateBytes(uint8_t flag, uint8_t shortBit, uint8_t sameBit)
{
    return (flag & shortBit) ? 1 : (flag & sameBit) ? 0 : 2;
}

// Per flag, the bytes of both coordinates of its point: looked up, as the
// flags are most of the work of checking an outline.
constexpr std::array<uint8_t, 256> kPointBytes = [] {
    std::array<uint8_t, 256> bytes{};
    for (size_t flag = 0; flag < bytes.size(); ++flag)
        bytes[flag] = uint8_t(CoordinateBytes(uint8_t(flag), kShortX, kSameOrPositiveX) +
                              CoordinateBytes(uint8_t(flag), kShortY, kSameOrPositiveY));
    return bytes;
}();

// The glyph's contour ends, instructions, flags and coordinates lie within
// its bytes.
bool SimpleGlyphFits(QByteArrayView glyph)
{
    const qsizetype contours = SfntS16(glyph, 0);
    qsizetype at = kGlyphHeader + 2 * contours;
    if (at + 2 > glyph.size())
        return false;
    qsizetype points = 0;
    for (qsizetype c = 0; c < contours; ++c) {
        const qsizetype end = qsizetype(SfntU16(glyph, kGlyphHeader + 2 * c)) + 1;
        if (end < points)
            return false;
        points = end;
    }
    at += 2 + SfntU16(glyph, at);
    const auto* bytes = reinterpret_cast<const uint8_t*>(glyph.data());
    qsizetype coordinates = 0;
    for (qsizetype read = 0; read < points;) {
        if (at >= glyph.size())
            return false;
        const uint8_t flag = bytes[at++];
        qsizetype times = 1;
        if (flag & kRepeat) {
            if (at >= glyph.size())
                return false;
            times += bytes[at++];
        }
        times = std::min(times, points - read);
        read += times;
        coordinates += times * kPointBytes[flag];
    }
    return at + coordinates <= glyph.size();
}

// ---- Composite glyphs ----------------------------------------------------

enum ComponentFlag : uint16_t {
    kArgumentsAreWords = 0x0001,
    kMoreComponents = 0x0020,
    kInstructions = 0x0100,
};

// A component's transform: the flag that says it is there, and its bytes.
constexpr struct {
    uint16_t flag;
    qsizetype bytes;
} kTransforms[] = {{0x0008, 2}, {0x0040, 4}, {0x0080, 8}};

qsizetype TransformBytes(uint16_t flags)
{
    for (const auto& transform : kTransforms)
        if (flags & transform.flag)
            return transform.bytes;
    return 0;
}

// Where a composite glyph names its components; nothing when its
// components and instructions do not lie within its bytes.
std::optional<std::vector<qsizetype>> ComponentFields(QByteArrayView glyph)
{
    std::vector<qsizetype> fields;
    qsizetype at = kGlyphHeader;
    uint16_t flags = kMoreComponents;
    while (flags & kMoreComponents) {
        flags = SfntU16(glyph, at);
        fields.push_back(at + 2);
        at += 4 + ((flags & kArgumentsAreWords) ? 4 : 2) + TransformBytes(flags);
        if (at > glyph.size())
            return std::nullopt;
    }
    if (flags & kInstructions)
        at += 2 + SfntU16(glyph, at);
    if (at > glyph.size())
        return std::nullopt;
    return fields;
}

// ---- The glyphs of the subset --------------------------------------------

struct Placed {
    uint32_t face = 0;     // its number in the face
    QByteArrayView bytes;  // empty: no outline
    // Where the glyph names a component, and the component's new number.
    std::vector<std::pair<qsizetype, uint16_t>> components;
};

class Subset {
public:
    Subset(const Outlines& outlines, std::span<const quint32> glyphs) : outlines_(outlines), numbers_(outlines.Count(), -1)
    {
        placed_.push_back({});
        if (!numbers_.empty())
            numbers_[0] = 0;
        for (const quint32 glyph : glyphs.first(std::min(glyphs.size(), kMostGlyphs - 1))) {
            if (glyph < numbers_.size() && numbers_[glyph] < 0)
                numbers_[glyph] = int32_t(placed_.size());
            placed_.push_back({glyph});
        }
        for (size_t k = 0; k < placed_.size(); ++k)  // grows with the components
            Read(k);
        BreakLoops();
    }

    const std::vector<Placed>& Glyphs() const { return placed_; }

private:
    void Read(size_t k)
    {
        const QByteArrayView bytes = outlines_.Glyph(placed_[k].face);
        if (bytes.isEmpty())
            return;
        if (SfntS16(bytes, 0) >= 0) {
            placed_[k].bytes = SimpleGlyphFits(bytes) ? bytes : QByteArrayView();
            return;
        }
        const std::optional<std::vector<qsizetype>> fields = ComponentFields(bytes);
        if (!fields || std::any_of(fields->begin(), fields->end(), [&](qsizetype at) { return SfntU16(bytes, at) >= numbers_.size(); }))
            return;
        std::vector<std::pair<qsizetype, uint16_t>> components;
        for (const qsizetype at : *fields) {
            const std::optional<uint16_t> number = NumberOf(SfntU16(bytes, at));
            if (!number)
                return;
            components.emplace_back(at, *number);
        }
        placed_[k].bytes = bytes;
        placed_[k].components = std::move(components);
    }

    // The new number of the face's glyph, placed after the others when it
    // has none yet; nothing when the numbers are all taken.
    std::optional<uint16_t> NumberOf(uint32_t glyph)
    {
        if (numbers_[glyph] < 0) {
            if (placed_.size() >= kMostGlyphs)
                return std::nullopt;
            numbers_[glyph] = int32_t(placed_.size());
            placed_.push_back({glyph});
        }
        return uint16_t(numbers_[glyph]);
    }

    // A composite made, through its components, of itself loses its
    // outline, so that no reader follows the loop.
    void BreakLoops()
    {
        enum State : uint8_t { kNotSeen, kOnPath, kDone };
        std::vector<State> states(placed_.size(), kNotSeen);
        std::vector<std::pair<size_t, size_t>> path;  // glyph, its next component
        for (size_t root = 0; root < placed_.size(); ++root) {
            if (states[root] != kNotSeen)
                continue;
            states[root] = kOnPath;
            path.emplace_back(root, 0);
            while (!path.empty()) {
                const size_t glyph = path.back().first;
                const size_t next = path.back().second++;
                Placed& placed = placed_[glyph];
                if (next >= placed.components.size()) {
                    states[glyph] = kDone;
                    path.pop_back();
                    continue;
                }
                const size_t component = placed.components[next].second;
                if (states[component] == kOnPath) {
                    placed.bytes = {};
                    placed.components.clear();
                } else if (states[component] == kNotSeen) {
                    states[component] = kOnPath;
                    path.emplace_back(component, 0);
                }
            }
        }
    }

    const Outlines& outlines_;
    std::vector<Placed> placed_;
    std::vector<int32_t> numbers_;  // per glyph of the face, its new number; -1 for none
};

// ---- The tables ----------------------------------------------------------


qsizetype Padded(qsizetype size) { return (size + 3) / 4 * 4; }

// The glyphs' outlines, each 4-byte aligned, and their locations.
struct NewOutlines {
    SfntOutlines glyf;
    QByteArray loca;
    bool longOffsets = false;
};

NewOutlines PlaceOutlines(const std::vector<Placed>& glyphs)
{
    qsizetype total = 0;
    for (const Placed& placed : glyphs)
        total += Padded(placed.bytes.size());
    const bool longOffsets = size_t(total) > kShortLocationsReach;
    std::string loca;
    loca.reserve((glyphs.size() + 1) * 4);
    qsizetype start = 0;
    for (const Placed& placed : glyphs) {
        longOffsets ? PutU32(loca, uint32_t(start)) : PutU16(loca, uint32_t(start / 2));
        start += Padded(placed.bytes.size());
    }
    longOffsets ? PutU32(loca, uint32_t(start)) : PutU16(loca, uint32_t(start / 2));
    const auto write = [&glyphs, total](char* into) {
        char* at = into;
        for (const Placed& placed : glyphs) {
            std::copy(placed.bytes.begin(), placed.bytes.end(), at);
            for (const auto& [field, number] : placed.components)
                SetU16(at + field, number);
            at = std::fill_n(at + placed.bytes.size(), Padded(placed.bytes.size()) - placed.bytes.size(), '\0');
        }
        std::fill(at, into + std::max<qsizetype>(total, 4), '\0');
    };
    // Readers look for the outlines even when no glyph has any.
    return {{std::max<qsizetype>(total, 4), write}, QByteArray(loca.data(), qsizetype(loca.size())), longOffsets};
}

QByteArray WriteMetrics(const SfntTables& face, const std::vector<Placed>& glyphs, uint32_t faceGlyphs)
{
    const uint16_t longMetrics = SfntU16(face["hhea"], kHheaNumberOfHMetrics);
    const QByteArray& hmtx = face["hmtx"];
    std::string metrics;
    metrics.reserve(glyphs.size() * 4);
    for (const Placed& placed : glyphs) {
        const SfntMetric metric =
            placed.face < faceGlyphs ? SfntHorizontalMetric(hmtx, longMetrics, placed.face) : SfntMetric{};
        PutU16(metrics, uint32_t(metric.advance));
        PutU16(metrics, uint32_t(metric.bearing));
    }
    return QByteArray(metrics.data(), qsizetype(metrics.size()));
}

}  // namespace

QByteArray TrueTypeSubset(const SfntTables& face, std::span<const quint32> glyphs)
{
    if (face["head"].size() < kHeadSize || face["maxp"].size() < kMaxpSize || face["hhea"].size() < kHheaSize ||
        !face.Has("loca") || !face.Has("glyf"))
        return {};
    const Outlines outlines(face);
    const Subset subset(outlines, glyphs);
    const uint32_t count = uint32_t(subset.Glyphs().size());
    NewOutlines made = PlaceOutlines(subset.Glyphs());
    SfntTables file;
    for (const char* tag : kHintingTables)
        if (face.Has(tag))
            file[tag] = face[tag];
    file["loca"] = std::move(made.loca);
    file["hmtx"] = WriteMetrics(face, subset.Glyphs(), outlines.Count());
    file["head"] = face["head"];
    SetU16(file["head"], kHeadIndexToLocFormat, made.longOffsets ? 1 : 0);
    file["maxp"] = face["maxp"];
    SetU16(file["maxp"], kMaxpNumGlyphs, count);
    file["hhea"] = face["hhea"];
    SetU16(file["hhea"], kHheaNumberOfHMetrics, count);
    return WriteSfntFile(file, made.glyf);
}
