// The structure of PDF files read as the print checks and mends them: the
// chain of cross-reference sections from the last back to the first, the
// trailer of an update keeping every key of the one before, and files that
// say absurd things refused without a crash or an overflow.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

#include "platform/PdfStructure.h"

using namespace Qt::StringLiterals;

namespace {

QByteArray QtPdf()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    QPainter painter(&pdf);
    painter.drawText(100, 100, u"學而時習之"_s);
    painter.end();
    return bytes;
}

std::string_view View(const QByteArray& bytes) { return {bytes.constData(), size_t(bytes.size())}; }

// A document of one object, its table and trailer as given.
std::string Document(const std::string& table, const std::string& trailer)
{
    std::string pdf = "%PDF-1.4\n1 0 obj\n<< /Type /Catalog >>\nendobj\n";
    const size_t xref = pdf.size();
    pdf += "xref\n" + table + "trailer\n" + trailer + "\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    return pdf;
}

const std::string kTable = "0 2\n0000000000 65535 f \n0000000009 00000 n \n";

}  // namespace

TEST(PdfStructure, ReadsTheChainOfSectionsNewestFirst)
{
    const QByteArray qt = QtPdf();
    const std::optional<PdfStructure> first = PdfStructure::Read(View(qt));
    ASSERT_TRUE(first);
    ASSERT_EQ(first->Sections().size(), 1u);
    ASSERT_FALSE(first->Objects().empty());
    for (const auto& [object, offset] : first->Objects())
        EXPECT_TRUE(IsPdfObjectAt(View(qt), offset, object, 0)) << object;
    EXPECT_FALSE(PdfReference(PdfDictionaryValue(first->LastTrailer(), "/Root")) == std::nullopt);

    // An update defining object 1 again, after the document's own table.
    const int64_t size = *PdfInteger(PdfDictionaryValue(first->LastTrailer(), "/Size"));
    std::string pdf = qt.toStdString();
    const size_t object = pdf.size();
    pdf += "1 0 obj\n<< /Type /Catalog /Changed true >>\nendobj\n";
    const size_t xref = pdf.size();
    char entry[21];
    std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", object);
    pdf += "xref\n1 1\n" + std::string(entry) + "trailer\n" +
           *PdfUpdateTrailer(first->LastTrailer(), size, first->StartXref()) + "\nstartxref\n" + std::to_string(xref) +
           "\n%%EOF\n";
    const std::optional<PdfStructure> updated = PdfStructure::Read(pdf);
    ASSERT_TRUE(updated);
    ASSERT_EQ(updated->Sections().size(), 2u);
    EXPECT_EQ(updated->StartXref(), int64_t(xref));
    EXPECT_EQ(updated->Sections()[1].at, first->StartXref());
    EXPECT_EQ(updated->OffsetOf(1), int64_t(object));
    EXPECT_EQ(PdfDictionaryValue(updated->Dictionary(1), "/Changed"), "true");
    EXPECT_EQ(updated->ObjectAround(int64_t(object) + 5), 1);
}

// An update's trailer keeps every key of the one before as written (/ID of
// a PDF/A file among them), with its own /Size and /Prev.
TEST(PdfStructure, AnUpdatesTrailerKeepsEveryKeyOfTheOneBefore)
{
    const std::string previous =
        "<< /Size 12 /Root 1 0 R /Info 2 0 R\n/ID [<0123ABCD> <4567EF01>] /Prev 345 % a comment\n"
        "/Custom << /Nested [1 (a \\) (b) c) /N] >> /Encrypt 7 0 R >>";
    const std::string trailer = PdfUpdateTrailer(previous, 14, 9876).value_or("");
    const auto entries = PdfDictionaryEntries(trailer);
    ASSERT_TRUE(entries);
    std::map<std::string, std::string> keys;
    for (const auto& [key, value] : *entries)
        EXPECT_TRUE(keys.emplace(std::string(key), std::string(value)).second) << key;
    const std::map<std::string, std::string> wanted = {
        {"/Root", "1 0 R"},
        {"/Info", "2 0 R"},
        {"/ID", "[<0123ABCD> <4567EF01>]"},
        {"/Custom", "<< /Nested [1 (a \\) (b) c) /N] >>"},
        {"/Encrypt", "7 0 R"},
        {"/Size", "14"},
        {"/Prev", "9876"},
    };
    EXPECT_EQ(keys, wanted);
}

// Numbers past any file's size, counts that do not fit, a /Prev that loops
// or points nowhere, a cut entry, nesting without end: refused, and no
// arithmetic overflows on the way (the sanitizer build checks).
TEST(PdfStructure, AbsurdFilesAreRefused)
{
    const std::string whole = Document(kTable, "<< /Size 2 /Root 1 0 R >>");
    ASSERT_TRUE(PdfStructure::Read(whole));
    const std::string nines(40, '9');
    const std::string self = std::to_string(whole.find("xref"));
    struct Case {
        const char* what;
        std::string pdf;
    };
    const Case cases[] = {
        {"a count past any number", Document("0 " + nines + "\n", "<< /Size 2 >>")},
        {"a first object past any number", Document(nines + " 1\n0000000009 00000 n \n", "<< /Size 2 >>")},
        {"a count past the file", Document("0 99999999\n0000000009 00000 n \n", "<< /Size 2 >>")},
        {"a cut entry", Document("0 2\n0000000000 65535 f \n00000000", "<< /Size 2 >>")},
        {"an entry neither free nor in use", Document("0 1\n0000000009 00000 x \n", "<< /Size 2 >>")},
        {"a /Prev to itself", Document(kTable, "<< /Size 2 /Prev " + self + " >>")},
        {"a /Prev past any number", Document(kTable, "<< /Size 2 /Prev " + nines + " >>")},
        {"a /Prev below zero", Document(kTable, "<< /Size 2 /Prev -47 >>")},
        {"a /Prev past the file", Document(kTable, "<< /Size 2 /Prev 99999 >>")},
        {"a /Prev into the body", Document(kTable, "<< /Size 2 /Prev 9 >>")},
        {"a trailer nested without end", Document(kTable, "<< /Size 2 /A " + std::string(5000, '[') + " >>")},
        {"a trailer not closed", Document(kTable, "<< /Size 2 /A (open")},
        {"no trailer", whole.substr(0, whole.find("trailer"))},
        {"a startxref past any number", "%PDF-1.4\nstartxref\n" + nines + "\n%%EOF\n"},
        {"a startxref past the file", "%PDF-1.4\nstartxref\n123456\n%%EOF\n"},
        {"no %%EOF", whole.substr(0, whole.rfind("%%EOF"))},
        {"a cross-reference stream", "%PDF-1.5\n1 0 obj\n<< /Type /XRef >>\nstream\nendstream\nendobj\nstartxref\n9\n%%EOF\n"},
        {"nothing", ""},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(PdfStructure::Read(c.pdf)) << c.what;
    EXPECT_FALSE(PdfInteger(nines));
    EXPECT_FALSE(PdfReference(nines + " 0 R"));
    EXPECT_EQ(PdfReference("12 0 R"), 12);
    EXPECT_FALSE(IsPdfObjectAt(whole, int64_t(1) << 62, 1, 0));
}
