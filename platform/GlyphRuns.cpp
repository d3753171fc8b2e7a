#include "platform/GlyphRuns.h"

#include <algorithm>

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>

#include "platform/GdiFont.h"

namespace {

// A font's cache starts afresh past this many texts; texts drawn at once
// (single characters, mostly) never come near it.
constexpr qsizetype kMostShapedTexts = 20'000;

// What each glyph of a text stands for, before blank glyphs are left out.
std::vector<QString> GlyphTexts(const QString& text, qsizetype glyphs)
{
    std::vector<QString> texts(size_t(std::max<qsizetype>(glyphs, 0)));
    if (texts.empty())
        return texts;
    if (glyphs == 1) {
        texts[0] = text;
        return texts;
    }
    const QList<uint> characters = text.toUcs4();
    if (characters.size() != glyphs) {
        texts[0] = text;
        return texts;
    }
    for (qsizetype i = 0; i < glyphs; ++i) {
        const char32_t c = characters[i];
        texts[size_t(i)] = QString::fromUcs4(&c, 1);
    }
    return texts;
}

// The run without its glyphs that leave no ink (spaces, and the zero-width
// marks a fallback face may take: U+200B, U+FEFF and their kind); empty
// when none is left. A face is embedded in a PDF file by any run drawn in
// it, even one of nothing but blanks or of no glyph at all. The texts of
// the glyphs kept go to inkedTexts, from texts at first.
QGlyphRun InkedGlyphs(const QGlyphRun& run, const QString* texts, std::vector<QString>& inkedTexts)
{
    const QRawFont font = run.rawFont();
    const QList<quint32> indexes = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    QList<quint32> inkedIndexes;
    QList<QPointF> inkedPositions;
    for (qsizetype i = 0; i < indexes.size() && i < positions.size(); ++i) {
        if (font.boundingRect(indexes[i]).isEmpty())
            continue;
        inkedIndexes.append(indexes[i]);
        inkedPositions.append(positions[i]);
        inkedTexts.push_back(texts[i]);
    }
    QGlyphRun inked = run;
    inked.setGlyphIndexes(inkedIndexes);
    inked.setPositions(inkedPositions);
    return inked;
}

bool BreaksLines(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        return c == u'\n' || c == u'\r' || c == u'\t' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
    });
}

}  // namespace

QTextLine GlyphRuns::LaidOut(std::optional<QTextLayout>& layout, const QString& text) const
{
    layout.emplace(text, font_, device_);
    layout->beginLayout();
    const QTextLine line = layout->createLine();
    layout->endLayout();
    return line;
}

const GlyphRuns::Shaped& GlyphRuns::Shape(const QString& text)
{
    const auto found = shaped_.constFind(text);
    if (found != shaped_.constEnd())
        return *found;
    if (shaped_.size() >= kMostShapedTexts)
        shaped_.clear();
    Shaped shaped;
    std::optional<QTextLayout> laidOut;
    QTextLine line = LaidOut(laidOut, text);
    // Bold in a face that has no bold member is drawn with the member made
    // for it: laid out again once it is there.
    if (line.isValid() && AddBoldMembersFor(font_, laidOut->glyphRuns()))
        line = LaidOut(laidOut, text);
    QTextLayout& layout = *laidOut;
    // The line's advance is the font metrics' own, rounded alike, without
    // shaping the text a second time; a text that breaks lines (which a
    // line of the layout would end at) is measured whole.
    shaped.advance = line.isValid() && !BreaksLines(text) ? qRound(line.horizontalAdvance())
                                                          : QFontMetrics(font_).horizontalAdvance(text);
    if (line.isValid()) {
        QList<QGlyphRun> runs = layout.glyphRuns();
        qsizetype glyphs = 0;
        for (const QGlyphRun& run : runs)
            glyphs += run.glyphIndexes().size();
        const std::vector<QString> texts = GlyphTexts(text, glyphs);
        const QString* runTexts = texts.data();
        // Positions from the line's top-left; the baseline is one ascent down.
        const QPointF toBaseline(0, -line.ascent());
        for (QGlyphRun& run : runs) {
            QList<QPointF> positions = run.positions();
            for (QPointF& position : positions)
                position += toBaseline;
            run.setPositions(positions);
            QGlyphRun inked = InkedGlyphs(run, runTexts, shaped.texts);
            runTexts += run.glyphIndexes().size();
            if (!inked.glyphIndexes().isEmpty())
                shaped.runs.push_back(std::move(inked));
        }
    }
    return *shaped_.insert(text, std::move(shaped));
}

GlyphBatch::FontGlyphs& GlyphBatch::For(const QRawFont& font)
{
    if (last_ < fonts_.size() && fonts_[last_].font == font)
        return fonts_[last_];
    for (last_ = 0; last_ < fonts_.size(); ++last_)
        if (fonts_[last_].font == font)
            return fonts_[last_];
    fonts_.push_back({font, {}, {}});
    return fonts_.back();
}

void GlyphBatch::Add(const GlyphRuns::Shaped& shaped, QPointF origin)
{
    for (const QGlyphRun& run : shaped.runs) {
        FontGlyphs& glyphs = For(run.rawFont());
        glyphs.indexes.append(run.glyphIndexes());
        for (const QPointF& position : run.positions())
            glyphs.positions.append(position + origin);
    }
}

void GlyphBatch::Draw(QPainter& painter)
{
    for (FontGlyphs& glyphs : fonts_) {
        if (glyphs.indexes.isEmpty())
            continue;
        QGlyphRun run;
        run.setRawFont(glyphs.font);
        run.setGlyphIndexes(glyphs.indexes);
        run.setPositions(glyphs.positions);
        painter.drawGlyphRun(QPointF(), run);
    }
    fonts_.clear();
    last_ = 0;
}
