/*
 * Parses XML with pugixml and gathers text from the parsed tree. load_xml() reads the resource and
 * passes its text to parse_xml(), which returns a document the caller owns, or null after logging
 * the error. pugixml nodes are only handles into their document, so it must outlive them.
 */
#include "platform/res/xml.h"

#include "platform/device/console.h"

namespace platform {

std::unique_ptr<pugi::xml_document> parse_xml(std::string_view text, std::string_view name, unsigned options) {
  auto doc = std::make_unique<pugi::xml_document>();
  // load_buffer parses a private copy, so `text` may go away once this returns.
  const pugi::xml_parse_result result = doc->load_buffer(text.data(), text.size(), options, pugi::encoding_auto);
  if (result) return doc;
  // pugixml reports a byte offset; count lines and columns up to it for the message.
  const auto offset = static_cast<size_t>(result.offset < 0 ? 0 : result.offset);
  size_t line = 1, column = 1;
  for (size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  console::error(std::string(name) + ": XML error at line " + std::to_string(line) + ", column " +
                 std::to_string(column) + ": " + result.description());
  return nullptr;
}

std::unique_ptr<pugi::xml_document> load_xml(const Resources& resources, std::string_view name, unsigned options) {
  const auto text = resources.read_text(name);
  if (!text) return nullptr;
  return parse_xml(*text, name, options);
}

std::string xml_text_content(pugi::xml_node node) {
  std::string out;
  // Depth-first walk without recursion, so deeply nested input cannot exhaust the stack.
  pugi::xml_node current = node.first_child();
  while (current && current != node) {
    if (current.type() == pugi::node_pcdata || current.type() == pugi::node_cdata) out += current.value();
    if (current.first_child()) {
      current = current.first_child();
      continue;
    }
    while (current != node && !current.next_sibling()) current = current.parent();
    // Having climbed back to `node`, the walk must end here: the next sibling would lie outside
    // the subtree.
    if (current != node) current = current.next_sibling();
  }
  return out;
}

}  // namespace platform
