#pragma once
// The text of a page's content: glyphs shown in one text object (BT … ET)
// while nothing else is drawn, each placed by a move relative to the one
// before, so that a page of single characters costs a few bytes a glyph.
// A glyph down a column at the step of the one before is shown by the '
// operator (the step is the leading, set by TD when it changes); a glyph
// where the one before advanced to joins its string; any other move is a
// Td. Positions are device pixels, y down; the page's transformation turns
// y over, and the text matrix turns the glyphs upright again.
#include <cstdint>
#include <string>

struct PdfGlyph {
    int32_t font = 0;       // resource number
    double size = 0;        // em in pixels
    double stretch = 100;   // horizontal scaling, percent
    double skew = 0;        // a slanted (synthetic italic) face's lean
    uint32_t code = 0;
    int bytes = 2;          // of the code
    double width = 0;       // advance in thousandths of the size, unstretched
    double x = 0, y = 0;    // the glyph's origin on its baseline
};

class PdfTextObject {
public:
    explicit PdfTextObject(std::string& out) : out_(out) {}

    void Show(const PdfGlyph& glyph);
    // Ends the string being shown: before an operator of the text object
    // that is not a glyph (a colour).
    void CloseString();
    // Ends the text object: before anything that is not text.
    void End();
    // The text state (font, scaling, leading) is no longer as written: a
    // new page, or a Q that put back what a q saved.
    void Forget();

private:
    void OpenString(const char* op);
    void AppendCode(uint32_t code, int bytes);
    void MoveTo(double x, double y);

    std::string& out_;
    bool inText_ = false;
    bool inString_ = false;
    const char* stringOp_ = "Tj";
    // What the content has set, to set only what changes.
    int32_t font_ = -1;
    double size_ = -1;
    double stretch_ = 100;
    double skew_ = 0;
    double leading_ = 0;
    bool leadingSet_ = false;
    // The start of the line (the last move) and where the next glyph of the
    // open string would stand, as a reader computes them.
    double lineX_ = 0, lineY_ = 0;
    double penX_ = 0, penY_ = 0;
};
