/*
 * Sets up the edit pane's fixed, borderless toolbar and a menu button that shows one image from a
 * shared image list, and draws that list's sort images.
 */
#include "app/panes/EditViewToolBar.h"

#include <QPainter>

#include "grid/GridImageList.h"

TEditToolBar::TEditToolBar(QWidget* parent) : QToolBar(parent)
{
    // The object name carries the resource id, giving TEditToolBar106.
    setObjectName(QStringLiteral("TEditToolBar%1").arg(kResourceId));
    setMovable(false);
    setFloatable(false);
    setIconSize({16, 16});
    setStyleSheet(QStringLiteral("QToolBar { border: 0px; }"));
}

TEditViewMenuButton::TEditViewMenuButton(const CGridImageList& images, QWidget* parent)
    : QToolButton(parent), images_(images)
{
    setPopupMode(QToolButton::MenuButtonPopup);
}

void TEditViewMenuButton::SetImage(int index)
{
    // An index the list rejects leaves the current image and icon unchanged.
    if (!images_.IsValidIndex(index))
        return;
    image_ = index;
    setIcon(QIcon(images_.Image(index)));
}

void LoadEditPaneImages(CGridImageList& images)
{
    // The letter of each order's menu item beside three list lines.
    static const char* const kMarks[] = {"A", "T", "E", "Y"};
    for (const char* mark : kMarks) {
        QPixmap image(16, 16);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setPen(QColor(0, 0, 128));
        // Three short lines at y 3, 8 and 13 on the right half; the letter fills the left 8
        // pixels.
        for (int y = 3; y <= 13; y += 5)
            painter.drawLine(8, y, 14, y);
        QFont font = painter.font();
        font.setPixelSize(9);
        font.setBold(true);
        painter.setFont(font);
        painter.drawText(QRect(0, 0, 8, 16), Qt::AlignCenter, QString::fromLatin1(mark));
        painter.end();
        images.Add(image);
    }
}
