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

class PdfGlyphLog;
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
        // The text when it is one character beyond the basic plane drawn
        // as one glyph, else 0 (what a PDF's text layer needs mended).
        char32_t beyondBasicPlane = 0;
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
    // Draws every glyph waiting in the painter's pen and empties the batch;
    // the glyphs go into the log too, in the order drawn.
    void Draw(QPainter& painter, PdfGlyphLog* log = nullptr);

private:
    struct FontGlyphs {
        QRawFont font;
        QList<quint32> indexes;
        QList<QPointF> positions;
        QList<char32_t> characters;  // beyond the basic plane, else 0
    };
    FontGlyphs& For(const QRawFont& font);

    std::vector<FontGlyphs> fonts_;
    size_t last_ = 0;
};
