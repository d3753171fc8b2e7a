#pragma once
// The typesetting benchmarks' run of the whole typesetter: g_TextLines
// under one style, "para0", in the punctuation mode in which a sentence
// end's room depends on what follows; the table is handed to take before
// it goes.
#include <QString>

#include "foundation/FoundationGlobals.h"
#include "foundation/params/Style.h"
#include "typeset/TypesetGlobals.h"
#include "typeset/pages/PageRecord.h"
#include "typeset/typesetter/Typesetter.h"

template <class Take>
void TypesetTextLines(Take take)
{
    TParaSet set;
    TStyle* style = set.styles.AddNew();
    style->NAME = QStringLiteral("para0");
    style->BIAO_DIAN.BIAODIAN_TYPE = TBiaoDianType::ZHINENG;
    TPageTable table;
    TTypesetter typesetter;
    g_LoadingText = false;
    TypesetPages(set, table, typesetter);
    take(table);
}
