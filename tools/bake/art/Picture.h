// One picture to be made, and reading the pictures that a folder asks for.
#pragma once

#include "bake/art/Expression.h"
#include "bake/art/Library.h"

namespace bake {

struct Picture {
    std::string name; ///< Without ".png".
    const Source* source = nullptr;
    Parameters parameters;
    const Language* language = nullptr; ///< Null when it is the same in all three.
    fs::path file;                      ///< Where it is asked for: a list, or the drawing itself.
    int line = 1;

    /// The name with the language's suffix.
    std::string fullName() const { return name + std::string(language ? language->suffix : ""); }
    /// So smooth that more pixels would show nothing more.
    bool isSoft() const;
    std::string recipe() const;
    void addInputs(const Library& library, SourceSet& inputs) const;
};

/// The pictures of a drawing or a list, with their pressed twins and translations. None for any other file.
std::vector<Picture> picturesOf(const fs::path& file, const Library& library);

} // namespace bake
