// The data tables: tables/<name>.toml becomes the XML document <name>.dat.
#pragma once

#include "bake/Job.h"

namespace bake {

void planTables(const fs::path& content, Jobs& jobs);

} // namespace bake
