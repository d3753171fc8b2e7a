#pragma once
// Whether bytes are UTF-8 throughout, fed in pieces as a file is read: a
// sequence may begin in one piece and end in the next. Overlong forms,
// surrogates and values beyond U+10FFFF are not UTF-8, so bytes of other
// multi-byte code pages rarely pass.
#include <cstdint>
#include <string_view>

class Utf8Validity {
public:
    // Takes the next bytes; false once the bytes so far cannot be UTF-8.
    bool Feed(std::string_view bytes);
    // Everything fed was UTF-8 and no sequence was left unfinished.
    bool Complete() const { return valid_ && pending_ == 0; }

    struct Lead;

private:
    // The continuation bytes still due, as far as the bytes reach.
    const uint8_t* TakeContinuations(const uint8_t* p, const uint8_t* end);

    int32_t pending_ = 0;  // continuation bytes still due
    uint8_t low_ = 0x80;   // the range of the next continuation byte
    uint8_t high_ = 0xBF;
    bool valid_ = true;
};
