/*
 * Reads and writes small XML files through tinyxml2. Loading goes from the writable folder through
 * the parser to a document that the caller owns; the walking helpers then read from it and turn
 * null texts into empty strings. Saving prints the records into memory first and replaces the file
 * in one step.
 */
#include "kit/base/Xml.h"

#include "engine/base/Log.h"
#include "engine/files/Files.h"

#include <fmt/core.h>

namespace cliffhop::xml {

std::unique_ptr<Document> parse(std::string_view text) {
    auto document = std::make_unique<Document>();
    // Text holding just a comment parses without error but has no root, hence the second test.
    if (document->Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS || !document->RootElement())
        return nullptr;
    return document;
}

std::unique_ptr<Document> loadOrDiscard(std::string_view fileName) {
    const std::string path = files().writablePath(fileName);
    const auto text = readFile(path);
    auto document = text ? parse(*text) : nullptr;
    // Tells a file that is broken from one that gave no text, which needs no removal.
    if (text && !document)
        removeFile(path);
    return document;
}

// The pointers belong to the parent's document and end with it.
std::vector<const Element*> children(const Element& parent, const char* name) {
    std::vector<const Element*> found;
    for (const Element* child = parent.FirstChildElement(name); child; child = child->NextSiblingElement(name))
        found.push_back(child);
    return found;
}

// Takes null, so that childText can pass on a failed search unchecked.
std::string getNodeText(const Element* element) {
    const char* text = element ? element->GetText() : nullptr;
    return text ? text : "";
}

std::string childText(const Element& parent, const char* name) {
    return getNodeText(parent.FirstChildElement(name));
}

std::string attribute(const Element& element, const char* name) {
    const char* text = element.Attribute(name);
    return text ? text : "";
}

void saveRecords(std::string_view fileName, const char* recordName, const std::vector<Record>& records) {
    tinyxml2::XMLPrinter printer;
    printer.PushDeclaration("1.0");
    printer.OpenElement("ROOT");
    for (const Record& record : records) {
        printer.OpenElement(recordName);
        for (const auto& [name, text] : record) {
            // The printer keeps the name's pointer until the element is closed, so the name must
            // live that long.
            printer.OpenElement(name);
            // Escapes characters such as & and <, so any link can be stored as it is.
            printer.PushText(text.c_str());
            printer.CloseElement();
        }
        printer.CloseElement();
    }
    printer.CloseElement();
    if (!writeFileAtomically(files().writablePath(fileName), printer.CStr()))
        logLine(fmt::format("could not write {}", fileName));
}

} // namespace cliffhop::xml
