// The structure of PDF files read as the print checks them: the chain of
// cross-reference sections from the last back to the first, and files that
// say absurd things refused without a crash or an overflow.
#include <gtest/gtest.h>

#include <cstdio>
#include <algorithm>
#include <string>

#include "platform/PdfStructure.h"
#include "support/DrawnPdf.h"

using namespace Qt::StringLiterals;

namespace {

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
    const QByteArray written = DrawnPdf(u"學而時習之"_s);
    const std::optional<PdfStructure> first = PdfStructure::Read(View(written));
    ASSERT_TRUE(first);
    ASSERT_EQ(first->Sections().size(), 1u);
    ASSERT_FALSE(first->Objects().empty());
    for (const auto& [object, offset] : first->Objects())
        EXPECT_TRUE(IsPdfObjectAt(View(written), offset, object, 0)) << object;
    EXPECT_FALSE(PdfDictionaryValue(first->LastTrailer(), "/Root").empty());

    // An update defining object 1 again, after the document's own table.
    const int64_t size = *PdfInteger(PdfDictionaryValue(first->LastTrailer(), "/Size"));
    std::string pdf = written.toStdString();
    const size_t object = pdf.size();
    pdf += "1 0 obj\n<< /Type /Catalog /Changed true >>\nendobj\n";
    const size_t xref = pdf.size();
    char entry[21];
    std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", object);
    pdf += "xref\n1 1\n" + std::string(entry) + "trailer\n<< /Size " + std::to_string(size) + " /Prev " +
           std::to_string(first->StartXref()) + " >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    const std::optional<PdfStructure> updated = PdfStructure::Read(pdf);
    ASSERT_TRUE(updated);
    ASSERT_EQ(updated->Sections().size(), 2u);
    EXPECT_EQ(updated->StartXref(), int64_t(xref));
    EXPECT_EQ(updated->Sections()[1].at, first->StartXref());
    const auto redefined = std::find_if(updated->Objects().begin(), updated->Objects().end(),
                                        [](const auto& entry) { return entry.first == 1; });
    ASSERT_NE(redefined, updated->Objects().end());
    EXPECT_EQ(redefined->second, int64_t(object));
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
    EXPECT_EQ(PdfInteger("12"), 12);
    EXPECT_FALSE(IsPdfObjectAt(whole, int64_t(1) << 62, 1, 0));
}
