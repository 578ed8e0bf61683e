#include "core/base/DateTime.h"

#include "engine/host/Host.h"

namespace cliffhop {

DateTime::DateTime(const std::tm& local) : local_(local) {
    seconds_ = std::mktime(&local_);
}

void DateTime::update() {
    update(wallClockSeconds());
}

void DateTime::update(Timestamp seconds) {
    seconds_ = seconds;
    const auto time = static_cast<std::time_t>(seconds);
    if (!localtime_r(&time, &local_))
        local_ = {};
}

bool DateTime::isSameDate(const DateTime& other) const {
    return local_.tm_mday == other.local_.tm_mday && local_.tm_mon == other.local_.tm_mon &&
           local_.tm_year == other.local_.tm_year;
}

} // namespace cliffhop
