#pragma once
// The structure of a PDF file as a writer of cross-reference tables leaves
// it: "startxref N %%EOF" at its end, a table at N of sections "first
// count" with 20-byte entries, the trailer dictionary after the table, and a
// /Prev in a trailer leading to the table of the revision before (an update
// appended to the file adds a table and a trailer). The reader takes
// nothing on trust: every number is bounded, every offset checked against
// the file, a /Prev that loops or points nowhere is refused. A file whose
// cross-references are a stream (PDF 1.5's compressed form, which our
// writer does not write) is not read.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct PdfXrefEntry {
    int64_t object = 0;
    int64_t offset = 0;  // of "object generation obj", or the next free one
    int64_t generation = 0;
    bool inUse = false;
};

struct PdfXrefSection {
    int64_t at = 0;  // where its "xref" stands
    std::vector<PdfXrefEntry> entries;
    std::string_view trailer;  // its dictionary, "<<" to ">>"
};

class PdfStructure {
public:
    // The chain of cross-reference sections of pdf, newest first; nothing
    // when any of it cannot be read. pdf must outlive the result (the
    // trailers are views of it).
    static std::optional<PdfStructure> Read(std::string_view pdf);

    const std::vector<PdfXrefSection>& Sections() const { return sections_; }
    // Where the newest table stands (the number after "startxref").
    int64_t StartXref() const { return sections_.front().at; }
    std::string_view LastTrailer() const { return sections_.front().trailer; }

    // The objects in use, each with the offset of its newest definition.
    const std::vector<std::pair<int64_t, int64_t>>& Objects() const { return objects_; }

private:
    std::vector<PdfXrefSection> sections_;
    std::vector<std::pair<int64_t, int64_t>> objects_;  // by object number
};

// Where the last cross-reference table stands, from "startxref N" followed
// by "%%EOF" and nothing but white space at the file's end; -1 without.
int64_t PdfStartXref(std::string_view pdf);

// Whether "object generation obj" begins at offset.
bool IsPdfObjectAt(std::string_view pdf, int64_t offset, int64_t object, int64_t generation);

// The entries of a dictionary ("<< ... >>") in order, each key (with its
// "/") and value as written; nothing when it is not one.
std::optional<std::vector<std::pair<std::string_view, std::string_view>>> PdfDictionaryEntries(
    std::string_view dictionary);
// The value of key ("/Size") in a dictionary as written; empty when absent.
std::string_view PdfDictionaryValue(std::string_view dictionary, std::string_view key);
// A non-negative integer value ("42"); nothing for another value.
std::optional<int64_t> PdfInteger(std::string_view value);
