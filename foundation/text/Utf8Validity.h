#pragma once
// Counts, over bytes fed in pieces as a file is read, the well-formed UTF-8
// characters beyond ASCII and the ill-formed stretches: a sequence may begin
// in one piece and end in the next. Overlong forms, surrogates and values
// beyond U+10FFFF are ill-formed, so bytes of other multi-byte code pages
// rarely pass.
#include <cstdint>
#include <string_view>

class Utf8Validity {
public:
    // Takes the next bytes.
    void Feed(std::string_view bytes);
    // The bytes have ended: a sequence left unfinished is ill-formed.
    void Finish();

    // Well-formed characters of two to four bytes.
    int64_t Characters() const { return characters_; }
    // Ill-formed stretches, each what a decoder replaces by one U+FFFD: a byte
    // that begins no character, or the start of a sequence that a byte which
    // cannot continue it, or the end, cuts short (that byte begins anew).
    int64_t Errors() const { return errors_; }
    // Everything fed, up to Finish, was UTF-8.
    bool Complete() const { return errors_ == 0 && pending_ == 0; }

    struct Lead;

private:
    // The continuation bytes still due, as far as the bytes reach.
    const uint8_t* TakeContinuations(const uint8_t* p, const uint8_t* end);

    int64_t characters_ = 0;
    int64_t errors_ = 0;
    int32_t pending_ = 0;  // continuation bytes still due
    uint8_t low_ = 0x80;   // the range of the next continuation byte
    uint8_t high_ = 0xBF;
};
