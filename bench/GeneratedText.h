#pragma once
// Pre-processed texts for the benchmarks: a volume name, a title every 20
// lines (or as told), lines of 40 to 120 characters with punctuation, in
// UTF-8 with its mark.
#include <cstdint>

#include <QFile>
#include <QString>

// A volume text of at least characters characters (marks not counted);
// gives the number written.
inline int64_t WriteGeneratedText(const QString& path, const QString& volumeName, int64_t characters, uint32_t& seed,
                                  int32_t linesPerTitle = 20)
{
    static const QString verse = QStringLiteral("山高月小水落石出曾日月之幾何而江山不可復識矣予乃攝衣而上履巉巖披蒙茸");
    static const QString marks = QStringLiteral("，。、；：「」？！");
    QString text = QStringLiteral("\uFEFF【JM") + volumeName + QStringLiteral("】\n");
    int64_t written = 0;
    for (int32_t line = 0; written < characters; ++line) {
        if (line % linesPerTitle == 0)
            text += QStringLiteral("【BT1-第%1篇】\n").arg(line / linesPerTitle + 1);
        seed = seed * 1103515245u + 12345u;
        const int32_t length = 40 + int32_t((seed >> 8) % 80);
        for (int32_t i = 0; i < length; ++i) {
            seed = seed * 1103515245u + 12345u;
            text += verse[qsizetype((seed >> 16) % uint32_t(verse.size()))];
            if ((seed >> 8) % 9 == 0)
                text += marks[qsizetype((seed >> 4) % uint32_t(marks.size()))];
        }
        written += length;
        text += u'\n';
    }
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(text.toUtf8());
    return written;
}

// A volume text of at least characters characters (marks and tags counted)
// in lines as classical texts have them: mostly short, 4 to 40 characters,
// a few tens on average, some with a double-line note or an emphasis run,
// a title every 40 lines; in UTF-8 with its mark. Gives the lines written.
inline int64_t WriteClassicalText(const QString& path, const QString& volumeName, int64_t characters, uint32_t& seed)
{
    static const QString verse = QStringLiteral("子曰學而時習之不亦說乎有朋自遠方來樂人知慍君其為也孝弟好犯上者鮮矣作亂本立道生");
    static const QString marks = QStringLiteral("，。、；：「」？！");
    const auto next = [&seed](uint32_t range) {
        seed = seed * 1103515245u + 12345u;
        return int32_t((seed >> 8) % range);
    };
    const auto run = [&](QString& text, int32_t length) {
        for (int32_t i = 0; i < length; ++i) {
            text += verse[next(uint32_t(verse.size()))];
            if (next(7) == 0)
                text += marks[next(uint32_t(marks.size()))];
        }
    };
    QString text = QStringLiteral("\uFEFF【JM") + volumeName + QStringLiteral("】\n");
    text.reserve(qsizetype(characters + characters / 8));
    int64_t lines = 1;
    for (int32_t line = 0; text.size() < characters; ++line, ++lines) {
        if (line % 40 == 0) {
            text += QStringLiteral("【BT1-第%1章】\n").arg(line / 40 + 1);
            ++lines;
        }
        // Two draws make short lines common and long ones rare.
        run(text, 2 + next(13) + next(10));
        switch (next(10)) {
        case 0:
            text += QStringLiteral("【ZW】");
            run(text, 4 + next(16));
            text += QStringLiteral("【-ZW】");
            break;
        case 1:
            text += QStringLiteral("【QD圈】");
            run(text, 2 + next(6));
            text += QStringLiteral("【-QD】");
            run(text, next(6));
            break;
        default:
            break;
        }
        text += u'\n';
    }
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(text.toUtf8());
    return lines;
}
