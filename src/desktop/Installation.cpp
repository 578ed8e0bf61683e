#include "desktop/Installation.h"

#include "engine/files/Files.h"
#include "kit/base/Deployment.h"

#include <fmt/core.h>

#include <filesystem>

namespace cliffhop {
namespace {

/// Up to here the 640-pixel art is enlarged too little to look soft.
constexpr float kTallestPlainFrame = 760;

std::string shippedSettings() {
    return assetFolder() + "/settings.toml";
}

} // namespace

std::string_view programVersion() {
    return CLIFFHOP_VERSION;
}

std::string programFolder() {
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
}

std::string assetFolder() {
    // In a build the assets stand beside bin; installed, they are in PREFIX/share/cliffhop/assets, apart from the
    // saves when PREFIX is ~/.local.
    const std::filesystem::path prefix = std::filesystem::path(programFolder()).parent_path();
    const std::filesystem::path installed = prefix / "share/cliffhop/assets";
    std::error_code ignored;
    if (!std::filesystem::exists(prefix / "assets", ignored) && std::filesystem::exists(installed, ignored))
        return installed;
    return prefix / "assets";
}

std::optional<std::string> loadSettings(const std::string& overlay) {
    if (auto failure = deployment().load(shippedSettings()))
        return failure;
    return overlay.empty() ? std::nullopt : deployment().load(overlay);
}

std::optional<std::string> prepareFolders(const std::string& dataFolder) {
    if (!fileExists(shippedSettings()))
        return fmt::format("the game's assets are not in {}", assetFolder());

    std::error_code ignored; // Writing tells.
    std::filesystem::create_directories(dataFolder, ignored);
    const std::string probe = dataFolder + "/.probe";
    if (dataFolder.empty() || !writeFileAtomically(probe, "probe"))
        return fmt::format("cannot write to the data folder {}", dataFolder);
    removeFile(probe);
    return std::nullopt;
}

int contentScaleFor(float frameHeight) {
    return frameHeight > kTallestPlainFrame ? 2 : 1;
}

} // namespace cliffhop
