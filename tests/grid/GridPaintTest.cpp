#include "GridFixture.h"

#include "grid/GridImageList.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

namespace {

class GridPaint : public GridFixture {
protected:
    QImage Grab() { return vp()->grab().toImage(); }
    QRgb At(const QImage& image, int x, int y) { return image.pixel(x, y); }
    QRgb Palette(QPalette::ColorRole role) { return grid.palette().color(role).rgb(); }

    // Pixels clearly darker than the fixed background inside a rectangle.
    int InkIn(const QImage& image, const QRect& box)
    {
        int ink = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                ink += qGray(image.pixel(x, y)) < 96;
        return ink;
    }
};

TEST_F(GridPaint, LinesSitOnTheLastPixelOfEachCellAndTheFocusIsOutlined)
{
    Build(5, 4, 1, 1);
    grid.SetFocusCell({2, 2});
    const QImage image = Grab();
    const QRgb black = QColor(Qt::black).rgb();
    const QRgb background = Palette(QPalette::Base);
    // Column 1 spans x 50..99: its line is at 99; row 1 spans y 20..39.
    EXPECT_EQ(At(image, 99, 30), black);
    EXPECT_EQ(At(image, 98, 30), background);
    EXPECT_EQ(At(image, 100, 30), background);
    EXPECT_EQ(At(image, 75, 39), black);
    EXPECT_EQ(At(image, 75, 38), background);
    // The focus cell (2, 2) is x 100..149, y 40..59: outlined inside its lines.
    EXPECT_EQ(At(image, 100, 50), black);
    EXPECT_EQ(At(image, 148, 50), black);
    EXPECT_EQ(At(image, 120, 40), black);
    EXPECT_EQ(At(image, 120, 58), black);
    EXPECT_EQ(At(image, 101, 50), background);
    EXPECT_EQ(At(image, 120, 57), background);
}

TEST_F(GridPaint, TheHeadersOfTheFocusRowAndColumnStandOutRaisedAndBold)
{
    Build(5, 3, 1, 1, 200, 100);
    grid.SetGridFont(DcFont{-14, 0, kFontWeightNormal, false, QStringLiteral("DejaVu Sans")});
    for (int r = 0; r < 5; ++r)
        grid.SetRowHeight(r, 20);
    for (int r = 1; r < 5; ++r)
        grid.SetItemText(r, 0, QStringLiteral("WWW"));
    grid.SetFocusCell({3, 1});
    const QImage image = Grab();
    // Row 3's header is x 0..49, y 60..79, raised: the inner shadow at x 48.
    EXPECT_EQ(At(image, 48, 70), Palette(QPalette::Dark));
    EXPECT_EQ(At(image, 48, 50), Palette(QPalette::Button)) << "row 2's header is flat";
    EXPECT_GT(InkIn(image, QRect(2, 62, 45, 16)), InkIn(image, QRect(2, 42, 45, 16))) << "bold";
}

TEST_F(GridPaint, AFixedRowsOnlyGridPrintsNothingAndRowsPrintToAPdf)
{
    QTemporaryDir dir;
    Build(2, 3, 2, 0);
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("none.pdf")));
    EXPECT_FALSE(grid.Print(printer));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("none.pdf"))));

    grid.SetRowCount(300);
    Fill();
    printer.setOutputFileName(dir.filePath(QStringLiteral("rows.pdf")));
    EXPECT_TRUE(grid.Print(printer));
    QFile pdf(dir.filePath(QStringLiteral("rows.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(4) == "%PDF");
}

// A cell's image stands at the top-left of its text rectangle and pushes the
// text right by its width, one pixel and the margin, in header and body
// cells alike; the cell's needed size counts the image.
TEST_F(GridPaint, ACellImageComesBeforeItsTextAndMovesIt)
{
    Build(3, 3, 1, 1);
    grid.SetGridFont(DcFont{.height = -14});
    CGridImageList images({12, 16});
    QPixmap yellow(12, 16);
    yellow.fill(Qt::yellow);
    images.Add(yellow);
    grid.SetImageList(&images);
    EXPECT_EQ(grid.GetImageList(), &images);

    // The leftmost dark (text) pixel inside a cell, away from its edges.
    auto firstInk = [this](int row, int col) {
        WinRect r;
        EXPECT_TRUE(grid.GetCellRect(row, col, &r));
        const QImage image = Grab();
        for (int x = r.left + 2; x < r.right - 1; ++x)
            for (int y = r.top + 2; y < r.bottom - 1; ++y)
                if (qGray(image.pixel(x, y)) < 128)
                    return x - r.left;
        return -1;
    };
    const struct {
        int row, col;
    } cells[] = {{0, 1}, {2, 2}};
    for (const auto& c : cells) {
        SCOPED_TRACE(c.row);
        grid.SetItemText(c.row, c.col, QStringLiteral("W"));
        const int plain = firstInk(c.row, c.col);
        ASSERT_GE(plain, 0);
        TGridItem item = InitGridItem();
        item.row = c.row;
        item.col = c.col;
        item.mask = kItemImage;
        item.image = 0;
        ASSERT_TRUE(grid.SetItem(item));
        EXPECT_EQ(firstInk(c.row, c.col) - plain, 12 + 1 + grid.GetMargin());
        WinRect r;
        grid.GetCellRect(c.row, c.col, &r);
        const int inset = c.row < 1 ? 1 : 0;  // a header cell's frame
        EXPECT_EQ(Grab().pixel(r.left + inset + grid.GetMargin() + 2, r.top + inset + 2), QColor(Qt::yellow).rgb());
    }

    // The image widens the column and, with a small font, sets the row's
    // height. Column 1 is measured with one cell, image-less at first.
    TGridItem header = InitGridItem();
    header.col = 1;
    header.mask = kItemImage | kItemText;
    grid.SetItem(header);
    grid.SetItemText(2, 1, QStringLiteral("W"));
    grid.AutoSizeColumn(1);
    const int withText = grid.GetColumnWidth(1);
    TGridItem item = InitGridItem();
    item.row = 2;
    item.col = 1;
    item.mask = kItemImage;
    item.image = 0;
    grid.SetItem(item);
    grid.AutoSizeColumn(1);
    EXPECT_EQ(grid.GetColumnWidth(1) - withText, 12);
    // An index the list does not hold shows nothing and takes no room.
    item.image = 5;
    grid.SetItem(item);
    grid.AutoSizeColumn(1);
    EXPECT_EQ(grid.GetColumnWidth(1), withText);
    // With a small font the 16-pixel image is what sets the row's height.
    item.image = 0;
    grid.SetItem(item);
    grid.SetGridFont(DcFont{.height = -6});
    grid.AutoSizeRow(2);
    EXPECT_EQ(grid.GetRowHeight(2), 16);
}

}  // namespace
