#include "app/printing/PdfFilePrinting.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPrinter>

#include "app/printing/BookPrinting.h"
#include "app/printing/WholePdfFile.h"
#include "platform/PdfDocument.h"
#include "platform/Prompter.h"
#include "platform/SafeWriteFile.h"
#include "render/printing/PrintSurface.h"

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

PdfSetup PdfSetupOf(const QPrinter& printer)
{
    // The drawn area is the printer's own: the paper less its margins, or
    // the whole paper when it prints the full page.
    const QPageLayout layout = printer.pageLayout();
    const int resolution = printer.resolution();
    const bool fullPage = printer.fullPage();
    PdfSetup setup;
    setup.paper = layout.fullRect(QPageLayout::Point).size();
    setup.origin = fullPage ? QPointF() : layout.paintRect(QPageLayout::Point).topLeft();
    setup.device = (fullPage ? layout.fullRectPixels(resolution) : layout.paintRectPixels(resolution)).size();
    setup.resolution = resolution;
    setup.grey = printer.colorMode() == QPrinter::GrayScale;
    setup.title = printer.docName();
    setup.creator = printer.creator().isEmpty() ? QCoreApplication::applicationName() : printer.creator();
    return setup;
}

int32_t PrintBookUnitsToPdfFile(CollatorView& view, QPrinter& printer, int32_t from, int32_t to)
{
    const QString path = printer.outputFileName();
    SafeWriteFile file;
    if (!file.Open(path)) {
        TellNotWritten(path);
        return 0;
    }
    // Our own writer writes the temporary file with every choice of the
    // print dialog; what it wrote is checked whole before it replaces the
    // file.
    QFile out(file.TempPath());
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        file.Discard();
        TellNotWritten(path);
        return 0;
    }
    PdfDocument document(out, PdfSetupOf(printer));
    PrintOutcome outcome;
    {
        PdfPrintSurface surface(document);
        outcome = PrintBookUnitsUntold(view, surface, from, to);
    }
    // A cancelled print would replace the file with a part of the book: the
    // file stays as it was, and the user is told that it was not written.
    if (outcome.printed == 0 || !outcome.cancelled.isEmpty()) {
        out.close();
        file.Discard();
        if (!outcome.cancelled.isEmpty())
            TellCancelled(outcome.cancelled, path);
        return 0;
    }
    const bool written = document.Finish();
    out.close();
    if (!written || !IsWholePdfFile(file.TempPath())) {
        file.Discard();
        TellNotWritten(path);
    } else if (!file.Commit()) {
        TellNotWritten(path);
    }
    return outcome.printed;
}
