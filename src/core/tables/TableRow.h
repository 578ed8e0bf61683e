// What the table readers share. A row is an element whose children are its fields, in any order; a list of Field
// says where in a record each goes. Other children are skipped, and a missing one leaves the record's default.
#pragma once

#include "core/base/ListText.h"
#include "core/base/MyInt.h"

#include <tinyxml2.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace cliffhop {

using TableElement = tinyxml2::XMLElement;
using ElementVisitor = std::function<void(const TableElement&)>;

/// Empty when the element has no text.
std::string_view getNodeText(const TableElement& element);

void forEachChild(const TableElement& parent, const char* name, const ElementVisitor& visit);
/// Visits the children named `rowName` of the root of an asset.
void forEachRow(std::string_view file, const char* rowName, const ElementVisitor& visit);

/// The element's text as a field of that type holds it.
template <class T>
T valueOf(const TableElement& element) {
    const std::string_view text = getNodeText(element);
    if constexpr (std::is_same_v<T, std::string>)
        return std::string(text);
    else if constexpr (std::is_same_v<T, Vec2>)
        return getPointByStr(text);
    else if constexpr (std::is_same_v<T, float>)
        return toFloat(text);
    else
        return static_cast<T>(toInt(text));
}

template <class Record>
struct Field {
    using Reader = std::function<void(const TableElement&, Record&)>;

    /// Read by a function of its own.
    Field(std::string_view element, Reader reader) : name(element), read(std::move(reader)) {}

    /// Into a member.
    template <class T>
    Field(std::string_view element, T Record::*member)
        : Field(element, [=](const TableElement& source, Record& record) { record.*member = valueOf<T>(source); }) {}

    /// Into a member of a member.
    template <class Group, class T>
    Field(std::string_view element, Group Record::*group, T Group::*member)
        : Field(element,
                [=](const TableElement& source, Record& record) { record.*group.*member = valueOf<T>(source); }) {}

    /// Through a setter.
    template <class T>
    Field(std::string_view element, void (Record::*set)(T))
        : Field(element, [=](const TableElement& source, Record& record) { (record.*set)(valueOf<T>(source)); }) {}

    /// A nested list: each child named `rowName` is parsed into a new entry of the member.
    template <class Entry>
    Field(std::string_view element, const char* rowName, std::vector<Entry> Record::*list,
          void (*parse)(const TableElement&, Entry&))
        : Field(element, [=](const TableElement& source, Record& record) {
              forEachChild(source, rowName,
                           [&](const TableElement& row) { parse(row, (record.*list).emplace_back()); });
          }) {}

    std::string_view name;
    Reader read;
};

template <class Record, std::size_t Count>
void readFields(const TableElement& row, Record& record, const Field<Record> (&fields)[Count]) {
    forEachChild(row, nullptr, [&](const TableElement& child) {
        for (const Field<Record>& field : fields) {
            if (field.name == child.Name())
                field.read(child, record);
        }
    });
}

/// Appends a record to `list` for each row of the table.
template <class List, class Parser>
void readTable(std::string_view file, const char* rowName, List& list, Parser parse) {
    forEachRow(file, rowName, [&](const TableElement& row) { parse(row, list.emplace_back()); });
}

} // namespace cliffhop
