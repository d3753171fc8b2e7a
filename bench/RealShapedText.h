#pragma once
// Text shaped like real classical text, for the benchmarks that depend on
// what real text holds: characters drawn by a Zipf-like law over about 4,000
// distinct characters (the common ones of classical text first, then the
// first level of Big5), so that a few hundred make most of the text, a
// volume of 9,000 characters uses about 1,900 distinct ones and a long text
// uses them all; among the rare ones a few that AR PL UMing lacks (from
// Extension A, beyond U+9FA5 and beyond the basic plane), so that about
// two volumes in three need a fallback face. Titles come at a real book's
// density: about one line in five a title, as a 50 MB text of 931,000 lines
// holds 190,000 of them.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include <QFile>
#include <QString>
#include <QStringDecoder>

// Draws characters, lines and titles; deterministic for a seed.
class RealShapedCharacters {
public:
    explicit RealShapedCharacters(uint64_t seed = 1) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}

    // A uniform draw in [0, range).
    uint32_t Draw(uint32_t range)
    {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return uint32_t(((state_ * 0x2545F4914F6CDD1Dull) >> 32) % range);
    }

    // One character by its frequency.
    char32_t Character()
    {
        const Table& table = Frequencies();
        const double u = double(Draw(1u << 30)) / double(1u << 30) * table.cumulative.back();
        const auto at = std::upper_bound(table.cumulative.begin(), table.cumulative.end(), u);
        return table.characters[size_t(std::min<ptrdiff_t>(at - table.cumulative.begin(),
                                                             ptrdiff_t(table.characters.size()) - 1))];
    }

    // count characters, with a punctuation mark after one in seven when punctuated.
    void AppendRun(QString& text, int32_t count, bool punctuated = true)
    {
        static const QString marks = QStringLiteral("，。，。、；：「」？！");
        for (int32_t i = 0; i < count; ++i) {
            AppendCharacter(text, Character());
            if (punctuated && Draw(7) == 0)
                text += marks[qsizetype(Draw(uint32_t(marks.size())))];
        }
    }

    // A title's text: two to eleven characters, no punctuation.
    QString TitleText()
    {
        QString title;
        AppendRun(title, 2 + int32_t(Draw(10)), false);
        return title;
    }

    static void AppendCharacter(QString& text, char32_t c)
    {
        if (QChar::requiresSurrogates(c)) {
            text += QChar(QChar::highSurrogate(c));
            text += QChar(QChar::lowSurrogate(c));
        } else {
            text += QChar(char16_t(c));
        }
    }

    // The number of distinct characters the law draws from.
    static size_t Distinct() { return Frequencies().characters.size(); }

private:
    struct Table {
        std::vector<char32_t> characters;  // by rank
        std::vector<double> cumulative;
    };

    static const Table& Frequencies()
    {
        static const Table table = MakeTable();
        return table;
    }

    static Table MakeTable()
    {
        static const QString common = QStringLiteral(
            "之不也而以其者人曰為子於有無是所此天王一大下上中與吾則乃矣焉乎哉故言知民君臣道德心事時國家公侯見來行可"
            "得生死自然今古年月日山水明文學書禮樂仁義孝信三二十百千萬其何如若使夫皆亦必將能去出入先後聖賢從遂因謂");
        // Rare characters placed among the last ranks: beyond UMing.
        static const char32_t rare[] = {0x3400, 0x4DB5, 0x9FCC, 0x20000, 0x2A6A5};
        constexpr size_t kDistinct = 4000;
        Table table;
        std::vector<char32_t>& chars = table.characters;
        const auto add = [&chars](char32_t c) {
            if (std::find(chars.begin(), chars.end(), c) == chars.end())
                chars.push_back(c);
        };
        for (QChar c : common)
            add(c.unicode());
        // The first level of Big5 (common characters by stroke count), in
        // an order of their own.
        std::vector<char32_t> level;
        QStringDecoder big5("Big5");
        for (int lead = 0xA4; lead <= 0xC6; ++lead)
            for (int trail : {0x40, 0xA1})
                for (int t = trail; t <= (trail == 0x40 ? 0x7E : 0xFE); ++t) {
                    const char bytes[2] = {char(lead), char(t)};
                    const QString c = big5.isValid() ? big5.decode(QByteArrayView(bytes, 2)) : QString();
                    if (c.size() == 1 && c[0].unicode() >= 0x4E00 && c[0].unicode() <= 0x9FA5)
                        level.push_back(c[0].unicode());
                }
        if (level.size() < kDistinct)  // no Big5 decoder: the unified block in steps
            for (char16_t u = 0x4E00; u < 0x9FA5; u += 5)
                level.push_back(u);
        RealShapedCharacters shuffle(7);
        for (size_t i = level.size(); i > 1; --i)
            std::swap(level[i - 1], level[shuffle.Draw(uint32_t(i))]);
        for (size_t i = 0; i < level.size() && chars.size() < kDistinct - std::size(rare); ++i)
            add(level[i]);
        // Spread over the tail, each about once in 40,000 characters.
        for (size_t r = 0; r < std::size(rare); ++r)
            chars.insert(chars.begin() + ptrdiff_t(chars.size() * 5 / 8 + r * chars.size() / 16), rare[r]);
        // weight of rank r: 1 / (r + 5)^1.1
        double sum = 0;
        for (size_t r = 0; r < chars.size(); ++r) {
            sum += std::pow(double(r) + 5.0, -1.1);
            table.cumulative.push_back(sum);
        }
        return table;
    }

    uint64_t state_;
};

// What WriteRealShapedText wrote.
struct RealShapedTextCounts {
    int64_t bytes = 0;
    int64_t lines = 0;
    int64_t titles = 0;
    int64_t volumeNames = 0;
};

// A pre-processed text of at least bytes bytes of UTF-8 (with its mark), in
// lines of classical length (4 to 30 characters, 17 on average, some with a
// double-line note or an emphasis run), a title line (【BT1-…】 for a
// chapter, 【BT2-…】 for a section) about every linesPerTitle lines and a
// volume name (【JM…】) every titlesPerVolume titles.
inline RealShapedTextCounts WriteRealShapedText(const QString& path, int64_t bytes, uint64_t seed = 1,
                                                int32_t linesPerTitle = 4, int32_t titlesPerVolume = 1000)
{
    RealShapedCharacters draw(seed);
    RealShapedTextCounts counts;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return counts;
    QString text = QStringLiteral("\uFEFF");
    const auto flush = [&] {
        const QByteArray utf8 = text.toUtf8();
        file.write(utf8);
        counts.bytes += utf8.size();
        text.clear();
    };
    int64_t volumeStart = 0;
    while (counts.bytes + text.size() * 3 < bytes) {
        if (counts.lines == 0 || counts.titles >= volumeStart + titlesPerVolume) {
            text += QStringLiteral("【JM卷%1】\n").arg(++counts.volumeNames);
            volumeStart = counts.titles;
            ++counts.lines;
        }
        if (draw.Draw(uint32_t(linesPerTitle)) == 0) {
            text += (draw.Draw(6) == 0 ? QStringLiteral("【BT1-") : QStringLiteral("【BT2-")) + draw.TitleText() +
                    QStringLiteral("】\n");
            ++counts.titles;
            ++counts.lines;
        }
        draw.AppendRun(text, 3 + int32_t(draw.Draw(13)) + int32_t(draw.Draw(13)));
        switch (draw.Draw(12)) {
        case 0:
            text += QStringLiteral("【ZW】");
            draw.AppendRun(text, 4 + int32_t(draw.Draw(16)));
            text += QStringLiteral("【-ZW】");
            break;
        case 1:
            text += QStringLiteral("【QD圈】");
            draw.AppendRun(text, 2 + int32_t(draw.Draw(6)), false);
            text += QStringLiteral("【-QD】");
            break;
        default:
            break;
        }
        text += u'\n';
        ++counts.lines;
        if (text.size() > (1 << 20))
            flush();
    }
    flush();
    return counts;
}
