// Each sample, with a line of characters beyond the basic plane added,
// opened in each program, typeset in each punctuation mode that draws
// marks and printed into a PDF file: the pages draw every mark of the
// source that the mode draws, and pdftotext gives every character of its
// pages (those beyond the basic plane too) and every one of those marks,
// printed as the print dialog's PDF output prints. A reader finds and
// copies what the paper shows.
#include <gtest/gtest.h>

#include <map>

#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

#include "app/printing/BookPrinting.h"
#include "app/printing/PdfFilePrinting.h"
#include "app/text/TextCommands.h"
#include "app/view/CollatorView.h"
#include "foundation/FoundationGlobals.h"
#include "foundation/params/PunctuationMarks.h"
#include "platform/RecordingDc.h"
#include "render/PageRenderer.h"
#include "render/pipeline/PagePipeline.h"
#include "render/pipeline/ShownPages.h"
#include "support/EditionWindowFixture.h"
#include "typeset/TypesetGlobals.h"
#include "typeset/pages/PageRecord.h"

using namespace Qt::StringLiterals;

namespace {

using Counts = std::map<char32_t, int>;

// Beyond the basic plane: supplementary ideographs of classical texts.
const QString kBeyondTheBasicPlane = u"自稱𤣥黃子，有𤓰與𧦬。\n"_s;

bool IsHan(char32_t c) { return (c >= 0x3400 && c <= 0x9FFF) || c >= 0x10000; }

// A mark as its horizontal form, whichever form a column draws it in; 0
// for what is no mark.
char32_t MarkOf(char32_t c)
{
    static const std::map<char32_t, char32_t> horizontal = [] {
        std::map<char32_t, char32_t> forms;
        for (char16_t m = 0x2000; m < 0xFFFF; ++m) {
            if (!IsPunctMark(m) || QChar(m).isSpace())
                continue;
            forms[m] = m;
            forms.emplace(VerticalPunctForm(m), m);
            forms.emplace(VerticalDrawingForm(VerticalPunctForm(m)), m);
            forms.emplace(VerticalDrawingForm(m), m);
        }
        return forms;
    }();
    const auto it = horizontal.find(c);
    return it == horizontal.end() ? 0 : it->second;
}

// The Han characters of the typeset pages, counted: what the pages draw.
Counts PageCharacters()
{
    Counts counts;
    for (const TPageRec& page : g_PageTable.pages)
        for (const auto& line : page.lines)
            for (const char32_t c : QString(line.text).remove(QRegularExpression(u"<[^>]*>"_s)).toUcs4())
                if (IsHan(c))
                    ++counts[c];
    return counts;
}

// The marks of the source that the program draws in the mode, counted as
// its columns carry them. Tags are no text. The reading-mark modes draw the
// source's marks as stops and pauses, each after its character, a column's
// last one too. By rule some draw nothing: VellumorVert sets no side notes
// (their text is discarded), and the vertical columns show a book title by
// the line beside it, not by its marks.
Counts SourceMarks(const QString& source, TBiaoDianType mode, EditionKind edition)
{
    const bool vertical = edition != EditionKind::Horizontal;
    QString text = source;
    if (edition == EditionKind::Vertical)
        text.remove(QRegularExpression(u"【CP[^】]*】.*?【-CP】"_s));
    text.remove(QRegularExpression(u"【[^】]*】"_s));
    QString drawn = text;
    if (mode == TBiaoDianType::JUDOU)
        ToJuDou(drawn, text);
    else if (mode == TBiaoDianType::JUDIAN)
        ToJuDian(drawn, text);
    if (vertical)
        ToVerticalPunct(drawn);
    Counts counts;
    for (const char32_t c : drawn.toUcs4())
        if (const char32_t mark = MarkOf(c); mark && !(vertical && c <= 0xFFFF && IsBookTitleMark(char16_t(c))))
            ++counts[mark];
    return counts;
}

// The marks the mode draws on every shown unit, counted.
Counts DrawnMarks(PageRenderer& renderer)
{
    Counts counts;
    for (int32_t unit = 0; unit < GetShownPageCount(); ++unit) {
        RecordingDc dc;
        dc.UseInstalledFaces();
        dc.SetDevice(20000, 20000, 96);
        RenderPage(renderer, dc, unit, QPoint());
        for (const DcCall& call : dc.CallsOf(DcCall::TextOut))
            for (const char32_t c : call.text.toUcs4())
                if (const char32_t mark = MarkOf(c))
                    ++counts[mark];
    }
    return counts;
}

// What pdftotext reads of the file, counted, marks as their horizontal forms.
Counts PdfCounts(const QString& pdf)
{
    QProcess process;
    process.start(u"pdftotext"_s, {pdf, u"-"_s});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    Counts counts;
    for (const char32_t c : QString::fromUtf8(process.readAllStandardOutput()).toUcs4()) {
        const char32_t mark = MarkOf(c);
        ++counts[mark ? mark : c];
    }
    return counts;
}

std::string Name(char32_t c) { return QString::fromUcs4(&c, 1).toStdString(); }

std::string Listed(const Counts& counts)
{
    std::string list;
    for (const auto& [c, n] : counts)
        list += Name(c) + std::to_string(n) + " ";
    return list;
}

class PrintedTextEveryMode : public EditionWindowFixture {};

}  // namespace

TEST_P(PrintedTextEveryMode, EveryCharacterAndMarkDrawn)
{
    const TBiaoDianType modes[] = {TBiaoDianType::JUDOU, TBiaoDianType::JUDIAN, TBiaoDianType::PUTONG,
                                   TBiaoDianType::ZHINENG};
    for (const char* name : {"sample.txt", "vertical.txt", "horizontal.txt"}) {
        QFile sample(QStringLiteral(VELLUMOR_SAMPLES "/") + QString::fromLatin1(name));
        ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
        const QString source = QString::fromUtf8(sample.readAll()) + u"\n"_s + kBeyondTheBasicPlane;
        for (const TBiaoDianType mode : modes) {
            SCOPED_TRACE(std::string(name) + " mode " + std::to_string(int(mode)));
            FreshWindow();
            ASSERT_TRUE(window->OpenText(WriteText(QString::fromLatin1(name), source)));
            for (TStyle& style : g_CurrentParaSet->styles)
                style.BIAO_DIAN.BIAODIAN_TYPE = mode;
            ASSERT_TRUE(RetypesetText(window->View().Data));
            const int32_t sheets = GetShownPageCount();
            const QString pdfPath = dir.filePath(u"printed.pdf"_s);
            {
                // As the print dialog's PDF output prints.
                QPrinter printer(QPrinter::HighResolution);
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(pdfPath);
                ASSERT_EQ(PrintBookUnitsToPdfFile(window->View(), printer, 1, sheets), sheets);
            }
            const Counts characters = PageCharacters();
            ASSERT_EQ(characters.count(U'𤣥'), 1u);
            const Counts marks = DrawnMarks(window->View().Renderer());
            ASSERT_FALSE(marks.empty());
            const Counts found = PdfCounts(pdfPath);
            const Counts sourceMarks = SourceMarks(source, mode, GetParam());
            EXPECT_EQ(Listed(marks), Listed(sourceMarks));
            for (const Counts* wanted : {&characters, &sourceMarks}) {
                for (const auto& [c, n] : *wanted) {
                    const auto at = found.find(c);
                    EXPECT_GE(at == found.end() ? 0 : at->second, n) << Name(c);
                }
            }
        }
    }
}

VELLUMOR_ALL_EDITIONS(PrintedTextEveryMode);
