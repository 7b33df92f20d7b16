#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "content_builder/support/files.h"

namespace content_builder {
namespace {

/// The story's source files of one kind, with their text.
std::vector<std::pair<fs::path, std::string>> SourcesEndingIn(const std::vector<std::string>& extensions) {
  std::vector<std::pair<fs::path, std::string>> found;
  const fs::path root = QUIETORIUM_CONTENT_SOURCES;
  for (const fs::path& path : FilesBelow(root)) {
    for (const std::string& extension : extensions) {
      if (path.extension() == extension) found.emplace_back(path, ReadFile(root / path));
    }
  }
  return found;
}

// A picture is shown to players of both languages, so whatever it writes is figures: numbers and times of day. Its
// words belong in a localized label beside it.
TEST(StoryWordsTest, PicturesWriteFiguresOnly) {
  const std::regex written("<text[^>]*>([^<]*)</text>");
  const std::regex figures("[0-9:., ]*");
  const auto pictures = SourcesEndingIn({".svg"});
  ASSERT_FALSE(pictures.empty());
  for (const auto& [path, text] : pictures) {
    for (auto it = std::sregex_iterator(text.begin(), text.end(), written); it != std::sregex_iterator(); ++it) {
      EXPECT_TRUE(std::regex_match((*it)[1].str(), figures)) << path << " writes \"" << (*it)[1] << "\"";
    }
  }
}

// Each place has one Chinese name on every screen, card, film and spoken line. `others` matches the names that it
// must not be given.
TEST(StoryWordsTest, EachPlaceHasOneChineseName) {
  struct Place {
    const char* english;
    const char* chinese;
    const char* others;
  };
  const Place places[] = {
      {"the regatta", "赛船会", "赛船(?!会)|帆船"},
      {"the harbour office", "港务室", "港务处"},
      {"Saltmere", "盐沼镇", "萨尔特米尔"},
  };
  const auto sources = SourcesEndingIn({".jsonnet", ".libsonnet"});
  ASSERT_FALSE(sources.empty());
  for (const Place& place : places) {
    const std::regex others(place.others);
    bool named = false;
    for (const auto& [path, text] : sources) {
      named = named || text.find(place.chinese) != std::string::npos;
      for (auto it = std::sregex_iterator(text.begin(), text.end(), others); it != std::sregex_iterator(); ++it) {
        const std::size_t line = std::count(text.begin(), text.begin() + it->position(), '\n') + 1;
        ADD_FAILURE() << path << ":" << line << " calls " << place.english << " \"" << it->str() << "\", not \""
                      << place.chinese << "\"";
      }
    }
    EXPECT_TRUE(named) << place.english << " is never called \"" << place.chinese << "\"";
  }
}

}  // namespace
}  // namespace content_builder
