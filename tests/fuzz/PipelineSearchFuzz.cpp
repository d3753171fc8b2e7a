/*
 * Runs the search check over one fuzz input under an edition and aborts when it names a fault.
 */
#include "PipelineSearchFuzz.h"

#include <cstdio>
#include <cstdlib>

#include "render/RenderGlobals.h"
#include "support/PipelineSearch.h"
#include "typeset/TypesetGlobals.h"

void FuzzPipelineSearch(EditionKind edition, FuzzInput input)
{
    InstallFuzzEdition(uint8_t(edition));
    ResetRenderGlobals();
    ResetTypesetGlobals();
    const std::optional<QString> fault = PipelineSearchFault(input.RestBytes());
    // No result or an empty fault means the input passes.
    if (!fault || fault->isEmpty())
        return;
    std::fprintf(stderr, "pipeline search: %s\n", fault->toUtf8().constData());
    std::abort();
}
