#pragma once
// Numbers as a PDF file writes them: as few characters as the value needs,
// at most a given number of decimals (two for page geometry, finer for
// colours and matrices), trailing zeros and a lone point dropped, and a
// space after each, so operators and operands follow one another.
#include <cstdint>
#include <string>

void AppendPdfNumber(std::string& out, double value, int decimals = 2);
void AppendPdfInteger(std::string& out, int64_t value);
// The value as written with that many decimals (what a reader will use).
double PdfRounded(double value, int decimals = 2);
