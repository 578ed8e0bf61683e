// Every drawing under content/art, read once and found by name. Jobs share it, read-only.
#pragma once

#include "bake/art/Palette.h"

#include <set>

namespace bake {

struct Source;

/// By path, so that the order is the same in every run.
using SourceSet = std::map<std::string_view, const Source*>;

struct Source {
    fs::path file;
    std::string path; ///< Relative to content/art, without the extension.
    std::string text;
    std::set<const Source*> mentions; ///< What it might include.

    bool isTemplate() const { return file.filename().native().starts_with('_'); }
    bool reads(std::string_view parameter) const;
    bool declares(const std::string& parameter) const;
    bool hasTranslations() const { return text.find(" cn=\"") != text.npos; }
};

class Library {
public:
    explicit Library(const fs::path& art);

    const Palette& palette() const { return palette_; }
    const std::string& paletteText() const { return paletteText_; }
    const Source& at(const fs::path& file) const { return sources_.at(file); }

    /// The drawing that the file `from` means by `name`: its own sheet's or folder's, else a shared one, else the only
    /// one of that name anywhere. Throws std::invalid_argument when there is none, or a choice.
    const Source& find(const std::string& name, const fs::path& from) const;

    /// Adds every drawing that drawing `name` could read, whichever drawing of that name is meant.
    void addInputs(const std::string& name, SourceSet& inputs) const;

private:
    void noteMentions(Source& source) const;
    std::string homeOf(const fs::path& file) const;

    fs::path art_;
    std::string paletteText_;
    Palette palette_;
    std::map<fs::path, Source> sources_;
    std::multimap<std::string, const Source*> byName_;
};

} // namespace bake
