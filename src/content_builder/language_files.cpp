/*
 * Writes the merged texts out as one XML document per language, and plans each as a text file. A
 * text is checked for every language separately, so one without English still appears in the
 * Chinese file.
 */
#include "content_builder/language_files.h"

#include <fmt/format.h>

#include <pugixml.hpp>
#include <ranges>

#include "content_builder/support/formats.h"

namespace content_builder {
namespace {

struct Language {
  int id;
  const char* field;
  const char* name;
};

constexpr Language kLanguages[] = {{0, "zh", "Chinese"}, {1, "en", "English"}};

void AppendText(pugi::xml_node root, const Entry& text, const Language& language) {
  const auto translation = text.value.find(language.field);
  // Checked before the element is added, so a failing text leaves no half-filled element behind. A
  // value that is not a string counts as lacking; an empty string is accepted.
  if (translation == text.value.end() || !translation->is_string()) {
    throw std::runtime_error(fmt::format("no {} text (\"{}\")", language.name, language.field));
  }
  pugi::xml_node element = root.append_child("text");
  // The key keeps the spelling the unit used, though the texts are sorted by their folded keys.
  element.append_attribute("key") = text.name.c_str();
  element.text() = translation->get_ref<const std::string&>().c_str();
}

}  // namespace

void PlanLanguageFiles(const Entries& texts, OutputFolder& folder, Problems& problems) {
  for (const Language& language : kLanguages) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("language");
    root.append_attribute("id") = language.id;
    root.append_attribute("lang") = language.name;
    for (const Entry& text : texts | std::views::values) {
      problems.Attempt(text.origin, [&] { AppendText(root, text, language); });
    }
    folder.PlanText(fmt::format("Resources/Language/{}.xml", language.name), "the texts", XmlText(document));
  }
}

}  // namespace content_builder
