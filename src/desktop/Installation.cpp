#include "desktop/Installation.h"

#include "kit/base/Deployment.h"

#include <filesystem>

namespace cliffhop {

std::string_view programVersion() {
    return CLIFFHOP_VERSION;
}

std::string programFolder() {
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
}

std::string assetFolder() {
    return std::filesystem::path(programFolder()).parent_path() / "assets";
}

std::optional<std::string> loadSettings(const std::string& overlay) {
    if (auto failure = deployment().load(assetFolder() + "/settings.toml"))
        return failure;
    return overlay.empty() ? std::nullopt : deployment().load(overlay);
}

} // namespace cliffhop
