/*
 * Works only on the Config it is given and never saves it, so the caller runs an Update method
 * before the matching Is…Due question and saves when told of a change.
 */
#include "KIV_HomeNotices.h"

namespace Tintwell {

bool HomeNotices::UpdateRating(Config* config, int solved, int64_t now, int rateControl) {
    bool changed = false;
    if (config->GetRateGameControl() != rateControl) {
        config->SetRateGameControl(rateControl);
        // A negative position blocks requests in IsRatingDue. A new control value lifts the block
        // and counts from now: at 40 solved, the next request needs 50.
        if (config->GetRateGamePos() < 0) {
            config->SetRateGamePos(solved);
            config->SetRateGameUpdate(true);
        }
        changed = true;
    }
    // If the solved count drops from 30 to 12, counting restarts at 12 and not at 30.
    if (solved < config->GetRateGamePos()) {
        config->SetRateGamePos(solved);
        changed = true;
    }
    if (config->GetLastRateMsg() > now) {
        config->SetLastRateMsg(now);
        changed = true;
    }
    return changed;
}

// The comparisons are strict: from position 0, ten solved levels are enough and nine are not.
bool HomeNotices::IsRatingDue(Config* config, int solved, int64_t now, bool levelCompleted) {
    const int pos = config->GetRateGamePos();
    return levelCompleted && pos >= 0 && solved - pos > MIN_SOLVED && solved > MIN_SOLVED &&
           now - config->GetLastRateMsg() > REMIND_INTERVAL;
}

void HomeNotices::RecordRating(Config* config, int solved, int64_t now) {
    config->SetRateGamePos(solved);
    config->SetLastRateMsg(now);
}

bool HomeNotices::UpdateNewsReminder(Config* config, int64_t now) {
    if (config->GetLastNewsRemindMsg() <= now) return false;
    config->SetLastNewsRemindMsg(now);
    return true;
}

bool HomeNotices::IsNewsReminderDue(Config* config, int64_t now) {
    return now - config->GetLastNewsRemindMsg() > REMIND_INTERVAL;
}

}  // namespace Tintwell
