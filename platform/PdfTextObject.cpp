#include "platform/PdfTextObject.h"

#include <cmath>

#include "platform/PdfNumbers.h"

namespace {

// How far a glyph may stand from where the one before advanced to and
// still join its string: far below what a printer can show.
constexpr double kJoinTolerance = 0.05;
// A lean is written finer than positions: it multiplies them.
constexpr int kSkewDecimals = 4;

}  // namespace

void PdfTextObject::Forget()
{
    font_ = -1;
    size_ = -1;
    stretch_ = 100;
    leadingSet_ = false;
}

void PdfTextObject::CloseString()
{
    if (!inString_)
        return;
    out_ += ')';
    out_ += stringOp_;
    out_ += '\n';
    inString_ = false;
}

void PdfTextObject::End()
{
    if (!inText_)
        return;
    CloseString();
    out_ += "ET\n";
    inText_ = false;
}

void PdfTextObject::OpenString(const char* op)
{
    out_ += '(';
    stringOp_ = op;
    inString_ = true;
}

void PdfTextObject::AppendCode(uint32_t code, int bytes)
{
    for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8) {
        const char byte = char((code >> shift) & 0xFF);
        // A literal string: its delimiters and escape are escaped, and a
        // carriage return, which a reader would take for a line end.
        switch (byte) {
        case '(':
        case ')':
        case '\\':
            out_ += '\\';
            out_ += byte;
            break;
        case '\r':
            out_ += "\\r";
            break;
        default:
            out_ += byte;
        }
    }
}

void PdfTextObject::MoveTo(double x, double y)
{
    // Td's operands are in text space: y up, and x leaning with the skew.
    const double ty = PdfRounded(-(y - lineY_));
    const double tx = PdfRounded((x - lineX_) - skew_ * ty);
    const char* op = "Tj";
    if (tx == 0 && ty == 0) {
        // Where the line starts already (after a change of font).
    } else if (tx == 0 && leadingSet_ && ty == -leading_) {
        op = "'";
    } else if (tx == 0) {
        AppendPdfNumber(out_, 0);
        AppendPdfNumber(out_, ty);
        out_ += "TD\n";
        leading_ = -ty;
        leadingSet_ = true;
    } else {
        AppendPdfNumber(out_, tx);
        AppendPdfNumber(out_, ty);
        out_ += "Td\n";
    }
    lineX_ += tx + skew_ * ty;
    lineY_ -= ty;
    OpenString(op);
}

void PdfTextObject::Show(const PdfGlyph& glyph)
{
    if (!inText_) {
        out_ += "BT\n";
        inText_ = true;
        // BT starts from the identity matrix: the first glyph sets it.
        skew_ = std::nan("");
    }
    if (glyph.font != font_ || glyph.size != size_) {
        CloseString();
        out_ += "/F" + std::to_string(glyph.font) + ' ';
        AppendPdfNumber(out_, glyph.size);
        out_ += "Tf\n";
        font_ = glyph.font;
        size_ = glyph.size;
    }
    if (glyph.stretch != stretch_) {
        CloseString();
        AppendPdfNumber(out_, glyph.stretch);
        out_ += "Tz\n";
        stretch_ = glyph.stretch;
    }
    if (PdfRounded(glyph.skew, kSkewDecimals) != skew_) {
        CloseString();
        skew_ = PdfRounded(glyph.skew, kSkewDecimals);
        lineX_ = PdfRounded(glyph.x);
        lineY_ = PdfRounded(glyph.y);
        out_ += "1 0 ";
        AppendPdfNumber(out_, skew_, kSkewDecimals);
        out_ += "-1 ";
        AppendPdfNumber(out_, lineX_);
        AppendPdfNumber(out_, lineY_);
        out_ += "Tm\n";
        OpenString("Tj");
        penX_ = lineX_;
        penY_ = lineY_;
    } else if (inString_ && std::abs(glyph.y - penY_) < kJoinTolerance && std::abs(glyph.x - penX_) < kJoinTolerance) {
        // Where the glyph before advanced to: the same string.
    } else {
        CloseString();
        MoveTo(glyph.x, glyph.y);
        penX_ = lineX_;
        penY_ = lineY_;
    }
    AppendCode(glyph.code, glyph.bytes);
    penX_ += glyph.width / 1000.0 * glyph.size * glyph.stretch / 100.0;
}
