#pragma once
// XML documents (pugixml) from text or from a resource, with parse errors reported on the
// console as "<name>: XML error at line L, column C: <description>".
//
// The default options keep text that is only white space (an entry " " stays " ") and decode
// the standard entities; CDATA sections are kept as text.

#include <memory>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "platform/res/resources.h"

namespace platform {

constexpr unsigned kXmlParseOptions = pugi::parse_default | pugi::parse_ws_pcdata;

// The parsed document, or null (with a console error) when the text is not well-formed XML or
// holds no element. `name` only labels the error line.
std::unique_ptr<pugi::xml_document> parse_xml(std::string_view text, std::string_view name,
                                              unsigned options = kXmlParseOptions);

// read_text(name) and parse_xml; null when either fails (each logs its own line).
std::unique_ptr<pugi::xml_document> load_xml(const Resources& resources, std::string_view name,
                                             unsigned options = kXmlParseOptions);

// All text inside the node, in document order: the text of every text and CDATA node below it.
std::string xml_text_content(pugi::xml_node node);

}  // namespace platform
