#pragma once
// Find and replace over the pages of a pipeline input as a fuzz check: an
// input aborts (a finding) when a hit does not lie on the key or a replace
// changes anything but the hits (tests/support/PipelineSearch.h).
#include "FuzzTarget.h"

#include "foundation/Edition.h"

void FuzzPipelineSearch(EditionKind edition, FuzzInput input);
