// The lines of a text held joined: each line as it was put in, the joined
// text as the text pane reads it, and lines split back from a joined text.
#include <gtest/gtest.h>

#include <vector>

#include "foundation/text/TextLines.h"

using namespace Qt::StringLiterals;

namespace {

struct JoinCase {
    const char* name;
    std::vector<QString> lines;
    QString joined;
};

// Lines holding a lone CR or LF are their own lines still; only a split of
// the joined text takes every CR LF for a line end.
const JoinCase kJoinCases[] = {
    {"no line", {}, u""_s},
    {"one empty line", {u""_s}, u""_s},
    {"empty lines", {u""_s, u""_s, u""_s}, u"\r\n\r\n"_s},
    {"lines", {u"天地"_s, u"玄黃"_s, u"宇"_s}, u"天地\r\n玄黃\r\n宇"_s},
    {"a lone CR and LF", {u"a\r"_s, u"\nb"_s}, u"a\r\r\n\nb"_s},
};

}  // namespace

TEST(TextLines, EachLineIsWhatWasPutIn)
{
    for (const JoinCase& c : kJoinCases) {
        SCOPED_TRACE(c.name);
        TextLines lines;
        for (const QString& line : c.lines)
            lines.push_back(line);
        lines.squeeze();
        ASSERT_EQ(lines.size(), c.lines.size());
        for (size_t i = 0; i < c.lines.size(); ++i)
            EXPECT_EQ(lines[i], c.lines[i]) << i;
        EXPECT_EQ(lines.Joined(), c.joined);
        EXPECT_EQ(lines, TextLines(c.lines));
    }
    EXPECT_NE(TextLines(), TextLines({u""_s})) << "no line is not one empty line";
}

TEST(TextLines, AJoinedTextIsSplitAtEachCrLf)
{
    const QString joined = QString::fromLatin1("a\r\r\n\nb\r\n");  // held on the heap, to be shared
    const TextLines lines = TextLines::FromJoined(joined);
    EXPECT_EQ(lines, TextLines({u"a\r"_s, u"\nb"_s, u""_s}));
    EXPECT_TRUE(lines.Joined().isSharedWith(joined)) << "the split shares the text";
    EXPECT_EQ(TextLines::FromJoined(QString()), TextLines({u""_s})) << "an empty text is one empty line";
}
