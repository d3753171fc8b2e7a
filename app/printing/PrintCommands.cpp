/*
 * Runs the print, preview and page-setup commands. Each builds a high-resolution printer and runs
 * a modal dialog through the dialog services. Print and preview then hand a 1-based range of shown
 * units to the book printing, or to a PDF file when the printer writes one; page setup instead
 * stores its margins and orientation in the globals that later printers read. The preview ends by
 * calling the print command itself, which opens the print dialog afresh.
 */
#include "app/printing/PrintCommands.h"

#include <QPrintDialog>
#include <QPrinter>

#include "app/AppGlobals.h"
#include "app/dialogs/DialogServices.h"
#include "app/printing/BookPrinting.h"
#include "app/printing/PageSetupDialog.h"
#include "app/printing/PdfFilePrinting.h"
#include "app/printing/PrintPreviewWindow.h"
#include "app/view/CollatorView.h"
#include "render/RenderGlobals.h"
#include "render/pipeline/ShownPages.h"

bool CanPrint() { return g_VolumeShown && !g_CellEditing && GetShownPageCount() > 0; }

void PreparePrinter(QPrinter& printer)
{
    printer.setPageOrientation(StoredPrintOrientation());
    // A PDF file takes it for its title.
    printer.setDocName(g_TextName);
    printer.setFullPage(false);
    printer.setPageMargins(QMarginsF(), QPageLayout::Millimeter);
}

void OnFilePrint(CollatorView& view)
{
    if (!CanPrint())
        return;
    const int count = GetShownPageCount();
    QPrinter printer(QPrinter::HighResolution);
    PreparePrinter(printer);
    QPrintDialog dialog(&printer, &view);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange);
    dialog.setMinMax(1, count);
    dialog.setFromTo(1, count);
    if (!Dialogs().RunModal(dialog))
        return;
    // Without a page range chosen the whole span is printed, e.g. 12 shown units print 1..12
    // whatever the range fields hold.
    const bool range = printer.printRange() == QPrinter::PageRange;
    const int from = range ? printer.fromPage() : 1;
    const int to = range ? printer.toPage() : count;
    // Cancel at the save question prints nothing and leaves the printer unused.
    if (!AskSaveBeforePrinting(from, to))
        return;
    if (PrintsToPdfFile(printer))
        PrintBookUnitsToPdfFile(view, printer, from, to);
    else
        PrintBookUnits(view, printer, from, to);
}

void OnFilePrintPreview(CollatorView& view)
{
    // Always offered: with nothing to print the preview shows an empty sheet.
    const int count = CanPrint() ? GetShownPageCount() : 0;
    // With nothing to print no save is asked, and the drawer below draws nothing on any sheet.
    if (count > 0 && !AskSaveBeforePrinting(1, count))
        return;
    QPrinter printer(QPrinter::HighResolution);
    PreparePrinter(printer);
    // The preview's paper is the printable area in inches under the stored orientation and the
    // zero margins just set.
    const QSizeF paper = printer.pageLayout().paintRect(QPageLayout::Inch).size();
    PrintPreviewWindow window(count, paper, [&view, count](QPainter& painter, int32_t unit) {
        if (count > 0)
            DrawPreviewSheet(view, painter, unit);
    }, &view);
    // 打印 in the preview goes on to the print command.
    if (Dialogs().RunModal(window))
        OnFilePrint(view);
}

void OnFilePrintSetup(QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    // The setup dialog gets the default printer's paper size in millimetres; a page size carries
    // no orientation, so it is not turned.
    const QSizeF paper = printer.pageLayout().pageSize().size(QPageSize::Millimeter);
    PageSetupDialog dialog(g_PrintMargins, g_PrintOrientation, paper, parent);
    if (!Dialogs().RunModal(dialog))
        return;
    g_PrintMargins = dialog.Margins();
    g_PrintOrientation = dialog.Orientation();
}
