// The signals that end the game as closing its window does, and the one that it ignores.
#pragma once

namespace cliffhop {

/// From here on SIGHUP, SIGINT, SIGQUIT and SIGTERM ask the game to stop, which then saves and ends with status 0. One
/// that was ignored when the program started, as under nohup, stays ignored. SIGPIPE is ignored: a write to a reader
/// that has gone, such as the log's to a closed pager, fails instead of ending the game unsaved.
void listenForStopSignals();

/// Gives those signals back their default action, once nothing is left to save: a copy that shows why it could not
/// start ends on them as before it listened.
void stopListeningForStopSignals();

/// Whether one of those signals has arrived.
bool isStopAsked();

} // namespace cliffhop
