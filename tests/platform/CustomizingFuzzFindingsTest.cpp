// Inputs the fuzz targets of the customising forms (toolbar arrangement,
// key table) found faults with, read as the targets read them: a selector
// byte, then the form.
#include <gtest/gtest.h>

#include <QFile>

#include "platform/KeyAssignments.h"
#include "platform/ToolbarArrangement.h"

using namespace Qt::StringLiterals;

namespace {

QByteArray Form(const QString& target, const QString& name)
{
    QFile file(QStringLiteral(VELLUMOR_TEST_DATA "/fuzz/") + target + u'/' + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll().mid(1) : QByteArray();
}

// A button id far beyond an int: its conversion was undefined; the form
// cannot be read, and the bars stay the defaults.
TEST(CustomizingFuzzFindings, AButtonIdBeyondAnIntIsNotRead)
{
    const QByteArray form = Form(u"toolbar_arrangement"_s, u"id-beyond-int"_s);
    ASSERT_TRUE(form.contains("5760032870"));
    const std::vector<ToolbarSpec> defaults{{129, u"標準"_s, u"StandardToolbar"_s, false, true, {{57600, -1}}}};
    ToolbarArrangement bars(defaults);
    EXPECT_FALSE(bars.Read(form, [](int) { return true; }));
    EXPECT_EQ(bars.Bars(), defaults);
}

// A misspelt key name ("Cvrl+N") read as an unknown key whose text is
// empty: written, the table could not be read again. Such a key does not
// read, as an empty one does not.
TEST(CustomizingFuzzFindings, AMisspeltKeyIsNotRead)
{
    const QByteArray form = Form(u"key_assignments"_s, u"misspelt-key"_s);
    ASSERT_TRUE(form.contains("Cvrl+N"));
    const std::map<int, KeyAssignments::Keys> defaults{{506, {}}, {57600, {QKeySequence(u"Ctrl+N"_s)}}};
    KeyAssignments keys(defaults);
    EXPECT_FALSE(keys.Read(form));
    EXPECT_EQ(keys.KeysOf(57600), defaults.at(57600));
    EXPECT_TRUE(keys.Read(R"({"506":["Ctrl+Shift+N, Ctrl+M"]})"));
    KeyAssignments again(defaults);
    ASSERT_TRUE(again.Read(keys.Write()));
    EXPECT_EQ(again.KeysOf(506), keys.KeysOf(506));
}

}  // namespace
