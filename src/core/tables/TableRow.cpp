#include "core/tables/TableRow.h"

#include "engine/files/Files.h"

namespace cliffhop {

std::string_view getNodeText(const TableElement& element) {
    const tinyxml2::XMLNode* child = element.FirstChild();
    return child ? child->Value() : "";
}

void forEachChild(const TableElement& parent, const char* name, const ElementVisitor& visit) {
    for (const auto* child = parent.FirstChildElement(name); child; child = child->NextSiblingElement(name))
        visit(*child);
}

void forEachRow(std::string_view file, const char* rowName, const ElementVisitor& visit) {
    const std::string text = files().read(file).value_or("");
    tinyxml2::XMLDocument document;
    if (document.Parse(text.data(), text.size()) == tinyxml2::XML_SUCCESS && document.RootElement())
        forEachChild(*document.RootElement(), rowName, visit);
}

} // namespace cliffhop
