// Picture names, copies of assets, and the caches of sprite sheets and particle files.
#include "core/app/GameApp.h"
#include "core/app/StringTable.h"
#include "core/save/GameStates.h"
#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/files/PropertyList.h"
#include "engine/render/Texture.h"

namespace cliffhop {
namespace {

using Sheets = std::set<std::string>;

// Keeps two lists of sprite sheets, one for maps and one for roles, in step with the shared frame
// cache, and holds loaded particle files by name. The map and role methods differ only in the set
// they pass to addSheet, removeSheet and clearSheets. Two further methods build a picture's name
// for the current language and copy an asset to a writable path.
void addSheet(Sheets& sheets, const std::string& plist) {
    sheets.insert(plist);
    // Also when it is listed already: a screen may have emptied the frame cache since.
    frames().addSheet(plist);
}

void removeSheet(Sheets& sheets, const std::string& plist) {
    // A sheet that is not in the set is left alone in the frame cache, so a repeated removal does
    // nothing.
    if (sheets.erase(plist) > 0)
        frames().removeSheet(plist);
}

void clearSheets(Sheets& sheets) {
    for (const std::string& plist : sheets)
        frames().removeSheet(plist);
    sheets.clear();
}

} // namespace

std::string GameApp::getResNameML(std::string_view name) const {
    return formatText(filesOf(states_->getCurLanguage()).picture, name);
}

std::string GameApp::copyResToDataDir(std::string_view asset, std::string_view name) const {
    std::string path = files().writablePath(name);
    // A missing asset becomes an empty file. The path is returned after a failed write too, and
    // the log is the one sign of it.
    if (!writeFileAtomically(path, files().read(asset).value_or("")))
        logLine("could not write " + path);
    return path;
}

void GameApp::addMapResFile(const std::string& plist) {
    addSheet(mapSheets_, plist);
}

void GameApp::removeMapResFile(const std::string& plist) {
    removeSheet(mapSheets_, plist);
}

void GameApp::clearMapResFile() {
    clearSheets(mapSheets_);
}

void GameApp::addRoleResFile(const std::string& plist) {
    addSheet(roleSheets_, plist);
}

void GameApp::removeRoleResFile(const std::string& plist) {
    removeSheet(roleSheets_, plist);
}

void GameApp::clearRoleResFile() {
    clearSheets(roleSheets_);
}

void GameApp::preloadParticleFile(const std::string& file) {
    if (particles_.contains(file))
        return;
    const auto list = PropertyList::load(file);
    if (!list)
        reportMissing("particles", file);
    // A file that failed to load is stored as an empty list, so it is reported once and not read
    // again until clearParticleRes.
    particles_[file] = std::make_unique<PropertyList>(list.value_or(PropertyList()));
}

const PropertyList& GameApp::getLoadedParticle(const std::string& file) {
    preloadParticleFile(file);
    // The entry exists by now, so at cannot throw. The list sits behind its own pointer, so the
    // reference survives later preloads and ends with clearParticleRes.
    return *particles_.at(file);
}

void GameApp::clearParticleRes() {
    particles_.clear();
}

} // namespace cliffhop
