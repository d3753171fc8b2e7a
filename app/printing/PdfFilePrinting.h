#pragma once
// Printing into a PDF file (the print dialog's file destination) through
// our own PDF writer, as every save writes: the file is written aside, and
// it takes the place of the chosen one only when it is whole, synced, so a
// print that fails, is cancelled or is killed leaves the file that was
// there as it was, and a failure or a cancel is told, naming the file.
#include <cstdint>

#include "platform/PdfDocument.h"

class CollatorView;
class QPrinter;

// Whether the printer was set to write a PDF file rather than to print.
bool PrintsToPdfFile(const QPrinter& printer);

// The printer's choices as our writer takes them: the paper and its
// orientation from its page layout, its resolution, the full page or the
// area inside its margins, grey scale, the document's name as its title.
PdfSetup PdfSetupOf(const QPrinter& printer);

// Prints shown units from..to into the printer's PDF file and returns how
// many were printed. Nothing printed (nothing to print) or 取消 in the
// progress window leaves the file alone (or absent) and returns 0; a
// cancel says the file was not written, naming it.
int32_t PrintBookUnitsToPdfFile(CollatorView& view, QPrinter& printer, int32_t from, int32_t to);
