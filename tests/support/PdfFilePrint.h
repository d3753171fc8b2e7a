#pragma once
// A print into a PDF file as the print command makes it when the print
// dialog's destination is a file: a printer set to write a PDF, through our
// own PDF writer.
#include <QPrinter>

#include "app/printing/PdfFilePrinting.h"
#include "app/printing/PrintCommands.h"

// Shown units from..to into path at resolution dots an inch; how many were
// printed.
inline int32_t PrintIntoPdfFile(CollatorView& view, const QString& path, int32_t from, int32_t to,
                                int resolution = 600)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    PreparePrinter(printer);
    printer.setResolution(resolution);
    printer.setOutputFileName(path);
    return PrintBookUnitsToPdfFile(view, printer, from, to);
}
