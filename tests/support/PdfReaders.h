#pragma once
// What the installed PDF readers make of a PDF file: its text (pdftotext,
// mutool) and its pages as pictures (pdftoppm), for tests of what our PDF
// writer writes.
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

// The readers that give a PDF file's text, each as a command before the path.
inline QList<QStringList> PdfTextReaders(const QString& path)
{
    return {{QStringLiteral("pdftotext"), path, QStringLiteral("-")},
            {QStringLiteral("mutool"), QStringLiteral("draw"), QStringLiteral("-q"), QStringLiteral("-F"),
             QStringLiteral("txt"), QStringLiteral("-o"), QStringLiteral("-"), path}};
}

// What a reader prints; empty when it is not installed or fails.
inline QString ReaderOutput(const QStringList& command)
{
    if (QStandardPaths::findExecutable(command.front()).isEmpty())
        return {};
    QProcess process;
    process.start(command.front(), command.mid(1));
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The first page of the file at dpi, in plain pixels (no smoothing of
// edges); null when pdftoppm is missing or fails.
inline QImage RasterisedPdf(const QString& path, int dpi)
{
    const QString out = path + QStringLiteral(".raster");
    QProcess process;
    process.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-aa"),
                                               QStringLiteral("no"), QStringLiteral("-aaVector"), QStringLiteral("no"),
                                               QStringLiteral("-png"), QStringLiteral("-singlefile"), path, out});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QImage(out + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}
