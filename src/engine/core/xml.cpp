/*
 * Parses XML with pugixml and copies the tree into plain elements. ReadElement walks it
 * recursively, and a failure at any depth drops the whole result.
 */
#include "engine/core/xml.h"

#include <pugixml.hpp>

namespace engine {

namespace {

constexpr int kDeepestNesting = 64;

bool ReadElement(const pugi::xml_node& node, XmlElement& element, int depth) {
  element.name = node.name();
  for (const pugi::xml_attribute& attribute : node.attributes())
    element.attributes[attribute.name()] = attribute.value();
  for (const pugi::xml_node& child : node.children()) {
    if (child.type() != pugi::node_element) {
      element.text += child.value();
      continue;
    }
    // The root has depth 0, so an element at depth 65 fails the parse, which bounds the recursion.
    if (depth == kDeepestNesting || !ReadElement(child, element.children.emplace_back(), depth + 1)) return false;
    // Added once the child is complete, which keeps the text in document order.
    element.text += element.children.back().text;
  }
  return true;
}

}  // namespace

const std::string* XmlElement::Attribute(std::string_view attribute) const {
  const auto found = attributes.find(attribute);
  return found == attributes.end() ? nullptr : &found->second;
}

std::optional<XmlElement> ParseXml(std::string_view text) {
  pugi::xml_document document;
  XmlElement root;
  // The extra flag keeps blanks that are the sole content of an element, which the default drops.
  if (!document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single) ||
      !ReadElement(document.document_element(), root, 0)) {
    return std::nullopt;
  }
  return root;
}

}  // namespace engine
