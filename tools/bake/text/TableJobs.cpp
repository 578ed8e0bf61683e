#include "bake/text/TableJobs.h"

#include "bake/Lists.h"
#include "bake/Sources.h"
#include "bake/Xml.h"

#include <fmt/format.h>

namespace bake {
namespace {

/// A value is an element, a table an element with children, an array the same element repeated.
void writeElement(std::string& xml, const std::string& name, const toml::node& value, size_t depth) {
    const std::string indent(depth * 2, ' ');
    if (const auto* array = value.as_array()) {
        for (const auto& item : *array)
            writeElement(xml, name, item, depth);
    } else if (const auto* table = value.as_table()) {
        xml += fmt::format("{}<{}>\n", indent, name);
        for (const auto& [key, child] : entriesOf(*table))
            writeElement(xml, key, child, depth + 1);
        xml += fmt::format("{}</{}>\n", indent, name);
    } else {
        xml += fmt::format("{0}<{1}>{2}</{1}>\n", indent, name, escapeXml(textOf(value)));
    }
}

} // namespace

void planTables(const fs::path& content, Jobs& jobs) {
    for (const auto& file : filesBelow(content / "tables", ".toml")) {
        const fs::path asset = file.lexically_relative(content / "tables").replace_extension(".dat");
        jobs.push_back({"table " + asset.string(), {file}, [=](Output& out) {
                            std::string xml(kXmlDeclaration);
                            writeElement(xml, "root", readList(file), 0);
                            out.write(asset, xml);
                        }});
    }
}

} // namespace bake
