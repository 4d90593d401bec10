// The localization passes over the desk loader's registry and the trimmer.
#pragma once

#include "desk/loader.h"
#include "desk/localize.h"

namespace shipdata::desk {

// A pass context whose loads go through `loader` (so datasets an earlier step loaded are reused) and whose
// rewrites are `TrimDatasetFile` on the console of the loader's context.
LocalizeContext LocalizeContextOf(DatasetLoader& loader);

// Reads and parses ahead, on background threads, every dataset of the pass's area that `loader` has not
// loaded yet: a pass loads them all, one after another.
void ReadAheadArea(DatasetLoader& loader, const LocalizeContext& pass);

}  // namespace shipdata::desk
