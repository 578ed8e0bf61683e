// The kit's small XML documents: walking them, and keeping lists of records in the writable folder.
#pragma once

#include "kit/base/Namespace.h"

#include <tinyxml2.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cliffhop::xml {

using Document = tinyxml2::XMLDocument;
using Element = tinyxml2::XMLElement;

/// Null unless the text is XML with a root element.
[[nodiscard]] std::unique_ptr<Document> parse(std::string_view text);
/// A document of the writable folder, or null. A file that is there but cannot be parsed is deleted.
[[nodiscard]] std::unique_ptr<Document> loadOrDiscard(std::string_view fileName);

/// The child elements of that name, or all of them.
std::vector<const Element*> children(const Element& parent, const char* name = nullptr);
/// Each gives "" for what is missing or empty.
std::string getNodeText(const Element* element);
std::string childText(const Element& parent, const char* name);
std::string attribute(const Element& element, const char* name);

/// A record's text elements, as names and texts.
using Record = std::vector<std::pair<const char*, std::string>>;
/// Replaces a file of the writable folder by a root "ROOT" with one element `recordName` for each record.
void saveRecords(std::string_view fileName, const char* recordName, const std::vector<Record>& records);

} // namespace cliffhop::xml
