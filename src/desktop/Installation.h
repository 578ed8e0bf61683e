// What is installed with the programs: their version, the assets and the default settings.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace cliffhop {

std::string_view programVersion();

/// The folder that holds the running program.
std::string programFolder();
/// "assets" beside the program's folder, or else "share/cliffhop/assets" there if that exists.
std::string assetFolder();

/// Fills deployment() from the shipped settings and then from `overlay`, unless that is empty; or says in one line
/// why it cannot.
[[nodiscard]] std::optional<std::string> loadSettings(const std::string& overlay);

/// Checks that the assets are there, makes `dataFolder` and checks that it takes files; or says in one line what is
/// wrong.
[[nodiscard]] std::optional<std::string> prepareFolders(const std::string& dataFolder);

/// Which of the baked sizes of art suits a frame that is so many pixels tall.
int contentScaleFor(float frameHeight);

} // namespace cliffhop
