#pragma once
// With VELLUMOR_BENCH_PDF_DIR set, a print benchmark keeps a copy of a PDF
// it printed there under a name of its own, to compare its pages between
// builds.
#include <QFile>
#include <QString>

inline void KeepPdf(const QString& pdf, const QString& name)
{
    const QString keep = qEnvironmentVariable("VELLUMOR_BENCH_PDF_DIR");
    if (keep.isEmpty())
        return;
    const QString kept = keep + u'/' + name;
    QFile::remove(kept);
    QFile::copy(pdf, kept);
}
