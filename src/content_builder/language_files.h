#pragma once

#include "content_builder/content.h"
#include "content_builder/output_folder.h"

namespace content_builder {

/// Plans one XML file for each language. A text that lacks a language is reported.
void PlanLanguageFiles(const Entries& texts, OutputFolder& folder, Problems& problems);

}  // namespace content_builder
