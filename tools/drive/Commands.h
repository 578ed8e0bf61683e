// The commands of a script. To add one, write its function and give it a row in the table in Commands.cpp.
#pragma once

#include "drive/Driver.h"
#include "drive/Script.h"

#include <span>

namespace cliffhop {

/// Runs the command that the first word names.
[[nodiscard]] Failure runCommand(Driver& driver, std::span<const Word> words);

/// How each command is written and what it does, one a line.
std::string describeCommands();

} // namespace cliffhop
