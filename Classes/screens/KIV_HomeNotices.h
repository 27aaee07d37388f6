// The home screen's rules for its two notices, on the settings and the device's clock: when to ask the
// player for a rating (more than nine levels solved, as many more since the last request, a win since the
// last resume, at most one request a day) and when the news arrow may show again after "Remind Me
// Later" (a day later). A time in the future, left by a clock set back, becomes now, so that the next
// notice waits a full day. Kept apart from the screen so that the rules are checked on their own.
#pragma once

#include <cstdint>

#include "KIV_Config.h"

namespace Tintwell {

class HomeNotices {
public:
    // A notice waits until more than this many seconds have passed since the last one.
    static constexpr int64_t REMIND_INTERVAL = 86399;
    // A rating request needs more than this many levels solved, and as many more since the last request.
    static constexpr int MIN_SOLVED = 9;

    // --- Rating ---
    // Brings the bookkeeping up to date: a new rating control value of the store (a player who has rated
    // is asked to update the rating), fewer levels solved than at the last request, a clock set back.
    // Answers whether config changed.
    static bool UpdateRating(Config* config, int solved, int64_t now, int rateControl);
    static bool IsRatingDue(Config* config, int solved, int64_t now, bool levelCompleted);
    // The request is shown now.
    static void RecordRating(Config* config, int solved, int64_t now);

    // --- News ---
    // A clock set back: the reminder time becomes now. Answers whether config changed.
    static bool UpdateNewsReminder(Config* config, int64_t now);
    static bool IsNewsReminderDue(Config* config, int64_t now);
};

}  // namespace Tintwell
