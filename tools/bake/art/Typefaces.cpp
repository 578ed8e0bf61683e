/*
 * Locates the two font files and makes them the process's whole font configuration. Nothing is set
 * up until the first call that needs it, and a missing or unreadable file ends in an exception.
 */
#include "bake/art/Typefaces.h"

#include "bake/Sources.h"
#include "bake/art/Owned.h"

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <stdexcept>

namespace bake {
namespace {

constexpr const char* kSystemFonts = "/usr/share/fonts";

fs::path findFontFile(std::string_view name) {
    const char* chosen = std::getenv("CLIFFHOP_FONTS");
    const fs::path folder = chosen ? chosen : kSystemFonts;
    for (const fs::path& file : filesBelow(folder)) {
        if (file.filename() == name)
            return file;
    }
    throw std::runtime_error(
        fmt::format("{} is not below {}; install it, or set CLIFFHOP_FONTS to its folder", name, folder.string()));
}

bool installConfiguration() {
    // Starts out empty, unlike the configuration that Fontconfig would load by itself from the
    // system's settings.
    const Owned<FcConfig, FcConfigDestroy> config(FcConfigCreate());
    for (const fs::path& file : {latinFontFile(), findFontFile("NotoSansCJK-Bold.ttc")}) {
        if (!FcConfigAppFontAddFile(config.get(), reinterpret_cast<const FcChar8*>(file.c_str())))
            throw std::runtime_error("cannot load " + file.string());
    }
    if (!FcConfigSetCurrent(config.get()))
        throw std::runtime_error("cannot set up the typefaces");
    return true;
}

} // namespace

fs::path latinFontFile() {
    return findFontFile("Dosis-ExtraBold.otf");
}

void useOnlyOurTypefaces() {
    // A local static is initialised once, even when several threads arrive together. If the
    // installation throws, the next call tries again.
    [[maybe_unused]] static const bool installed = installConfiguration();
}

} // namespace bake
