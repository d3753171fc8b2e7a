#include "grid/TitleTip.h"

#include <algorithm>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QScreen>

CTitleTip::CTitleTip(QWidget* grid)
    // Transparent for input on the desktop too: the pointer stays in the
    // grid under the tip, so the grid neither loses it to the tip (a leave
    // that would hide the tip at once) nor misses its moves.
    : QWidget(grid, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowTransparentForInput),
      viewport_(qobject_cast<QAbstractScrollArea*>(grid) ? static_cast<QAbstractScrollArea*>(grid)->viewport() : grid)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

bool CTitleTip::Show(const QString& text, const WinRect& cell, const QFont& font)
{
    if (isVisible() || !QApplication::focusWidget())
        return false;
    const QString padded = QLatin1Char(' ') + text + QLatin1Char(' ');
    const int width = QFontMetrics(font).horizontalAdvance(padded);
    if (cell.left + width <= cell.right)
        return false;
    hover_ = {cell.left - 1, cell.top - 1, cell.left + cell.Width(), cell.top + cell.Height() + 1};
    text_ = padded;
    font_ = font;
    QRect place(viewport_->mapToGlobal(QPoint(cell.left, cell.top)), QSize(width, cell.Height()));
    // A cell at the screen's right edge (a pane docked there) has its tip
    // moved left onto the screen, or the tip would show no more than the cell.
    if (const QScreen* screen = viewport_->screen()) {
        const QRect room = screen->availableGeometry();
        if (place.right() > room.right())
            place.moveLeft(std::max(room.left(), room.right() + 1 - place.width()));
    }
    setGeometry(place);
    show();
    raise();
    update();
    return true;
}

void CTitleTip::Hide()
{
    if (isVisible())
        hide();
}

bool CTitleTip::Covers(QPoint p) const
{
    return p.x() >= hover_.left && p.x() < hover_.right && p.y() >= hover_.top && p.y() < hover_.bottom;
}

void CTitleTip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::ToolTipBase));
    painter.setPen(palette().color(QPalette::ToolTipText));
    painter.setFont(font_);
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text_);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
