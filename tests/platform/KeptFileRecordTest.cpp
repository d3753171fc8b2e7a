// The record beside a kept file, read from its text: what a record of this
// version is, and what is not one.
#include <gtest/gtest.h>

#include "platform/KeptFile.h"

namespace {

TEST(KeptFileRecord, ReadsItsOwnFormAndNothingElse)
{
    const QByteArray record = "vellumor-kept-file 1 1000 42 2049 77 1000 1700000000000000000 1700000000000000001\n";
    EXPECT_EQ(RewrittenKeptFileRecord(record), record);
    EXPECT_EQ(RewrittenKeptFileRecord("  " + record.trimmed() + "\r\n"), record);
    const char* notRecords[] = {
        "",
        "vellumor-kept-file 1",
        "vellumor-kept-file 1 1000 42 2049 77 1000 17",  // a field short
        "vellumor-kept-file 1 1000 42 2049 77 1000 17 18 19",
        "vellumor-kept-file 1 1000 x 2049 77 1000 17 18",
        // another version's mark, whose first field would make up the count
        "vellumor-kept-file 12 1000 42 2049 77 1000 17",
    };
    for (const char* text : notRecords)
        EXPECT_FALSE(RewrittenKeptFileRecord(text)) << text;
}

}  // namespace
