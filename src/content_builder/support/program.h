#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace content_builder {

using InputSink = std::function<void(std::string_view bytes)>;

/// Runs a program from the PATH, without a shell, and throws unless it succeeds. `feed` supplies its standard input.
void RunProgram(std::vector<std::string> arguments, const std::function<void(const InputSink&)>& feed = {});

}  // namespace content_builder
