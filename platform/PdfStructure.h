#pragma once
// The structure of a PDF file as a writer of cross-reference tables leaves
// it: "startxref N %%EOF" at its end, a table at N of sections "first
// count" with 20-byte entries, the trailer dictionary after the table, and a
// /Prev in a trailer leading to the table of the revision before (an update
// appended to the file adds a table and a trailer). The reader takes
// nothing on trust: every number is bounded, every offset checked against
// the file, a /Prev that loops or points nowhere is refused. A file whose
// cross-references are a stream (PDF 1.5's compressed form, which Qt's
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
    // when any of it cannot be read. pdf must outlive the result.
    static std::optional<PdfStructure> Read(std::string_view pdf);

    const std::vector<PdfXrefSection>& Sections() const { return sections_; }
    // Where the newest table stands (the number after "startxref").
    int64_t StartXref() const { return sections_.front().at; }
    std::string_view LastTrailer() const { return sections_.front().trailer; }

    // Where the newest definition of object in use starts; -1 when none.
    int64_t OffsetOf(int64_t object) const;
    // The objects in use, each with the offset of its newest definition.
    const std::vector<std::pair<int64_t, int64_t>>& Objects() const { return objects_; }
    // The object whose newest definition holds offset at; -1 when none.
    int64_t ObjectAround(int64_t at) const;
    // The object's dictionary ("<<" to ">>", the stream's for a stream);
    // empty when it is not one.
    std::string_view Dictionary(int64_t object) const;
    // The bytes of a stream object as stored (filters not undone), its
    // length direct or an object holding it; nothing when not a stream.
    std::optional<std::string_view> StreamData(int64_t object) const;

private:
    // Where the body of the object's newest definition starts, after its
    // "n g obj"; npos when it is not there.
    size_t BodyOf(int64_t object) const;
    // A stream's /Length value, direct or held by another object.
    std::optional<int64_t> LengthOf(std::string_view value, int64_t object) const;

    std::string_view pdf_;
    std::vector<PdfXrefSection> sections_;
    std::vector<std::pair<int64_t, int64_t>> objects_;  // by object number
    std::vector<std::pair<int64_t, int64_t>> byOffset_;  // (offset, object)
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
// The object an indirect reference ("12 0 R") refers to; nothing for
// another value.
std::optional<int64_t> PdfReference(std::string_view value);

// The trailer of an update appended after the revision whose trailer is
// previous: every key of it kept as written (/ID, /Info, /Root, /Encrypt
// and whatever else), /Size and /Prev set to size and prev; nothing when
// previous is not a dictionary.
std::optional<std::string> PdfUpdateTrailer(std::string_view previous, int64_t size, int64_t prev);
