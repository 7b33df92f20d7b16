#pragma once

#include <map>
#include <string>
#include <string_view>

namespace pugi {
class xml_document;
}

namespace content_builder {

/// A PNG of the drawing at its own size. A syntax error is thrown with its line.
std::string RasteriseSvg(std::string_view svg);

/// A zip of the entries by name, uncompressed so that it opens at once.
std::string Zip(const std::map<std::string, std::string>& entries);

std::string XmlText(const pugi::xml_document& document);

/// Appends a number as it lies in memory: little-endian on every machine that the game runs on.
template <class Number>
void AppendBytes(std::string& bytes, Number number) {
  bytes.append(reinterpret_cast<const char*>(&number), sizeof number);
}

}  // namespace content_builder
