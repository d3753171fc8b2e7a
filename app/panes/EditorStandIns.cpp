#include "app/panes/EditorStandIns.h"

#include <algorithm>
#include <array>

#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// The format property that holds the unit a stand-in stands for.
constexpr int kStandInUnit = QTextFormat::UserProperty + 0x2028;

struct StandInSymbol {
    char16_t unit;
    char16_t symbol;  // what the editor shows in its place
};

constexpr std::array kSymbols = {
    StandInSymbol{u'\n', u'\u240A'},    // ␊
    StandInSymbol{u'\r', u'\u240D'},    // ␍
    StandInSymbol{u'\u2028', u'\u2424'},  // ␤
    StandInSymbol{u'\u2029', u'\u00B6'},  // ¶
    StandInSymbol{u'\uFDD0', u'\uFFFD'},  // Qt's frame marks
    StandInSymbol{u'\uFDD1', u'\uFFFD'},
};

// Asked of every unit of a text: no table lookup for the others.
constexpr bool NeedsStandIn(char16_t unit)
{
    return unit <= u'\r' ? unit == u'\r' || unit == u'\n'
                          : unit == u'\u2028' || unit == u'\u2029' || unit == u'\uFDD0' || unit == u'\uFDD1';
}

const StandInSymbol* SymbolFor(char16_t unit)
{
    if (!NeedsStandIn(unit))
        return nullptr;
    const auto found = std::find_if(kSymbols.begin(), kSymbols.end(), [unit](const StandInSymbol& s) { return s.unit == unit; });
    return found == kSymbols.end() ? nullptr : &*found;
}

}  // namespace

void AppendWithStandIns(QString& text, QStringView line, std::vector<StandIn>& standIns)
{
    const auto needs = [](QChar c) { return NeedsStandIn(c.unicode()); };
    qsizetype from = 0;
    for (auto at = std::find_if(line.begin(), line.end(), needs); at != line.end();
         at = std::find_if(at + 1, line.end(), needs)) {
        const qsizetype i = at - line.begin();
        text += line.sliced(from, i - from);
        standIns.push_back({text.size(), at->unicode()});
        text += QChar(SymbolFor(at->unicode())->symbol);
        from = i + 1;
    }
    text += line.sliced(from);
}

void MarkStandIns(QTextDocument& document, qsizetype base, const std::vector<StandIn>& standIns)
{
    QTextCursor cursor(&document);
    for (const StandIn& s : standIns) {
        QTextCharFormat format;
        format.setProperty(kStandInUnit, int(s.unit));
        cursor.setPosition(int(base + s.at));
        cursor.setPosition(int(base + s.at + 1), QTextCursor::KeepAnchor);
        cursor.setCharFormat(format);
    }
}

bool MayHoldStandIns(const QTextDocument& document)
{
    // A document keeps every format it was given.
    const QList<QTextFormat> formats = document.allFormats();
    return std::any_of(formats.begin(), formats.end(), [](const QTextFormat& f) { return f.hasProperty(kStandInUnit); });
}

std::vector<StandIn> StandInsOf(const QTextBlock& block)
{
    std::vector<StandIn> standIns;
    const QString text = block.text();
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
        const QTextFragment f = fragment.fragment();
        const QTextCharFormat format = f.charFormat();
        if (!IsStandInFormat(format))
            continue;
        // Only the symbol itself stands in: a character typed with the
        // format taken over from a stand-in before it is its own.
        const auto unit = char16_t(format.intProperty(kStandInUnit));
        const StandInSymbol* symbol = SymbolFor(unit);
        const qsizetype start = f.position() - block.position();
        for (qsizetype i = start; symbol && i < start + f.length(); ++i)
            if (text[i] == QChar(symbol->symbol))
                standIns.push_back({i, unit});
    }
    return standIns;
}

bool IsStandInFormat(const QTextCharFormat& format) { return format.hasProperty(kStandInUnit); }
