// Finding and reading the files under content/.
#pragma once

#include "bake/Job.h"

namespace bake {

std::string readBytes(const fs::path& file);

/// Replaces `file` in one step, so that no reader sees half of it. Makes the folders on the way.
void writeBytes(const fs::path& file, std::string_view bytes);

/// The files at any depth below `folder`, sorted; all of them when `extension` is empty. Hidden files are left out.
std::vector<fs::path> filesBelow(const fs::path& folder, std::string_view extension = {});

/// The folders directly in `folder`, sorted.
std::vector<fs::path> foldersIn(const fs::path& folder);

} // namespace bake
