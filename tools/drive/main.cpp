// cliffhop-drive: plays the game by a script, without a window.
#include "desktop/DataFolderLock.h"
#include "desktop/Installation.h"
#include "drive/Commands.h"
#include "drive/ScratchFolder.h"
#include "engine/files/Files.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <iostream>

namespace cliffhop {
namespace {

const std::map<std::string, DeviceLanguage> kLanguages = {
    {"en", DeviceLanguage::English}, {"zh", DeviceLanguage::Chinese}, {"ja", DeviceLanguage::Japanese}};

// A "-" reads standard input to its end before the game starts, so a script cannot react to what
// the game prints.
std::optional<std::string> readScript(const std::string& file) {
    if (file == "-")
        return std::string(std::istreambuf_iterator<char>(std::cin), {});
    return readFile(file);
}

/// Everything that went wrong.
std::vector<std::string> drive(DriveOptions options, const std::string& scriptFile) {
    // Read first, so that a wrong file name fails before any folder is made or locked.
    const auto script = readScript(scriptFile);
    if (!script)
        return {"cannot read " + scriptFile};

    // Declared out here, and before the lock and the driver, because locals are destroyed in
    // reverse order: the folder has to be there until both are gone.
    std::optional<ScratchFolder> scratch;
    if (options.dataFolder.empty())
        options.dataFolder = scratch.emplace().path();

    // The folders have to exist before the lock can be taken in them. It outlives the driver, so
    // the data stays locked while the game can still write.
    DataFolderLock lock;
    if (auto failure = prepareFolders(options.dataFolder))
        return {*failure};
    if (auto failure = lock.take(options.dataFolder))
        return {*failure};

    Driver driver;
    Failure failure = driver.start(options);
    // A failed start skips the script but still reaches stop() below.
    if (!failure)
        failure = driver.run(*script);
    driver.stop();

    // What is missing is reported even when the script broke off, and the failure that ended it
    // comes last.
    std::vector<std::string> faults = driver.missing();
    if (failure)
        faults.push_back(*failure);
    return faults;
}

} // namespace
} // namespace cliffhop

int main(int argc, char** argv) {
    using namespace cliffhop;

    DriveOptions options;
    std::string scriptFile;
    std::string language = "en";
    CLI::App program("Plays Cliffhop by a script, without a window. Without --data it plays a new player and keeps "
                     "nothing.",
                     "cliffhop-drive");
    program.add_option("SCRIPT", scriptFile, "A file of commands, or - for standard input")->required();
    // Checks against the map's keys, so the at() below finds its entry; the default "en" is one of
    // them too.
    program.add_option("--lang", language, "The device's language")->check(CLI::IsMember(kLanguages));
    program.add_option("--date", options.date, fmt::format("Where the clock starts ({})", ScriptedHost::kDefaultDate));
    program.add_option("--seed", options.seed, "Varies the game's luck and the monkey");
    program.footer("Commands, one a line:\n" + describeCommands());
    // A status means that the program ends here with it, before anything is played.
    if (const auto status = parseArguments(program, options, argc, argv))
        return *status;
    options.language = kLanguages.at(language);

    const std::vector<std::string> faults = drive(options, scriptFile);
    for (const std::string& fault : faults)
        fmt::print(stderr, "cliffhop-drive: {}\n", fault);
    return faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
