/*
 * Runs one build from the command line and reports it. Problems go to stderr; the exit status is 0
 * for a build without problems, 1 for one with problems or an exception, and 2 for wrong usage.
 */
#include <cstdio>
#include <cstdlib>

#include "content_builder/builder.h"

int main(int argc, char** argv) try {
  if (argc != 5) {
    std::fputs("usage: content_builder SOURCES UNITS OUTPUT CACHE\n", stderr);
    return 2;
  }
  // A cache set in the environment wins over the CACHE argument, which must be given all the same.
  // A variable that is set but empty counts as unset.
  const char* shared_cache = std::getenv("QUIETORIUM_CONTENT_CACHE");
  const content_builder::BuildReport report = content_builder::Build({
      .sources = argv[1],
      .units = argv[2],
      .output = argv[3],
      .cache = shared_cache && *shared_cache ? shared_cache : argv[4],
      .builder_version = BUILDER_VERSION,
  });
  for (const std::string& problem : report.problems) std::fprintf(stderr, "error: %s\n", problem.c_str());
  if (report.files_written > 0) std::printf("%s: %d files brought up to date\n", argv[3], report.files_written);
  return report.problems.empty() ? 0 : 1;
} catch (const std::exception& error) {
  std::fprintf(stderr, "error: %s\n", error.what());
  return 1;
}
