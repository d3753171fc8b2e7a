#include "render/printing/PrintSurface.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <QPagedPaintDevice>

namespace {

// Qt's PDF writer takes a buffer of 16 MB for every page it compresses and
// gives it back at once. glibc hands a block that large out of fresh mapped
// memory and unmaps it when it is freed, so each page paid for zeroing and
// mapping it anew: most of the time of printing to a PDF file. Blocks up to
// twice that size stay in the heap, and the heap keeps up to 64 MB it is
// given back, for the next page.
void KeepPageBuffers()
{
#if defined(__GLIBC__)
    static const bool kept = [] {
        constexpr int kLargestHeapBlock = 32 << 20;
        constexpr int kKeptWhenFreed = 64 << 20;
        return mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock) && mallopt(M_TRIM_THRESHOLD, kKeptWhenFreed);
    }();
    (void)kept;
#endif
}

}  // namespace

Dc* DevicePrintSurface::Begin()
{
    if (!painter_.begin(&device_))
        return nullptr;
    KeepPageBuffers();
    dc_.emplace(painter_, PainterDc::Options{.printing = true});
    return &*dc_;
}

void DevicePrintSurface::NextSheet()
{
    dc_->Flush();
    device_.newPage();
}

void DevicePrintSurface::End()
{
    dc_.reset();
    if (painter_.isActive())
        painter_.end();
}

Dc* PdfPrintSurface::Begin()
{
    dc_.emplace(document_);
    return &*dc_;
}

void PdfPrintSurface::NextSheet() { dc_->NewPage(); }

void PdfPrintSurface::End() { dc_.reset(); }
