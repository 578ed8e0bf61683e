/*
 * Keeps a time both as seconds and as a local calendar date, and answers questions about days by
 * comparing the dates. Each way of setting a DateTime fills both forms, so they agree.
 */
#include "core/base/DateTime.h"

#include "engine/host/Host.h"

namespace cliffhop {

DateTime::DateTime(const std::tm& local) : local_(local) {
    // mktime also normalises `local_` in place, so a day outside its month becomes a real date.
    seconds_ = std::mktime(&local_);
}

void DateTime::update() {
    update(wallClockSeconds());
}

void DateTime::update(Timestamp seconds) {
    seconds_ = seconds;
    const auto time = static_cast<std::time_t>(seconds);
    // A failed conversion leaves day 0, which matches no day of a month.
    if (!localtime_r(&time, &local_))
        local_ = {};
}

bool DateTime::isSameDate(const DateTime& other) const {
    return local_.tm_mday == other.local_.tm_mday && local_.tm_mon == other.local_.tm_mon &&
           local_.tm_year == other.local_.tm_year;
}

Timestamp lastDayOfMonthUpTo(int dayOfMonth, Timestamp upTo) {
    const DateTime last(upTo);
    if (last.day() == dayOfMonth)
        return upTo;
    constexpr int kDaysBack = 62; // Every day of a month, the 31st included, comes again within that.
    for (int back = 1; back <= kDaysBack; ++back) {
        std::tm date = last.local();
        // May drop to 0 or below, which the constructor's mktime resolves: 3 March less 5 days is
        // day -2, which is 26 February in a common year.
        date.tm_mday -= back;
        date.tm_hour = 12; // Far from the hours that a change of summer time skips.
        date.tm_min = date.tm_sec = 0;
        // Lets mktime work out summer time for the new date instead of keeping that of `upTo`.
        date.tm_isdst = -1;
        if (const DateTime earlier(date); earlier.day() == dayOfMonth)
            return earlier.seconds();
    }
    return 0;
}

bool isDatedDay(int dayOfMonth, Timestamp time) {
    return time != 0 && DateTime(time).day() == dayOfMonth;
}

bool happenedToday(int dayOfMonth, Timestamp time) {
    const DateTime today;
    return isDatedDay(dayOfMonth, time) ? DateTime(time).isSameDate(today) : dayOfMonth == today.day();
}

} // namespace cliffhop
