#pragma once
// The glyphs of texts, shaped once per font and drawn in batches. Laying
// text out is most of the cost of drawing it, and a page draws the same few
// thousand characters in the same few fonts again and again: the shaped
// runs of a text (glyph indexes and positions, in the fonts the layout
// chose, fallbacks included) are kept per font. Texts drawn one after the
// other in one colour are gathered and drawn with one QPainter::drawGlyphRun
// per font: the same glyphs at the same places as drawing each text, and on
// a PDF file one text object instead of one per character.
#include <optional>
#include <vector>

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QPointF>
#include <QRawFont>
#include <QString>
#include <QTextLayout>

class QPaintDevice;
class QPainter;

class GlyphRuns {
public:
    // Shaped as drawing text on the device shapes it.
    GlyphRuns(const QFont& font, const QPaintDevice* device) : font_(font), device_(device) {}

    // The text's runs with positions from the start of its baseline, and its
    // advance (QFontMetrics::horizontalAdvance of the text).
    struct Shaped {
        std::vector<QGlyphRun> runs;
        int advance = 0;
        // What each glyph of the runs, in order, stands for in the text (a
        // PDF's text layer): a character each when the glyphs are as many as
        // the text's characters, else the whole text on the first glyph and
        // nothing on the others.
        std::vector<QString> texts;
    };
    const Shaped& Shape(const QString& text);

private:
    // The text laid out in one line in layout, made afresh.
    QTextLine LaidOut(std::optional<QTextLayout>& layout, const QString& text) const;

    QFont font_;
    const QPaintDevice* device_;
    QHash<QString, Shaped> shaped_;
};

// Shaped texts waiting to be drawn, in the order they came, per font.
class GlyphBatch {
public:
    // The text with the start of its baseline at origin.
    void Add(const GlyphRuns::Shaped& shaped, QPointF origin);
    bool Empty() const { return fonts_.empty(); }
    // Draws every glyph waiting in the painter's pen and empties the batch.
    void Draw(QPainter& painter);

private:
    struct FontGlyphs {
        QRawFont font;
        QList<quint32> indexes;
        QList<QPointF> positions;
    };
    FontGlyphs& For(const QRawFont& font);

    std::vector<FontGlyphs> fonts_;
    size_t last_ = 0;
};
