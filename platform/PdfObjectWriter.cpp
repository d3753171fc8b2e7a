/*
 * Writes a PDF body front to back while counting every byte, so each object's start offset is
 * known when Begin records it; Finish then writes the cross-reference table from those offsets and
 * the trailer. Put gathers bytes and drains them to the device once 256 KiB gather; after a short
 * write, bytes are still counted but dropped. Reserve hands out object numbers holding -1 until
 * Begin sets the offset, and number 0 is the table's free head.
 */
#include "platform/PdfObjectWriter.h"

#include <algorithm>
#include <cstdio>

#include <QByteArray>
#include <QFileDevice>
#include <QIODevice>

#include "platform/PdfNumbers.h"

namespace {

// What is gathered before it goes to the device.
constexpr size_t kDrainAt = 256 * 1024;
// qCompress puts the unpacked length before zlib's own stream.
constexpr qsizetype kQtLengthPrefix = 4;

}  // namespace

std::string PdfDeflate(std::string_view data, int level)
{
    const QByteArray packed = qCompress(reinterpret_cast<const uchar*>(data.data()), qsizetype(data.size()), level);
    // Empty when qCompress yields no more than its own length prefix.
    if (packed.size() <= kQtLengthPrefix)
        return {};
    const QByteArrayView stream = QByteArrayView(packed).sliced(kQtLengthPrefix);
    return std::string(stream.begin(), stream.end());
}

PdfObjectWriter::PdfObjectWriter(QIODevice& out, int level) : out_(out), level_(level)
{
    // A comment of bytes above 127 tells transfer programs the file is binary.
    Put("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
}

int32_t PdfObjectWriter::Reserve()
{
    offsets_.push_back(-1);
    return int32_t(offsets_.size() - 1);
}

void PdfObjectWriter::Begin(int32_t object)
{
    // written_ counts pending bytes too, so it is where this object's header is about to land.
    offsets_[size_t(object)] = written_;
    std::string head;
    AppendPdfInteger(head, object);
    head += "0 obj\n";
    Put(head);
}

void PdfObjectWriter::Object(int32_t object, std::string_view body)
{
    Begin(object);
    Put(body);
    Put("\nendobj\n");
}

void PdfObjectWriter::Stream(int32_t object, std::string_view dictionary, std::string_view data, bool pack)
{
    std::string packed;
    if (pack) {
        packed = PdfDeflate(data, level_);
        data = packed;
    }
    std::string head = "<<";
    head += dictionary;
    head += "/Length ";
    // /Length is the size after packing, the number of bytes a reader takes after "stream".
    AppendPdfInteger(head, int64_t(data.size()));
    if (pack)
        head += "/Filter/FlateDecode";
    head += ">>\nstream\n";
    Begin(object);
    Put(head);
    Put(data);
    Put("\nendstream\nendobj\n");
}

void PdfObjectWriter::Put(std::string_view bytes)
{
    // The count grows even after a failure, so offsets stay where the bytes would have fallen.
    written_ += int64_t(bytes.size());
    if (failed_)
        return;
    pending_.append(bytes);
    if (pending_.size() >= kDrainAt)
        Drain();
}

void PdfObjectWriter::Drain()
{
    if (failed_ || pending_.empty())
        return;
    if (out_.write(pending_.data(), qint64(pending_.size())) != qint64(pending_.size()))
        failed_ = true;
    pending_.clear();
}

bool PdfObjectWriter::Finish(int32_t root, int32_t info)
{
    // Object 0 is skipped: it is the free entry and holds -1 from the start.
    const bool everyObject = std::none_of(offsets_.begin() + 1, offsets_.end(), [](int64_t at) { return at < 0; });
    const int64_t xref = written_;
    std::string table = "xref\n0 ";
    AppendPdfInteger(table, int64_t(offsets_.size()));
    table += "\n0000000000 65535 f \n";
    char entry[40];
    for (size_t i = 1; i < offsets_.size(); ++i) {
        // Each entry is 20 bytes, a ten-digit offset, generation 0, 'n' and space-newline; an
        // object never written is listed at 0 but makes the result false.
        std::snprintf(entry, sizeof entry, "%010lld 00000 n \n", static_cast<long long>(std::max<int64_t>(offsets_[i], 0)));
        table += entry;
    }
    table += "trailer\n<</Size ";
    AppendPdfInteger(table, int64_t(offsets_.size()));
    table += "/Root ";
    AppendPdfInteger(table, root);
    table += "0 R/Info ";
    AppendPdfInteger(table, info);
    table += "0 R>>\nstartxref\n";
    table += std::to_string(xref);
    table += "\n%%EOF\n";
    Put(table);
    Drain();
    // Only a file device is flushed, as its own buffer may still hold bytes that write accepted.
    if (auto* file = qobject_cast<QFileDevice*>(&out_); file && !file->flush())
        failed_ = true;
    return everyObject && !failed_;
}
