#pragma once

#include "content_builder/content.h"

namespace content_builder {

class SoundStudio;

/// The XML list of every bank's events, with their ids and lengths.
std::string Catalogue(const std::map<std::string, Bank>& banks, const SoundStudio& studio);

/// A line of upper-case name and id for each event. Throws when two names have one id.
std::string EventIdTable(const std::map<std::string, Bank>& banks);

/// The sound of this name in any bank, or null.
const Entry* FindSound(const std::map<std::string, Bank>& banks, const std::string& name);

/// One of a sound's clips without its switch state.
Json ClipRecipe(Json clip);

}  // namespace content_builder
