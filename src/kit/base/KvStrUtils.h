// Replacing, joining and splitting texts.
#pragma once

#include "kit/base/Namespace.h"

#include <string>
#include <string_view>
#include <vector>

namespace cliffhop::KvStrUtils {

/// Left to right, never looking into a replacement. Returns how many there were; an empty `from` is found nowhere.
int replaceAll(std::string& text, const std::string& from, const std::string& to);

std::string join(std::string_view separator, const std::vector<std::string>& parts);

/// Cuts at most `max` times, or without limit when it is negative, and keeps empty pieces. An empty separator cuts at
/// runs of white space instead, and gives no empty pieces.
void split(std::string_view text, std::vector<std::string>& parts, std::string_view separator, int max = -1);

} // namespace cliffhop::KvStrUtils
