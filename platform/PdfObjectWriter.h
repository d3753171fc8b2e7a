#pragma once
// The body of a PDF file as it is written, front to back: numbered objects,
// each where the cross-reference table will say it starts, streams packed
// with Flate, then the table and the trailer. Bytes are gathered and handed
// to the device in large pieces; a write the device refuses or cuts short
// is kept as a failure (later writes do nothing) and reported at the end.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class QIODevice;

// Data packed with Flate (zlib's format) at level (1 fastest .. 9 smallest).
std::string PdfDeflate(std::string_view data, int level);

class PdfObjectWriter {
public:
    // Starts the file with its header. level: the Flate level of streams.
    PdfObjectWriter(QIODevice& out, int level);

    // A number for an object written later (one referred to before it is
    // written).
    int32_t Reserve();
    // Writes an object whose body (a dictionary, an array) is given whole.
    void Object(int32_t object, std::string_view body);
    // Writes a stream object: dictionary holds its entries but /Length and
    // /Filter, which are added; the data is packed unless pack is false.
    void Stream(int32_t object, std::string_view dictionary, std::string_view data, bool pack = true);
    // Writes the cross-reference table and the trailer (root, info) and
    // hands everything to the device. False when any write failed, now or
    // before, or an object reserved was never written.
    bool Finish(int32_t root, int32_t info);
    bool Failed() const { return failed_; }

private:
    void Begin(int32_t object);
    void Put(std::string_view bytes);
    void Drain();

    QIODevice& out_;
    int level_;
    std::string pending_;
    int64_t written_ = 0;  // bytes handed to the device or pending
    std::vector<int64_t> offsets_{-1};  // by object number; -1 reserved, not yet written
    bool failed_ = false;
};
