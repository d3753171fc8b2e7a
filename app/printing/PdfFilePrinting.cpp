#include "app/printing/PdfFilePrinting.h"

#include <QDir>
#include <QPdfWriter>
#include <QPrinter>

#include "app/printing/BookPrinting.h"
#include "platform/Prompter.h"
#include "platform/SafeWriteDevice.h"

namespace {

void TellNotWritten(const QString& path) { TellUser(QStringLiteral("保存文件出錯！\n") + QDir::toNativeSeparators(path)); }

}  // namespace

bool PrintsToPdfFile(const QPrinter& printer)
{
    return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
}

int32_t PrintBookUnitsToPdfFile(CollatorView& view, const QPrinter& printer, int32_t from, int32_t to)
{
    const QString path = printer.outputFileName();
    SafeWriteDevice file;
    if (!file.Open(path)) {
        TellNotWritten(path);
        return 0;
    }
    int32_t printed = 0;
    {
        // The printer's own engine would open the file itself and truncate
        // it first; a writer on our device takes its page and resolution.
        QPdfWriter pdf(&file);
        PreparePdfWriter(pdf);
        pdf.setResolution(printer.resolution());
        pdf.setPageLayout(printer.pageLayout());
        pdf.setTitle(printer.docName());
        pdf.setCreator(printer.creator());
        printed = PrintBookUnits(view, pdf, from, to);
    }  // the document is finished when its painter ends, inside the print
    if (printed == 0)
        file.Discard();
    else if (!file.Commit())
        TellNotWritten(path);
    return printed;
}
