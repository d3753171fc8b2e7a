#include "platform/GlyphRuns.h"

#include <algorithm>

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>

#include "platform/GdiFont.h"
#include "platform/PdfGlyphLog.h"

namespace {

// A font's cache starts afresh past this many texts; texts drawn at once
// (single characters, mostly) never come near it.
constexpr qsizetype kMostShapedTexts = 20'000;

// The run without its glyphs that leave no ink (spaces, and the zero-width
// marks a fallback face may take: U+200B, U+FEFF and their kind); empty
// when none is left. A face is embedded in a PDF file by any run drawn in
// it, even one of nothing but blanks or of no glyph at all.
QGlyphRun InkedGlyphs(const QGlyphRun& run)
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
        // Positions from the line's top-left; the baseline is one ascent down.
        const QPointF toBaseline(0, -line.ascent());
        for (QGlyphRun& run : layout.glyphRuns()) {
            QList<QPointF> positions = run.positions();
            for (QPointF& position : positions)
                position += toBaseline;
            run.setPositions(positions);
            QGlyphRun inked = InkedGlyphs(run);
            if (!inked.glyphIndexes().isEmpty())
                shaped.runs.push_back(std::move(inked));
        }
    }
    if (text.size() == 2 && text[0].isHighSurrogate() && text[1].isLowSurrogate() && shaped.runs.size() == 1 &&
        shaped.runs[0].glyphIndexes().size() == 1)
        shaped.beyondBasicPlane = QChar::surrogateToUcs4(text[0], text[1]);
    return *shaped_.insert(text, std::move(shaped));
}

GlyphBatch::FontGlyphs& GlyphBatch::For(const QRawFont& font)
{
    if (last_ < fonts_.size() && fonts_[last_].font == font)
        return fonts_[last_];
    for (last_ = 0; last_ < fonts_.size(); ++last_)
        if (fonts_[last_].font == font)
            return fonts_[last_];
    fonts_.push_back({font, {}, {}, {}});
    return fonts_.back();
}

void GlyphBatch::Add(const GlyphRuns::Shaped& shaped, QPointF origin)
{
    for (const QGlyphRun& run : shaped.runs) {
        FontGlyphs& glyphs = For(run.rawFont());
        glyphs.indexes.append(run.glyphIndexes());
        for (const QPointF& position : run.positions())
            glyphs.positions.append(position + origin);
        glyphs.characters.insert(glyphs.characters.size(), run.glyphIndexes().size(), shaped.beyondBasicPlane);
    }
}

void GlyphBatch::Draw(QPainter& painter, PdfGlyphLog* log)
{
    for (FontGlyphs& glyphs : fonts_) {
        if (glyphs.indexes.isEmpty())
            continue;
        if (log)
            log->Add(glyphs.font, glyphs.indexes, glyphs.characters);
        QGlyphRun run;
        run.setRawFont(glyphs.font);
        run.setGlyphIndexes(glyphs.indexes);
        run.setPositions(glyphs.positions);
        painter.drawGlyphRun(QPointF(), run);
    }
    fonts_.clear();
    last_ = 0;
}
