/*
 * Writes strings to a TBinFile with each UTF-16 unit shifted up by a key that depends on its
 * position and cycles through 100 … 140, and reads them back by shifting down by the same keys. A
 * unit whose shifted value would be zero is written as U+FFFD instead, and
 * ScrambledFormReplacesUnit tells beforehand whether a text holds such a unit.
 */
#include "foundation/text/ScrambledString.h"

#include "foundation/io/BinFile.h"

namespace {

constexpr char16_t kFirstKey = 100;
constexpr char16_t kKeyCycle = 41;  // keys 100 … 140
constexpr char16_t kReplacement = 0xFFFD;

char16_t KeyAt(qsizetype position)
{
    return char16_t(kFirstKey + position % kKeyCycle);
}

bool StoredAsZero(char16_t unit, qsizetype position)
{
    // The sum wraps at 0x10000: at position 0 (key 100), unit 0xFF9C is the one stored as zero.
    return char16_t(unit + KeyAt(position)) == 0;
}

}  // namespace

bool ScrambledFormReplacesUnit(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i)
        if (StoredAsZero(text[i].unicode(), i))
            return true;
    return false;
}

int32_t WriteScrambledString(TBinFile& file, const QString& text)
{
    QString stored(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        char16_t unit = text[i].unicode();
        // Such a unit reads back as U+FFFD, not as itself.
        if (StoredAsZero(unit, i))
            unit = kReplacement;
        stored[i] = QChar(char16_t(unit + KeyAt(i)));
    }
    return file.WriteString(stored);
}

bool ReadScrambledString(TBinFile& file, QString& text)
{
    QString stored;
    if (!file.ReadString(stored))
        return false;
    char16_t* unit = reinterpret_cast<char16_t*>(stored.data());
    char16_t key = kFirstKey;
    for (qsizetype i = 0; i < stored.size(); ++i) {
        unit[i] = char16_t(unit[i] - key);
        // Gives the same key as KeyAt(i), wrapping from 140 back to 100, without a division for
        // each unit.
        key = key + 1 == kFirstKey + kKeyCycle ? kFirstKey : char16_t(key + 1);
    }
    text = stored;
    return true;
}
