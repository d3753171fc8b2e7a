#include "app/frame/AppLook.h"

#include <array>

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>

#include "app/AppGlobals.h"

namespace {

struct Look {
    const char* style;
    QColor window;  // invalid: the style's own palette
    QColor text;
};

// 210 the old plain look, 211 to 214 light, 215 to 218 the four tinted ones.
const std::array<Look, 9> kLooks = {{
    {"Windows", {}, {}},
    {"Fusion", {}, {}},
    {"Fusion", {}, {}},
    {"Fusion", {}, {}},
    {"Fusion", {}, {}},
    {"Fusion", QColor(0xD5, 0xE4, 0xF2), Qt::black},
    {"Fusion", QColor(0x35, 0x35, 0x35), QColor(0xF0, 0xF0, 0xF0)},
    {"Fusion", QColor(0xE2, 0xE5, 0xEA), Qt::black},
    {"Fusion", QColor(0xD7, 0xEE, 0xEC), Qt::black},
}};

// How much of the text colour a disabled text keeps, the rest being the
// window's; and how opaque a disabled icon is drawn.
constexpr double kDisabledTextShare = 0.45;
constexpr double kDisabledIconOpacity = 0.35;

QColor Mixed(const QColor& a, const QColor& b, double shareOfA)
{
    const auto mix = [shareOfA](int x, int y) { return int(x * shareOfA + y * (1 - shareOfA) + 0.5); };
    return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()));
}

QPalette PaletteOf(const Look& look, QStyle& style)
{
    QPalette palette = style.standardPalette();
    if (!look.window.isValid())
        return palette;
    palette.setColor(QPalette::Window, look.window);
    palette.setColor(QPalette::Button, look.window);
    palette.setColor(QPalette::WindowText, look.text);
    palette.setColor(QPalette::ButtonText, look.text);
    // Set after the others: the colours above went to every group.
    const QColor faint = Mixed(look.text, look.window, kDisabledTextShare);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(QPalette::Disabled, role, faint);
    return palette;
}


// The colours of one look's bars, menus, dock titles and tabs: each a
// gradient from its first colour to its second.
struct LookColours {
    const char* bar[2];
    const char* barText;
    const char* menu;
    const char* menuText;
    const char* highlight;
    const char* highlightText;
    const char* border;
    const char* dockTitle[2];
    const char* dockTitleText;
    const char* tab;
    const char* tabSelected;
    const char* tabText;
};

// In look order, 210 to 218: the classic grey with its blue captions, Office
// XP's pale bars and lilac selection, Windows XP's blue captions on beige,
// Office 2003's blue bars, Visual Studio 2005's grey-blue, and the four
// Office 2007 tints.
const std::array<LookColours, 9> kColours = {{
    {{"#D4D0C8", "#D4D0C8"}, "#000000", "#D4D0C8", "#000000", "#0A246A", "#FFFFFF", "#808080",
     {"#0A246A", "#A6CAF0"}, "#FFFFFF", "#D4D0C8", "#FFFFFF", "#000000"},
    {{"#F4F3EE", "#E8E6DA"}, "#000000", "#FCFCF9", "#000000", "#B6BDD2", "#000000", "#8A867A",
     {"#DBD8D1", "#DBD8D1"}, "#000000", "#E8E6DA", "#FCFCF9", "#000000"},
    {{"#F5F4EA", "#E3DFCB"}, "#000000", "#FFFFFF", "#000000", "#316AC5", "#FFFFFF", "#ACA899",
     {"#0058EE", "#3A93FF"}, "#FFFFFF", "#F2F1E8", "#FFFFFF", "#000000"},
    {{"#DDECFE", "#81A9E2"}, "#000000", "#F6F6F6", "#000000", "#FFEEC2", "#000000", "#002D96",
     {"#C4DAFA", "#8DB2E3"}, "#000000", "#C4DAFA", "#FFFFFF", "#000000"},
    {{"#FAFAFD", "#C4C3D3"}, "#000000", "#FBFAF7", "#000000", "#C1D2EE", "#000000", "#316AC5",
     {"#E4E2DB", "#C8C6BD"}, "#000000", "#E9E8E3", "#FCFCFE", "#000000"},
    {{"#E3EFFF", "#AFD2FF"}, "#15428B", "#FAFAFA", "#000000", "#FFE7A2", "#000000", "#6593CF",
     {"#E4EFFF", "#A5C2E6"}, "#15428B", "#D1E3FA", "#FFFFFF", "#15428B"},
    {{"#5E5E5E", "#353535"}, "#FFFFFF", "#F0F0F0", "#000000", "#FFD66E", "#000000", "#7C7C7C",
     {"#7C7C7C", "#4B4B4B"}, "#FFFFFF", "#5C5C5C", "#8C8C8C", "#FFFFFF"},
    {{"#F4F6FA", "#C9CED8"}, "#3B3B3B", "#F5F7FA", "#000000", "#FFE7A2", "#000000", "#A0A7B3",
     {"#EEF1F6", "#B9C0CB"}, "#3B3B3B", "#DDE2EA", "#FFFFFF", "#3B3B3B"},
    {{"#E6F5F4", "#A8D7D3"}, "#1E4E4A", "#F7FCFC", "#000000", "#FFE7A2", "#000000", "#6FB2AD",
     {"#D6EFED", "#8CC7C2"}, "#1E4E4A", "#C9E6E3", "#FFFFFF", "#1E4E4A"},
}};

size_t LookIndex(int id) { return id >= 210 && id <= 218 ? size_t(id - 210) : size_t(kDefaultAppLook - 210); }

QColor Colour(const char* name) { return QColor(QLatin1StringView(name)); }

// A gradient over whatever rectangle the brush fills: down, or across.
QBrush Gradient(const char* const (&colours)[2], bool across)
{
    QLinearGradient gradient(0, 0, across ? 1 : 0, across ? 0 : 1);
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    gradient.setColorAt(0, Colour(colours[0]));
    gradient.setColorAt(1, Colour(colours[1]));
    return QBrush(gradient);
}

// The look's style: the base style's drawing of menus, menu bars, toolbars,
// dock titles and tabs in the look's colours, and disabled icons drawn
// faint (the style's own grey ramp keeps them as bright as enabled ones on
// a dark window).
class LookStyle : public QProxyStyle {
public:
    LookStyle(QStyle* base, const LookColours& colours) : QProxyStyle(base), c_(colours) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element == PE_PanelMenu || element == PE_FrameMenu) {
            QStyleOption menu(*option);
            MenuColours(menu.palette);
            QProxyStyle::drawPrimitive(element, &menu, painter, widget);
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        switch (element) {
        case CE_MenuItem:
        case CE_MenuEmptyArea:
        case CE_MenuScroller:
        case CE_MenuTearoff:
            return DrawWith(element, option, painter, widget, [this](QPalette& palette) { MenuColours(palette); });
        case CE_MenuBarEmptyArea:
        case CE_MenuBarItem:
            return DrawWith(element, option, painter, widget, [this](QPalette& palette) {
                palette.setBrush(QPalette::Window, Colour(c_.bar[0]));
                palette.setColor(QPalette::ButtonText, Colour(c_.barText));
                palette.setColor(QPalette::WindowText, Colour(c_.barText));
                palette.setColor(QPalette::Highlight, Colour(c_.highlight));
                palette.setColor(QPalette::HighlightedText, Colour(c_.highlightText));
            });
        case CE_ToolBar:
            // The base style shades the bar from its window colour.
            painter->fillRect(option->rect, Gradient(c_.bar, false));
            return DrawWith(element, option, painter, widget,
                            [this](QPalette& palette) { palette.setColor(QPalette::Window, Colour(c_.bar[1])); });
        case CE_DockWidgetTitle:
            painter->fillRect(option->rect, Gradient(c_.dockTitle, true));
            return DrawWith(element, option, painter, widget, [this](QPalette& palette) {
                palette.setColor(QPalette::WindowText, Colour(c_.dockTitleText));
            });
        case CE_TabBarTabShape:
            if (const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option)) {
                painter->save();
                painter->setPen(Colour(c_.border));
                painter->setBrush(Colour(tab->state & State_Selected ? c_.tabSelected : c_.tab));
                painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
                painter->restore();
                return;
            }
            break;
        case CE_TabBarTabLabel:
            return DrawWith(element, option, painter, widget, [this](QPalette& palette) {
                palette.setColor(QPalette::WindowText, Colour(c_.tabText));
                palette.setColor(QPalette::ButtonText, Colour(c_.tabText));
            });
        default:
            break;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    QPixmap generatedIconPixmap(QIcon::Mode mode, const QPixmap& pixmap, const QStyleOption* option) const override
    {
        const QPixmap base = QProxyStyle::generatedIconPixmap(mode, pixmap, option);
        if (mode != QIcon::Disabled || base.isNull())
            return base;
        QPixmap faint(base.size());
        faint.setDevicePixelRatio(base.devicePixelRatio());
        faint.fill(Qt::transparent);
        QPainter painter(&faint);
        painter.setOpacity(kDisabledIconOpacity);
        painter.drawPixmap(0, 0, base);
        return faint;
    }

private:
    void MenuColours(QPalette& palette) const
    {
        // Menus draw on the base colour made 8% lighter: the look's colour
        // comes out as given.
        palette.setColor(QPalette::Base, Colour(c_.menu).darker(108));
        palette.setColor(QPalette::Window, Colour(c_.menu));
        palette.setColor(QPalette::Text, Colour(c_.menuText));
        palette.setColor(QPalette::WindowText, Colour(c_.menuText));
        palette.setColor(QPalette::ButtonText, Colour(c_.menuText));
        palette.setColor(QPalette::Highlight, Colour(c_.highlight));
        palette.setColor(QPalette::HighlightedText, Colour(c_.highlightText));
        const QColor faint = Mixed(Colour(c_.menuText), Colour(c_.menu), kDisabledTextShare);
        palette.setColor(QPalette::Disabled, QPalette::Text, faint);
        palette.setColor(QPalette::Disabled, QPalette::WindowText, faint);
    }

    // The base style's drawing with the option's palette recoloured, on a
    // copy of the option's own type (QStyleOption's destructor is not
    // virtual: a copy is never owned through a base pointer).
    template <class Recolour>
    void DrawWith(ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget,
                  Recolour recolour) const
    {
        if (DrawAs<QStyleOptionMenuItem>(element, option, painter, widget, recolour) ||
            DrawAs<QStyleOptionDockWidget>(element, option, painter, widget, recolour) ||
            DrawAs<QStyleOptionTab>(element, option, painter, widget, recolour) ||
            DrawAs<QStyleOptionToolBar>(element, option, painter, widget, recolour))
            return;
        DrawAs<QStyleOption>(element, option, painter, widget, recolour);
    }

    // Draws with a recoloured copy when the option is an Option; false when not.
    template <class Option, class Recolour>
    bool DrawAs(ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget,
                Recolour& recolour) const
    {
        const auto* typed = qstyleoption_cast<const Option*>(option);
        if (!typed)
            return false;
        Option copy(*typed);
        recolour(copy.palette);
        QProxyStyle::drawControl(element, &copy, painter, widget);
        return true;
    }

    LookColours c_;
};

}  // namespace

void ApplyAppLook(int id)
{
    const Look& look = kLooks[LookIndex(id)];
    QStyle* style = QStyleFactory::create(QString::fromLatin1(look.style));
    if (!style)
        style = QStyleFactory::create(QStringLiteral("Fusion"));
    if (!style)
        return;
    const QPalette palette = PaletteOf(look, *style);
    QApplication::setStyle(new LookStyle(style, kColours[LookIndex(id)]));  // the application takes it, and it the base
    QApplication::setPalette(palette);
}
