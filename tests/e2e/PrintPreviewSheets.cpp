// The print preview of a text of thousands of sheets: it offers every sheet
// at once, draws only those in view, goes to the last sheet and zooms with
// its buttons and keys, shows each sheet as the printer prints it (the
// frame's ink where the print cycle puts it), and 打印 goes on to the print
// dialog. The shown page and zoom of the main window stay as they were.
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QPainter>
#include <QPrintDialog>
#include <QScrollBar>
#include <QSpinBox>
#include <QToolBar>

#include "app/FakeDialogs.h"
#include "app/commands/CommandIds.h"
#include "app/printing/PrintPreviewWindow.h"
#include "app/view/CollatorView.h"
#include "render/PageRenderer.h"
#include "render/printing/PrintCycle.h"
#include "render/pipeline/ShownPages.h"
#include "support/Editions.h"
#include "support/MainWindowFixture.h"
#include "typeset/book/FourInOne.h"
#include "support/ShownPreview.h"

using namespace Qt::StringLiterals;

namespace {

class PrintPreviewSheets : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        // About 3,000 pages of short lines.
        QString text = u"\uFEFF"_s;
        for (int i = 0; i < 30000; ++i)
            text += u"甲乙丙丁戊己庚\n"_s;
        chooser.ExpectOpen(WriteText(u"long.txt"_s, text));
        ASSERT_TRUE(window->Dispatch(Cmd::OpenText));
        ASSERT_GT(GetShownPageCount(), 1000);
    }
    static void Press(PrintPreviewWindow& preview, const QString& text)
    {
        for (QAction* action : preview.findChild<QToolBar*>()->actions())
            if (action->text() == text)
                return action->trigger();
        ADD_FAILURE() << "no button " << text.toStdString();
    }
};

TEST_F(PrintPreviewSheets, OffersEverySheetAndDrawsOnlyThoseInView)
{
    const int32_t count = GetShownPageCount();
    const int32_t shown = g_CurrentPage;
    const double zoom = window->View().Renderer().ZoomFactor;
    FakeDialogs dialogs;
    dialogs.OnRun([count](QDialog& dialog) {
        PrintPreviewWindow* preview = ShownPreview(dialog);
        if (!preview)
            return false;
        PreviewSheets& sheets = preview->Sheets();
        auto* page = preview->findChild<QSpinBox*>(u"page"_s);
        EXPECT_EQ(sheets.Count(), count);
        EXPECT_EQ(page->maximum(), count);
        EXPECT_EQ(sheets.CurrentSheet(), 1);
        EXPECT_TRUE(sheets.Fitting());
        EXPECT_LE(sheets.SheetsDrawn(), 2);
        EXPECT_GT(InkIn(*preview, QRect(QPoint(), sheets.SheetPlace(1).size())), 100);

        // End, then 上一頁 and 下一頁: the page box follows.
        QTest::keyClick(preview, Qt::Key_End);
        QTest::qWait(20);
        EXPECT_EQ(sheets.CurrentSheet(), count);
        Press(*preview, u"上一頁(&V)"_s);
        Press(*preview, u"下一頁(&N)"_s);
        Press(*preview, u"下一頁(&N)"_s);
        QTest::qWait(20);
        EXPECT_EQ(sheets.CurrentSheet(), count);
        EXPECT_EQ(page->value(), count);
        EXPECT_GT(InkIn(*preview, QRect(QPoint(), sheets.SheetPlace(count).size())), 100);
        page->setValue(count / 2);
        EXPECT_EQ(sheets.CurrentSheet(), count / 2);

        // 放大 twice and 縮小 once: a quarter larger; then 整頁 fits again.
        const double fitted = sheets.Zoom();
        Press(*preview, u"放大(&I)"_s);
        Press(*preview, u"放大(&I)"_s);
        Press(*preview, u"縮小(&O)"_s);
        EXPECT_NEAR(sheets.Zoom(), fitted * 1.25, 1e-9);
        EXPECT_FALSE(sheets.Fitting());
        EXPECT_EQ(sheets.CurrentSheet(), count / 2);
        Press(*preview, u"整頁(&F)"_s);
        EXPECT_NEAR(sheets.Zoom(), fitted, 1e-9);
        QTest::qWait(20);
        EXPECT_LE(sheets.SheetsDrawn(), 12);
        EXPECT_LE(sheets.SheetsHeld(), 12);
        return false;
    });
    window->Dispatch(Cmd::PrintPreview);
    EXPECT_EQ(dialogs.RunCount(), 1);
    EXPECT_EQ(g_CurrentPage, shown);
    EXPECT_DOUBLE_EQ(window->View().Renderer().ZoomFactor, zoom);
}

// The sheet is the print cycle's page at the preview's scale: the frame's
// left edge, which the drawing leaves in the renderer in sheet pixels, is
// inked along its height.
TEST_F(PrintPreviewSheets, SheetShowsTheFrameWhereThePrintPutsIt)
{
    CollatorView& view = window->View();
    FakeDialogs dialogs;
    dialogs.OnRun([&view](QDialog& dialog) {
        auto& preview = static_cast<PrintPreviewWindow&>(dialog);
        preview.resize(900, 700);
        preview.show();
        QTest::qWait(20);
        preview.Sheets().GoToSheet(7);
        preview.Sheets().viewport()->repaint();
        const WinRect frame = view.Renderer().FrameRect;  // the last drawn sheet's, × 100
        const int x = frame.left / 100, top = frame.top / 100, bottom = frame.bottom / 100;
        EXPECT_GT(bottom - top, 100);
        EXPECT_GT(InkIn(preview, QRect(x - 1, top + 3, 3, bottom - top - 6)), (bottom - top) / 2);
        // Beside the edge, outside the frame, the paper is white.
        EXPECT_EQ(InkIn(preview, QRect(x - 12, top + 3, 3, bottom - top - 6)), 0);
        return false;
    });
    window->Dispatch(Cmd::PrintPreview);
}

// 打印 closes the preview and opens the print dialog; cancelling that prints
// nothing.
TEST_F(PrintPreviewSheets, PrintButtonGoesToThePrintDialog)
{
    FakeDialogs dialogs;
    bool printDialog = false;
    dialogs
        .OnRun([](QDialog& dialog) {
            Press(static_cast<PrintPreviewWindow&>(dialog), u"打印(&P)..."_s);
            return dialog.result() == QDialog::Accepted;
        })
        .OnRun([&printDialog](QDialog& dialog) {
            printDialog = qobject_cast<QPrintDialog*>(&dialog) != nullptr;
            return false;
        });
    window->Dispatch(Cmd::PrintPreview);
    EXPECT_EQ(dialogs.RunCount(), 2);
    EXPECT_TRUE(printDialog);
}

}  // namespace

// The preview borrows the main view's renderer to draw its sheets: while it
// is open the main view, painted beside it, shows its pages as before.
TEST_F(PrintPreviewSheets, MainViewPaintsAsBeforeWhileThePreviewIsOpen)
{
    CollatorView& view = window->View();
    QTest::qWait(50);  // the scroll bars the opened text wants
    const QImage before = view.viewport()->grab().toImage();
    FakeDialogs dialogs;
    dialogs.OnRun([&](QDialog& dialog) {
        PrintPreviewWindow* preview = ShownPreview(dialog);
        if (!preview)
            return false;
        EXPECT_GE(preview->Sheets().SheetsDrawn(), 1);
        EXPECT_TRUE(view.viewport()->grab().toImage() == before);
        QTest::keyClick(preview, Qt::Key_End);
        QTest::qWait(20);
        EXPECT_TRUE(view.viewport()->grab().toImage() == before);
        return false;
    });
    window->Dispatch(Cmd::PrintPreview);
    EXPECT_TRUE(view.viewport()->grab().toImage() == before);
}

// While a sheet is drawn the renderer is at the printer's scale; anything
// that lets the main view paint then (a volume read in for the sheet tells
// of its damage in a message box) must not show pages at that scale. The
// view waits, and paints its pages as before once the renderer is back.
TEST_F(PrintPreviewSheets, MainViewShowsNothingAtThePrintersScale)
{
    CollatorView& view = window->View();
    QTest::qWait(50);
    const QImage before = view.viewport()->grab().toImage();
    const QRgb background = view.viewport()->palette().color(QPalette::Base).rgb();
    QImage sheet(850, 1100, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    QImage under;
    ASSERT_TRUE(DrawShownUnitOnSheet(view.Renderer(), painter, 1, WinRect{}, [&](int32_t) {
        under = view.viewport()->grab().toImage();
        return true;
    }));
    painter.end();
    ASSERT_FALSE(under.isNull());
    EXPECT_TRUE(under.convertToFormat(QImage::Format_RGB32) == [&] {
        QImage blank(under.size(), QImage::Format_RGB32);
        blank.setDevicePixelRatio(under.devicePixelRatio());
        blank.fill(background);
        return blank;
    }());
    QTest::qWait(250);
    EXPECT_TRUE(view.viewport()->grab().toImage() == before);
}

namespace {

// A typeset book of three volumes shown as 4-in-1 sheets, whose sheets
// beyond the first volume's draw another volume's pages.
class BookPreview : public MainWindowFixture, public ::testing::WithParamInterface<EditionKind> {
protected:
    void SetUp() override
    {
        InstallEdition(&EditionFor(GetParam()));
        MainWindowFixture::SetUp();
        QDir(dir.path()).mkdir(u"書"_s);
        const QString folder = dir.filePath(u"書"_s);
        for (int v = 1; v <= 3; ++v) {
            QFile file(folder + u"/卷%1.txt"_s.arg(v));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("\xEF\xBB\xBF");
            file.write((u"【JM論語卷第%1】\n【BT1-學而第%1】\n"_s.arg(v) +
                        u"子曰：「學而時習之，不亦說乎？有朋自遠方來，不亦樂乎？」\n"_s.repeated(40))
                           .toUtf8());
        }
        chooser.ExpectFolder(folder);
        prompter.ExpectTell(u"生成排版文件结束！"_s);
        window->Dispatch(Cmd::MakeTypeset);
        ASSERT_TRUE(prompter.Done());
        if (g_4in1Data.pageOrders.empty()) {
            Parse4in1Splits(g_4in1Data, u""_s);
            Build4in1PageOrder(g_4in1Data);
        }
        ASSERT_TRUE(window->View().ToggleFourInOne());
        ASSERT_EQ(g_CurrentVolume, 0);
    }
    // The first sheet of another volume than the shown one (1-based).
    static int32_t OtherVolumeSheet()
    {
        for (int32_t s = 0; s < GetShownPageCount(); ++s) {
            int32_t volume = 0, page = 0;
            if (Decode4in1Entry(ShownPageToTextPages(s).first, volume, page) && volume >= 0 &&
                volume != k4in1CoverCode && volume != k4in1BlankCode && volume != g_CurrentVolume)
                return s + 1;
        }
        return 0;
    }
};

}  // namespace

// Paging the preview onto sheets of other volumes reads them in and gives the
// shown volume back each time. The main view, zoomed in and scrolled part way
// into a sheet, neither moves nor paints otherwise meanwhile.
TEST_P(BookPreview, MainViewStaysWhereItWasWhileSheetsOfOtherVolumesAreDrawn)
{
    CollatorView& view = window->View();
    const int32_t other = OtherVolumeSheet();
    ASSERT_GT(other, 1) << "no sheet of another volume";
    window->ZoomCombo().setCurrentIndex(5);
    emit window->ZoomCombo().activated(5);
    QScrollBar& across = *view.horizontalScrollBar();
    QScrollBar& down = *view.verticalScrollBar();
    ASSERT_GT(across.maximum(), 0);
    across.setValue(across.maximum() / 3);
    down.setValue(view.Renderer().PagePitch() / 100 / 3);
    QTest::qWait(50);
    const int acrossBefore = across.value(), downBefore = down.value();
    const QImage before = view.viewport()->grab().toImage();
    const int32_t shown = g_CurrentPage;
    FakeDialogs dialogs;
    dialogs.OnRun([&](QDialog& dialog) {
        PrintPreviewWindow* preview = ShownPreview(dialog);
        if (!preview)
            return false;
        for (const int32_t sheet : {other, 1, GetShownPageCount(), other}) {
            preview->Sheets().GoToSheet(sheet);
            preview->Sheets().viewport()->repaint();
            QTest::qWait(20);
            EXPECT_EQ(g_CurrentVolume, 0);
            EXPECT_EQ(across.value(), acrossBefore) << "after sheet " << sheet;
            EXPECT_EQ(down.value(), downBefore) << "after sheet " << sheet;
            EXPECT_TRUE(view.viewport()->grab().toImage() == before) << "after sheet " << sheet;
        }
        return false;
    });
    window->Dispatch(Cmd::PrintPreview);
    EXPECT_EQ(g_CurrentPage, shown);
    EXPECT_EQ(across.value(), acrossBefore);
    EXPECT_EQ(down.value(), downBefore);
    EXPECT_TRUE(view.viewport()->grab().toImage() == before);
}

// The horizontal program lays these volumes out with no 4-in-1 sheet of
// another volume among the first group's.
INSTANTIATE_TEST_SUITE_P(ColumnPrograms, BookPreview, ::testing::Values(EditionKind::Woodblock, EditionKind::Vertical),
                         EditionName);
