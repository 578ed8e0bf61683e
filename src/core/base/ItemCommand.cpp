/*
 * Converts rewards between their text and a list of code and count pairs, keeping their order.
 */
#include "core/base/ItemCommand.h"

#include "core/base/ListText.h"

#include <fmt/core.h>

namespace cliffhop {

std::vector<ItemAmount> parseItemCommand(std::string_view command) {
    std::vector<ItemAmount> items;
    for (const Fields& entry : barEntries(command))
        items.push_back({entry.integer(0), entry.integer(entry.size() > 1 ? 1 : 0)});
    return items;
}

std::string makeItemCommand(const std::vector<ItemAmount>& items) {
    std::string command;
    // Even the shortest entry written, such as "0,5", has the three characters that parsing asks
    // for.
    for (const auto& [code, count] : items)
        command += fmt::format("{}{},{}", command.empty() ? "" : "|", code, count);
    return command;
}

} // namespace cliffhop
