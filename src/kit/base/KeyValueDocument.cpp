/*
 * Stores typed values as the text of XML elements under one root. The getters read through textOf
 * and convert what it finds, while the setters turn their value into text and end in
 * setStringForKey. Both sides use the root element without testing for it, so the constructor,
 * clear and parse must each leave one in place.
 */
#include "kit/base/KeyValueDocument.h"

#include "kit/base/Numbers.h"

#include <fmt/core.h>
#include <tinyxml2.h>

namespace cliffhop {

KeyValueDocument::KeyValueDocument(EmptyText emptyText)
    : emptyText_(emptyText), xml_(std::make_unique<tinyxml2::XMLDocument>()) {
    clear();
}

KeyValueDocument::~KeyValueDocument() = default;

void KeyValueDocument::clear() {
    xml_->Clear();
    xml_->InsertEndChild(xml_->NewDeclaration("1.0"));
    xml_->InsertEndChild(xml_->NewElement("Root"));
}

bool KeyValueDocument::parse(std::string_view xml) {
    if (xml_->Parse(xml.data(), xml.size()) == tinyxml2::XML_SUCCESS && xml_->RootElement())
        return true;
    // A failed parse may leave no root, so the empty document is restored before returning.
    clear();
    return false;
}

std::string KeyValueDocument::print() const {
    tinyxml2::XMLPrinter printer;
    xml_->Print(&printer);
    return printer.CStr();
}

// Nothing for a null key, an absent element or one without text; for a text that is there but
// empty, emptyText_ decides. The view points into the document, so it must be used before the next
// change.
std::optional<std::string_view> KeyValueDocument::textOf(const char* key) const {
    const tinyxml2::XMLElement* element = key ? xml_->RootElement()->FirstChildElement(key) : nullptr;
    const char* text = element ? element->GetText() : nullptr;
    if (!text || (*text == '\0' && emptyText_ == EmptyText::IsMissing))
        return std::nullopt;
    return text;
}

bool KeyValueDocument::getBoolForKey(const char* key, bool fallback) const {
    const auto text = textOf(key);
    // The fallback serves only for a missing key. Any text but "true", even "1", reads as false.
    return text ? *text == "true" : fallback;
}

int KeyValueDocument::getIntegerForKey(const char* key, int fallback) const {
    const auto text = textOf(key);
    return text ? toInt(*text) : fallback;
}

float KeyValueDocument::getFloatForKey(const char* key, float fallback) const {
    const auto text = textOf(key);
    return text ? toFloat(*text) : fallback;
}

double KeyValueDocument::getDoubleForKey(const char* key, double fallback) const {
    const auto text = textOf(key);
    return text ? do_strtod(*text) : fallback;
}

std::string KeyValueDocument::getStringForKey(const char* key, const std::string& fallback) const {
    return std::string(textOf(key).value_or(fallback));
}

void KeyValueDocument::setBoolForKey(const char* key, bool value) {
    setStringForKey(key, value ? "true" : "false");
}

void KeyValueDocument::setIntegerForKey(const char* key, int value) {
    setStringForKey(key, std::to_string(value));
}

void KeyValueDocument::setFloatForKey(const char* key, float value) {
    setDoubleForKey(key, value);
}

void KeyValueDocument::setDoubleForKey(const char* key, double value) {
    // Six decimals are kept: 0.25 is stored as "0.250000", and 0.0000001 as "0.000000".
    setStringForKey(key, fmt::format("{:f}", value));
}

void KeyValueDocument::setStringForKey(const char* key, const std::string& value) {
    if (!key || *key == '\0')
        return;
    tinyxml2::XMLElement& root = *xml_->RootElement();
    // An existing element is reused, so rewriting a key neither moves nor duplicates it.
    tinyxml2::XMLElement* element = root.FirstChildElement(key);
    if (!element)
        element = root.InsertNewChildElement(key);
    element->SetText(value.c_str());
}

} // namespace cliffhop
