// Bold text in a face that has no bold member, fallback faces included
// (HanaMinB, which holds 𤣥𤓰𧦬, has only its regular weight): it is drawn
// with the member made for the face, each glyph once, so that a PDF's text
// layer holds each character once, whichever reader reads it (a reader that
// takes every glyph drawn as text reads a glyph drawn twice over twice).
#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "support/DrawnPdf.h"

using namespace Qt::StringLiterals;

namespace {

const QString kText = u"自稱𤣥黃子有𤓰與𧦬"_s;

// The text a reader gives, without white space; empty when it is not
// installed or fails.
QString ReadText(const QStringList& command)
{
    QProcess process;
    process.start(command.front(), command.mid(1));
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput()).remove(u'\n').remove(u'\f').remove(u' ');
}

}  // namespace

TEST(BoldTextInAPdf, EachCharacterIsDrawnAndReadOnce)
{
    QTemporaryDir dir;
    for (const int32_t weight : {400, 700}) {
        SCOPED_TRACE(weight);
        const QString path = dir.filePath(u"bold.pdf"_s);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(DrawnPdf(kText, {.weight = weight}));
        file.close();
        EXPECT_EQ(ReadText({u"pdftotext"_s, path, u"-"_s}), kText);
        if (!QStandardPaths::findExecutable(u"mutool"_s).isEmpty()) {
            EXPECT_EQ(ReadText({u"mutool"_s, u"draw"_s, u"-q"_s, u"-F"_s, u"txt"_s, u"-o"_s, u"-"_s, path}), kText);
        }
    }
}
