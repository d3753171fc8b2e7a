#include "app/printing/PdfFilePrinting.h"

#include <QDir>
#include <QPrinter>

#include "app/printing/BookPrinting.h"
#include "app/printing/WholePdfFile.h"
#include "platform/PdfGlyphLog.h"
#include "platform/PdfTextLayer.h"
#include "platform/Prompter.h"
#include "platform/SafeWriteFile.h"

namespace {

void TellNotWritten(const QString& path) { TellUser(QStringLiteral("保存文件出錯！\n") + QDir::toNativeSeparators(path)); }

void TellCancelled(const QString& whereStopped, const QString& path)
{
    TellUser(whereStopped + QStringLiteral("，未寫出文件\n") + QDir::toNativeSeparators(path));
}

}  // namespace

bool PrintsToPdfFile(const QPrinter& printer)
{
    return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
}

int32_t PrintBookUnitsToPdfFile(CollatorView& view, QPrinter& printer, int32_t from, int32_t to)
{
    const QString path = printer.outputFileName();
    SafeWriteFile file;
    if (!file.Open(path)) {
        TellNotWritten(path);
        return 0;
    }
    // The printer's engine, with every choice of the print dialog (grey
    // scale among them), writes the temporary file; it reports no failed
    // write, so what it wrote is checked before it replaces the file.
    printer.setOutputFileName(file.TempPath());
    PdfGlyphLog glyphs;
    const PrintOutcome outcome = PrintBookUnitsUntold(view, printer, from, to, &glyphs);
    printer.setOutputFileName(path);
    // A cancelled print would replace the file with a part of the book: the
    // file stays as it was, and the user is told that it was not written.
    if (outcome.printed == 0 || !outcome.cancelled.isEmpty()) {
        file.Discard();
        if (!outcome.cancelled.isEmpty())
            TellCancelled(outcome.cancelled, path);
        return 0;
    }
    // The characters beyond the basic plane go into the text layer by an
    // update appended to the file itself; then the whole document, every
    // revision of it, is checked, and only a whole one takes the place of
    // the file. An update that cannot be written fails the print.
    if (!AppendTextLayer(file.TempPath(), glyphs) || !IsWholePdfFile(file.TempPath())) {
        file.Discard();
        TellNotWritten(path);
    } else if (!file.Commit()) {
        TellNotWritten(path);
    }
    return outcome.printed;
}
