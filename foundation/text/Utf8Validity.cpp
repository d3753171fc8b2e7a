#include "foundation/text/Utf8Validity.h"

#include <array>
#include <cstring>

// What a byte that starts a character asks of the bytes after it.
struct Utf8Validity::Lead {
    uint8_t continuations = 0;  // 0 with valid false: no lead byte
    uint8_t low = 0x80;         // the range of the first continuation byte
    uint8_t high = 0xBF;
    bool valid = false;
};

namespace {

using Lead = Utf8Validity::Lead;

constexpr std::array<Lead, 256> MakeLeads()
{
    std::array<Lead, 256> leads{};
    for (int b = 0; b < 0x80; ++b)
        leads[size_t(b)] = {0, 0x80, 0xBF, true};
    for (int b = 0xC2; b <= 0xDF; ++b)
        leads[size_t(b)] = {1, 0x80, 0xBF, true};
    for (int b = 0xE0; b <= 0xEF; ++b)
        leads[size_t(b)] = {2, 0x80, 0xBF, true};
    leads[0xE0].low = 0xA0;   // shorter forms are overlong
    leads[0xED].high = 0x9F;  // surrogates
    for (int b = 0xF0; b <= 0xF4; ++b)
        leads[size_t(b)] = {3, 0x80, 0xBF, true};
    leads[0xF0].low = 0x90;   // overlong
    leads[0xF4].high = 0x8F;  // beyond U+10FFFF
    return leads;
}

constexpr std::array<Lead, 256> kLeads = MakeLeads();

// Skips a run of ASCII eight bytes at a time: most texts' markup and line
// ends are ASCII, and a long text must stay cheap to check.
const uint8_t* SkipAscii(const uint8_t* p, const uint8_t* end)
{
    while (end - p >= 8) {
        uint64_t word;
        std::memcpy(&word, p, 8);
        if (word & 0x8080808080808080u)
            break;
        p += 8;
    }
    while (p < end && *p < 0x80)
        ++p;
    return p;
}

}  // namespace

void Utf8Validity::Feed(std::string_view bytes)
{
    const auto* p = reinterpret_cast<const uint8_t*>(bytes.data());
    const auto* const end = p + bytes.size();
    p = TakeContinuations(p, end);
    while (p < end) {
        if (*p < 0x80) {
            p = SkipAscii(p, end);
            continue;
        }
        const Lead& lead = kLeads[*p];
        if (!lead.valid) {
            ++errors_;
            ++p;
            continue;
        }
        pending_ = lead.continuations;
        low_ = lead.low;
        high_ = lead.high;
        p = TakeContinuations(p + 1, end);
    }
}

void Utf8Validity::Finish()
{
    if (pending_ > 0)
        ++errors_;
    pending_ = 0;
}

const uint8_t* Utf8Validity::TakeContinuations(const uint8_t* p, const uint8_t* end)
{
    for (; pending_ > 0 && p < end; ++p) {
        const bool continues = *p >= low_ && *p <= high_;
        low_ = 0x80;
        high_ = 0xBF;
        if (!continues) {
            ++errors_;
            pending_ = 0;
            return p;  // the byte that cut the sequence short begins anew
        }
        if (--pending_ == 0) {
            ++characters_;
            return p + 1;
        }
    }
    return p;
}
