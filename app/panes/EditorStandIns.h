#pragma once
// Characters of a source line that the text pane's editor cannot hold as
// themselves: a line separator would be taken for the parting of two source
// lines (EditorLines.h), and a paragraph separator, CR, LF or one of Qt's
// frame marks would end a document block. Each such unit is held as a
// visible stand-in character whose character format records the unit it
// stands for. A format is no character of the text, so no character of a
// text, the stand-in symbols themselves included, is ever read back as
// something else; a text without such units carries no formats at all.
#include <vector>

#include <QString>
#include <QStringView>

class QTextBlock;
class QTextCharFormat;
class QTextDocument;

struct StandIn {
    qsizetype at = 0;    // where it stands in the editor's text
    char16_t unit = 0;   // the unit of the source text it stands for
};

// Appends line to text, stand-ins in place of the units that need them;
// where they went goes to standIns.
void AppendWithStandIns(QString& text, QStringView line, std::vector<StandIn>& standIns);

// Gives the stand-ins, put into document at base + their place, the format
// that marks them.
void MarkStandIns(QTextDocument& document, qsizetype base, const std::vector<StandIn>& standIns);

// Whether any stand-in was ever marked in document: reading a text that
// never had one need not look at formats.
bool MayHoldStandIns(const QTextDocument& document);

// The stand-ins of block, their places counted from the block's start.
std::vector<StandIn> StandInsOf(const QTextBlock& block);

// Whether a format is a stand-in's: text typed after a stand-in must not
// take it over.
bool IsStandInFormat(const QTextCharFormat& format);
