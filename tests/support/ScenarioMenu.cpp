/*
 * Brings a started or restarted game to its main menu with the guide, the gift and the sign-in
 * panel switched off. start() returns before any frame has passed, so the flags are in place when
 * play() runs the first ones. `prepare` comes after the flags and can therefore override them.
 */
#include "core/app/Config.h"
#include "core/save/GameStates.h"
#include "support/Scenario.h"

namespace support {

void Scenario::startAtMenu(Options options, const std::function<void()>& prepare, Caller caller) {
    start(std::move(options), caller);
    enterQuietMenu(prepare, caller);
}

void Scenario::restartAtMenu(double secondsLater, Caller caller) {
    restart(secondsLater, caller);
    enterQuietMenu({}, caller);
}

void Scenario::enterQuietMenu(const std::function<void()>& prepare, const Caller& caller) {
    using namespace cliffhop;
    states().setIsShowTeach(false);
    states().setIsShowActiveDlg(false);
    states().setLast7DaysTime(DateTime().seconds());
    config().setIsShowSign(false);
    if (prepare)
        prepare();
    play("until ms_top_bar", caller);
}

} // namespace support
