// A text opened in the window and printed into a PDF file in each edition:
// the PDF is text, not pictures of it. pdftotext of every sheet gives every
// Han character of the sheet's pages, and of a whole sample every
// punctuation mark of its text that the punctuation mode draws.
#include <gtest/gtest.h>

#include <map>

#include <QProcess>
#include <QRegularExpression>

#include "app/view/CollatorView.h"
#include "foundation/FoundationGlobals.h"
#include "foundation/params/PunctuationMarks.h"
#include "typeset/TypesetGlobals.h"
#include "render/PageRenderer.h"
#include "render/RenderGlobals.h"
#include "render/pipeline/ShownPages.h"
#include "support/EditionWindowFixture.h"
#include "support/PdfFilePrint.h"
#include "typeset/pages/PageRecord.h"

using namespace Qt::StringLiterals;

namespace {

using Counts = std::map<char16_t, int>;

// The Han characters of a text, counted; what stands inside "<" … ">" tags
// is not drawn and not counted.
Counts HanCharacters(const QString& text)
{
    Counts counts;
    const QString drawn = QString(text).remove(QRegularExpression(u"<[^>]*>"_s));
    for (QChar c : drawn)
        if (c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF)
            ++counts[c.unicode()];
    return counts;
}

Counts PageCharacters(int32_t page)
{
    Counts counts;
    if (page < 0 || page >= g_PageTable.pages.Size())
        return counts;
    for (const auto& line : g_PageTable.pages[size_t(page)].lines)
        for (const auto& [c, n] : HanCharacters(line.text))
            counts[c] += n;
    return counts;
}

QString SheetText(const QString& pdf, int sheet)
{
    QProcess process;
    const QString number = QString::number(sheet);
    process.start(u"pdftotext"_s, {u"-f"_s, number, u"-l"_s, number, pdf, u"-"_s});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The punctuation marks of a text outside its 【…】 tags, counted in
// their horizontal forms; the vertical editions set their book-title
// brackets as side lines, not as marks, and VellumorVert sets no side or
// head notes.
Counts TextMarks(const QString& text, EditionKind edition)
{
    const bool vertical = edition != EditionKind::Horizontal;
    QString body = text;
    if (edition == EditionKind::Vertical)
        body.remove(QRegularExpression(u"【(CP|MP)[^】]*】.*?【-(CP|MP)】"_s));
    body.remove(QRegularExpression(u"【[^】]*】"_s));
    Counts counts;
    for (const QChar c : body) {
        if (!IsPunctMark(c.unicode()) || c.isSpace())
            continue;
        if (vertical && (IsBookTitleMark(c.unicode()) ||
                         IsBookTitleMark(VerticalDrawingForm(c.unicode())) || c == u'〈' || c == u'〉'))
            continue;
        ++counts[c.unicode()];
    }
    return counts;
}

// The marks of a printed text, each counted as the horizontal mark of the
// text whose vertical form it is.
Counts PrintedMarks(const QString& printed, const Counts& wanted)
{
    std::map<char16_t, char16_t> horizontal;
    for (const auto& [c, n] : wanted) {
        QString form{QChar(c)};
        ToVerticalPunct(form);
        horizontal[VerticalDrawingForm(form[0].unicode())] = c;
        horizontal[form[0].unicode()] = c;
        horizontal[c] = c;
    }
    Counts counts;
    for (const QChar c : printed)
        if (const auto it = horizontal.find(c.unicode()); it != horizontal.end())
            ++counts[it->second];
    return counts;
}

// The text of a PDF that stands whole on its pages: a glyph reaching past
// the paper's edge is cut there, and does not count.
QString DocumentText(const QString& pdf)
{
    QProcess process;
    process.start(u"pdftotext"_s, {u"-bbox"_s, pdf, u"-"_s});
    if (!process.waitForFinished(120000) || process.exitCode() != 0)
        return {};
    const QString boxes = QString::fromUtf8(process.readAllStandardOutput());
    static const QRegularExpression pageBox(uR"re(<page width="([\d.]+)" height="([\d.]+)")re"_s);
    static const QRegularExpression wordBox(
        uR"re(<word xMin="([-\d.]+)" yMin="([-\d.]+)" xMax="([-\d.]+)" yMax="([-\d.]+)">([^<]*)</word>)re"_s);
    QString text;
    double width = 0, height = 0;
    static const QRegularExpression pieces(uR"re(<page [^>]*>|<word [^>]*>[^<]*</word>)re"_s);
    for (const QRegularExpressionMatch& m : pieces.globalMatch(boxes)) {
        if (const QRegularExpressionMatch page = pageBox.match(m.captured(0)); page.hasMatch()) {
            width = page.captured(1).toDouble();
            height = page.captured(2).toDouble();
        } else if (const QRegularExpressionMatch word = wordBox.match(m.captured(0)); word.hasMatch()) {
            if (word.captured(1).toDouble() >= 0 && word.captured(2).toDouble() >= 0 &&
                word.captured(3).toDouble() <= width && word.captured(4).toDouble() <= height)
                text += word.captured(5);
        }
    }
    return text;
}

class PrintedText : public EditionWindowFixture {};

}  // namespace

TEST_P(PrintedText, EverySheetGivesItsPagesCharacters)
{
    const QString line = u"子曰：「學而時習之，不亦說乎？有朋自遠方來，不亦樂乎？人不知而不慍，不亦君子乎？」\n"_s;
    const QString path = WriteText(u"論語.txt"_s, u"\uFEFF【JM論語卷第一】\n【BT1-學而第一】\n"_s + line.repeated(30));
    ASSERT_TRUE(window->OpenText(path));
    const int32_t sheets = GetShownPageCount();
    ASSERT_GE(sheets, 2);
    const QString pdfPath = dir.filePath(u"printed.pdf"_s);
    ASSERT_EQ(PrintIntoPdfFile(window->View(), pdfPath, 1, sheets), sheets);
    for (int32_t sheet = 0; sheet < sheets; ++sheet) {
        const TextPages pages = ShownPageToTextPages(sheet);
        Counts wanted = PageCharacters(pages.first);
        for (const auto& [c, n] : PageCharacters(pages.second))
            wanted[c] += n;
        const QString text = SheetText(pdfPath, sheet + 1);
        ASSERT_FALSE(text.isEmpty()) << "no text on sheet " << sheet + 1;
        Counts found = HanCharacters(text);
        for (const auto& [c, n] : wanted)
            EXPECT_GE(found[c], n) << "sheet " << sheet + 1 << ": " << QString(QChar(c)).toStdString();
    }
}

// The samples printed whole: closing marks that the line-end rules pull
// onto a full column are on the paper, not past its edge. A sample whose
// style drops or moves marks (no full punctuation) is left out.
TEST_P(PrintedText, EveryMarkOfASampleIsPrinted)
{
    int32_t checked = 0;
    for (const char* name : {"sample.txt", "vertical.txt", "horizontal.txt"}) {
        SCOPED_TRACE(name);
        FreshWindow();
        ASSERT_TRUE(window->OpenText(QStringLiteral(VELLUMOR_SAMPLES "/") + QString::fromLatin1(name)));
        const TBiaoDianType mode = PageRenderer::PunctuationMode();
        if (mode != TBiaoDianType::PUTONG && mode != TBiaoDianType::ZHINENG)
            continue;
        QString source;
        for (const QStringView line : g_TextLines) {
            source += line;
            source += u'\n';
        }
        const Counts wanted = TextMarks(source, GetParam());
        ASSERT_FALSE(wanted.empty());
        const int32_t sheets = GetShownPageCount();
        const QString pdfPath = dir.filePath(u"sample.pdf"_s);
        ASSERT_EQ(PrintIntoPdfFile(window->View(), pdfPath, 1, sheets), sheets);
        const Counts found = PrintedMarks(DocumentText(pdfPath), wanted);
        for (const auto& [c, n] : wanted) {
            const auto at = found.find(c);
            EXPECT_GE(at == found.end() ? 0 : at->second, n) << QString(QChar(c)).toStdString();
        }
        ++checked;
    }
    if (checked == 0)
        GTEST_SKIP() << "no sample of this program draws full punctuation";
}

// Runs of 天 that fill a column or line exactly at one of their lengths,
// then closing marks: the line-end rules pull them onto the full column,
// and the paper shows them.
TEST_P(PrintedText, MarksPulledOntoAFullColumnArePrinted)
{
    QString text = u"\uFEFF"_s;
    for (int n = 20; n <= 45; ++n)
        text += QString(n, u'天') + (n % 2 == 0 ? u"德。」皆自明也。\n"_s : u"德，皆自明也。\n"_s);
    ASSERT_TRUE(window->OpenText(WriteText(u"滿行.txt"_s, text)));
    const TBiaoDianType mode = PageRenderer::PunctuationMode();
    if (mode != TBiaoDianType::PUTONG && mode != TBiaoDianType::ZHINENG)
        GTEST_SKIP() << "this program's default style draws no full punctuation";
    const int32_t sheets = GetShownPageCount();
    const QString pdfPath = dir.filePath(u"full.pdf"_s);
    ASSERT_EQ(PrintIntoPdfFile(window->View(), pdfPath, 1, sheets), sheets);
    const Counts wanted = TextMarks(text, GetParam());
    const Counts found = PrintedMarks(DocumentText(pdfPath), wanted);
    for (const auto& [c, n] : wanted) {
        const auto at = found.find(c);
        EXPECT_EQ(at == found.end() ? 0 : at->second, n) << QString(QChar(c)).toStdString();
    }
}

VELLUMOR_ALL_EDITIONS(PrintedText);
