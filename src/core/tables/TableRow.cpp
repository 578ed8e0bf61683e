/*
 * Walks the XML for the table readers: forEachRow parses an asset and passes the root's matching
 * children to a visitor through forEachChild.
 */
#include "core/tables/TableRow.h"

#include "engine/files/Files.h"
#include "kit/base/Xml.h"

namespace cliffhop {

std::string_view getNodeText(const TableElement& element) {
    const tinyxml2::XMLNode* child = element.FirstChild();
    // The view points into the document, so text that is to be kept must be copied.
    return child ? child->Value() : "";
}

// A null name visits every child element, which is how readFields meets a row's fields.
void forEachChild(const TableElement& parent, const char* name, const ElementVisitor& visit) {
    for (const auto* child = parent.FirstChildElement(name); child; child = child->NextSiblingElement(name))
        visit(*child);
}

void forEachRow(std::string_view file, const char* rowName, const ElementVisitor& visit) {
    // The document lives only for this statement, so a visitor must not keep the elements it is
    // given.
    if (const auto document = xml::parse(files().read(file).value_or("")))
        forEachChild(*document->RootElement(), rowName, visit);
}

} // namespace cliffhop
