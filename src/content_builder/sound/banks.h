#pragma once

#include "content_builder/content.h"
#include "content_builder/output_folder.h"

namespace content_builder {

class SoundStudio;

/// Plans the banks, their catalogue and the table of event ids. Every sound first gets its standard events; a sound
/// or event that is at fault is reported and left out. The banks must outlive the plan.
void PlanBanks(std::map<std::string, Bank>& banks, const SoundStudio& studio, OutputFolder& folder, Problems& problems);

}  // namespace content_builder
