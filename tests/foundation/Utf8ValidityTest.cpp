// The UTF-8 check that decides an unmarked text's encoding: its bounds
// (overlong forms, surrogates, values past U+10FFFF, bytes that begin
// nothing), sequences cut short, and the same counts wherever the bytes are
// cut into pieces, as the chunks of a file cut them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/text/Utf8Validity.h"

namespace {

struct Counts {
    int64_t characters;
    int64_t errors;
    bool operator==(const Counts&) const = default;
};

Counts Check(const std::string& bytes, const std::vector<size_t>& cuts)
{
    Utf8Validity utf8;
    size_t from = 0;
    for (size_t cut : cuts) {
        utf8.Feed(std::string_view(bytes).substr(from, cut - from));
        from = cut;
    }
    utf8.Feed(std::string_view(bytes).substr(from));
    utf8.Finish();
    EXPECT_EQ(utf8.Complete(), utf8.Errors() == 0);
    return {utf8.Characters(), utf8.Errors()};
}

std::string Hex(const std::string& bytes)
{
    std::string out;
    for (unsigned char c : bytes) {
        static const char kDigits[] = "0123456789ABCDEF";
        out += {kDigits[c >> 4], kDigits[c & 15], ' '};
    }
    return out;
}

}  // namespace

TEST(Utf8Validity, CountsCharactersAndIllFormedStretchesAtEveryBound)
{
    const struct {
        const char* name;
        std::string bytes;
        Counts counts;
    } cases[] = {
        {"nothing", "", {0, 0}},
        {"ASCII", "ab\r\n", {0, 0}},
        {"two bytes, lowest", "\xC2\x80", {1, 0}},
        {"two bytes, highest", "\xDF\xBF", {1, 0}},
        {"C0: overlong only", "\xC0\x80", {0, 2}},
        {"C1: overlong only", "\xC1\xBF", {0, 2}},
        {"three bytes, lowest", "\xE0\xA0\x80", {1, 0}},
        {"three bytes overlong, E0 80", "\xE0\x80\x80", {0, 3}},
        {"three bytes overlong, E0 9F", "\xE0\x9F\xBF", {0, 3}},
        {"below the surrogates", "\xED\x9F\xBF", {1, 0}},
        {"first surrogate, ED A0", "\xED\xA0\x80", {0, 3}},
        {"last surrogate, ED BF", "\xED\xBF\xBF", {0, 3}},
        {"above the surrogates", "\xEE\x80\x80", {1, 0}},
        {"three bytes, highest", "\xEF\xBF\xBF", {1, 0}},
        {"four bytes, lowest", "\xF0\x90\x80\x80", {1, 0}},
        {"four bytes overlong, F0 80", "\xF0\x80\x80\x80", {0, 4}},
        {"four bytes overlong, F0 8F", "\xF0\x8F\xBF\xBF", {0, 4}},
        {"U+10FFFF", "\xF4\x8F\xBF\xBF", {1, 0}},
        {"past U+10FFFF, F4 90", "\xF4\x90\x80\x80", {0, 4}},
        {"past U+10FFFF, F4 BF", "\xF4\xBF\xBF\xBF", {0, 4}},
        {"F5", "\xF5\x80\x80\x80", {0, 4}},
        {"F8", "\xF8\x88\x80\x80\x80", {0, 5}},
        {"FE", "\xFE", {0, 1}},
        {"FF", "a\xFF" "b", {0, 1}},
        {"a continuation byte alone", "\x80", {0, 1}},
        {"two bytes cut short at the end", "a\xC3", {0, 1}},
        {"three bytes cut short at the end", "\xE5\xA4", {0, 1}},
        {"four bytes cut short at the end", "\xF0\x9F\x98", {0, 1}},
        {"cut short by ASCII, which still counts", "\xE5\xA4" "a\xE5\xA4\xA9", {1, 1}},
        {"cut short by a lead, which begins anew", "\xE5\xE5\xA4\xA9", {1, 1}},
        {"a text", "\xE5\xA4\xA9\xE5\x9C\xB0 a\xF0\xA0\x80\x80", {3, 0}},
        // C1 AA CD A8: "联通" in GBK; CD A8 alone has the shape of UTF-8.
        {"联通 in GBK", "\xC1\xAA\xCD\xA8", {1, 2}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Check(c.bytes, {}), c.counts) << c.name << ": " << Hex(c.bytes);
        // Cut once anywhere, and into single bytes: a chunk boundary inside
        // a sequence, also one cut short, changes nothing.
        for (size_t cut = 0; cut <= c.bytes.size(); ++cut)
            EXPECT_EQ(Check(c.bytes, {cut}), c.counts) << c.name << " cut at " << cut;
        std::vector<size_t> everyByte;
        for (size_t cut = 1; cut < c.bytes.size(); ++cut)
            everyByte.push_back(cut);
        EXPECT_EQ(Check(c.bytes, everyByte), c.counts) << c.name << " byte by byte";
    }
}
