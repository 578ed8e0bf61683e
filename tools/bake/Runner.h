// Works off jobs in parallel and keeps the assets folder equal to what they make.
//
// A job is known by its fingerprint: a hash of its name, its recipe and the names and contents of its inputs. Dates
// and the place of the checkout play no role, so several checkouts can share one cache of results.
#pragma once

#include "bake/Job.h"

namespace bake {

struct Folders {
    fs::path content;
    fs::path assets;
    fs::path cache; ///< Empty for none.
};

struct Report {
    int baked = 0;
    int cached = 0;
    int unchanged = 0;
    std::vector<std::string> errors; ///< One failed job does not hide the mistakes in the others.
};

[[nodiscard]] Report runJobs(const Jobs& jobs, const Folders& folders);

/// A hash of the contents of `files` and of their names relative to `root`.
std::string fingerprint(const std::vector<fs::path>& files, const fs::path& root);

} // namespace bake
