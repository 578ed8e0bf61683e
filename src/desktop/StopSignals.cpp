/*
 * Turns the stop signals into a flag for the program to poll, so that a handler does no more than
 * set it.
 */
#include "desktop/StopSignals.h"

#include <signal.h>

#include <csignal>
#include <iterator>
#include <utility>

namespace cliffhop {
namespace {

volatile std::sig_atomic_t stopAsked = 0;
constexpr int kStopSignals[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM};
/// Which of kStopSignals listenForStopSignals() took over.
bool listening[std::size(kStopSignals)] = {};

void askToStop(int /*signal*/) {
    stopAsked = 1;
}

} // namespace

void listenForStopSignals() {
    std::signal(SIGPIPE, SIG_IGN);
    for (std::size_t index = 0; index < std::size(kStopSignals); ++index) {
        struct sigaction action {};
        // This call only reads the present action: a signal that is already ignored stays so, and
        // its entry in listening stays false.
        if (sigaction(kStopSignals[index], nullptr, &action) != 0 || action.sa_handler == SIG_IGN)
            continue;
        action = {};
        action.sa_handler = askToStop;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        listening[index] = sigaction(kStopSignals[index], &action, nullptr) == 0;
    }
}

void stopListeningForStopSignals() {
    for (std::size_t index = 0; index < std::size(kStopSignals); ++index) {
        // Clearing the entry as it is read makes a second call do nothing. Signals that were not
        // taken over are left alone.
        if (std::exchange(listening[index], false))
            std::signal(kStopSignals[index], SIG_DFL);
    }
}

bool isStopAsked() {
    return stopAsked != 0;
}

} // namespace cliffhop
