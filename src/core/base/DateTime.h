// A point in time with its local calendar date.
#pragma once

#include "kit/base/Namespace.h"

#include <cstdint>
#include <ctime>

namespace cliffhop {

/// Seconds since the epoch. In saved values 0 means never.
using Timestamp = std::int64_t;

class DateTime {
public:
    /// Now, by the host's clock.
    DateTime() { update(); }
    explicit DateTime(Timestamp seconds) { update(seconds); }
    explicit DateTime(const std::tm& local);

    void update();
    void update(Timestamp seconds);

    Timestamp seconds() const { return seconds_; }
    const std::tm& local() const { return local_; }
    int year() const { return local_.tm_year + 1900; }
    /// 1 to 12.
    int month() const { return local_.tm_mon + 1; }
    /// Of the month, from 1.
    int day() const { return local_.tm_mday; }

    bool isSameDate(const DateTime& other) const;

private:
    Timestamp seconds_ = 0;
    std::tm local_{};
};

/// A time on the latest date, up to that of `upTo`, that is that day of its month; 0 when no such date lies within two
/// months before.
Timestamp lastDayOfMonthUpTo(int dayOfMonth, Timestamp upTo);

/// Whether `time` falls on that day of the month. A save of an older version keeps only the day, and so a time of 0
/// or of another day.
bool isDatedDay(int dayOfMonth, Timestamp time);
/// Whether a daily event of which the save keeps the day of the month and the time took place today: by the whole date
/// when the time falls on that day, else by the day of the month alone.
bool happenedToday(int dayOfMonth, Timestamp time);

} // namespace cliffhop
