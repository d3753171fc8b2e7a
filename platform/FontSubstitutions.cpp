#include "platform/FontSubstitutions.h"

#include <vector>

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

#include "platform/EmboldenedFace.h"

using namespace Qt::StringLiterals;

namespace {

struct Substitution {
    QStringList faces;
    QStringList targets;
};

// The faces of texts made on Windows and the faces that draw them here.
const std::vector<Substitution>& TextFaceSubstitutions()
{
    static const std::vector<Substitution> table = {
        // UMing first: like SimSun and MingLiU its average character width is
        // half an em, which the width rule of layout fonts is measured against
        // (Noto's is a whole em and would squeeze every font set by width).
        {{u"宋体"_s, u"新宋体"_s, u"SimSun"_s, u"細明體"_s, u"新細明體"_s, u"MingLiU"_s, u"PMingLiU"_s},
         {u"AR PL UMing TW"_s, u"Noto Serif CJK TC"_s}},
        {{u"黑体"_s, u"SimHei"_s}, {u"Noto Sans CJK TC"_s}},
        {{u"楷体"_s, u"KaiTi"_s, u"標楷體"_s}, {u"AR PL UKai TW"_s}},
    };
    return table;
}

}  // namespace

void InstallFontSubstitutions()
{
    for (const Substitution& s : TextFaceSubstitutions())
        for (const QString& face : s.faces)
            QFont::insertSubstitutions(face, s.targets);
    const QString systemFamily = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    for (const QString& face : {u"System"_s, u"MS Sans Serif"_s})
        QFont::insertSubstitution(face, systemFamily);
}

void InstallKeptBoldMembers()
{
    QStringList faces;
    for (const Substitution& s : TextFaceSubstitutions())
        for (const QString& face : s.targets)
            if (!faces.contains(face))
                faces << face;
    InstallKeptMembers(faces, KeptMembersFolder());
}

QFont WithSourceTextFallbacks(QFont font)
{
    static const QStringList fallbacks = {u"AR PL UMing TW"_s, u"Noto Serif CJK TC"_s, u"HanaMinA"_s};
    QStringList families = font.families();
    if (families.isEmpty())
        families << font.family();
    // The face the machine gives for the asked one comes next, so that a
    // face not installed still resolves as it would alone, not to the
    // first of the fallbacks.
    const QString resolved = QFontInfo(font).family();
    if (!families.contains(resolved))
        families << resolved;
    for (const QString& face : fallbacks)
        if (!families.contains(face))
            families << face;
    if (families != font.families())
        font.setFamilies(families);
    return font;
}
