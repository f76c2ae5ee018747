#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/signal.h"

namespace game {

struct GameDRPartrol;

// Patrol income: while the player is away the patrol row of the player's level accrues gold,
// experience and chances of pieces and crystals, for at most 12 hours, collected from the
// patrol screen; and the quick patrols, five boosts of 5 hours' income per 24-hour window
// (1 by advert, 2 for power, 2 for crystals; each month card running adds its extra quick
// patrols a day to the window, paid in crystals). The window lives in the counter files, so it
// survives restarts whatever the morning boundary.
//
// Every take records itself before it grants (the patrol clock restarts, the window counts the
// use), and the grant saves the player record with the record, so that neither a collection nor
// a quick patrol can be paid twice. A paid advert is granted here, on the advert's own event,
// whichever screen asked for it and whether it is still open.
//
// The meta clock is trusted only forward: a clock set back accrues nothing until it passes the
// last collection again (and keeps the window running), a clock set far ahead pays at most the
// 12 hours.
//
// Starts after App (whose start-up starts the patrol clock), the reward, red-point, challenge
// and seven-day services and UI.
class PartrolService : public engine::Node {
public:
    static constexpr int64_t PARTROL_MIN_TIME = 600;
    static constexpr int64_t MAX_PARTROL_DURATION = 43200;
    static constexpr int64_t QUICK_PARTROL_DURATION = 18000;
    static constexpr int64_t QUICK_PARTROL_AD_TIMES = 3;
    static constexpr int64_t QUICK_PARTROL_REFRESH_DURATION = 86400;
    // The window's quick patrols without a month card, and which one is paid how.
    static constexpr int64_t QUICK_PARTROL_WINDOW_USES = 5;
    static constexpr int64_t QUICK_PARTROL_AD_USES = 1;
    static constexpr int64_t QUICK_PARTROL_POWER_USES = 2;
    static constexpr int64_t PARTROL_POWER_PRICE = 10;
    static constexpr int64_t PARTROL_DIAMOND_PRICE = 50;
    // The experience the screens show and pay is the row's divided by this.
    static constexpr int64_t EXP_DECREASE_COEF = 5;
    static constexpr const char* REWARD_PANEL = "partrol_reward_ui";

    using PieceMap = std::vector<std::pair<int64_t, int64_t>>;
    enum class QuickPay { AD, POWER, DIAMOND, NONE };

    PartrolService() : engine::Node("PartrolService") {}

    // ---- patrol income
    int64_t get_partrol_start_time() const;
    // The patrol seconds that count at meta time `now`: 0 to MAX_PARTROL_DURATION.
    int64_t partrol_span(int64_t now) const;
    int64_t partrol_span() const;
    // The patrol row of the player's level (level + 1); null when the table lacks it.
    const GameDRPartrol* get_dr_partrol() const;
    // An hourly amount over a span, with the month cards' and the talents' bonuses.
    double calc_reward(int64_t timespan, double amount_per_hour) const;
    // Collects `time_span` patrol seconds (what the screen shows, never more than has passed):
    // refused below PARTROL_MIN_TIME with an empty map; else restarts the clock now (time beyond
    // 12 hours is lost), grants and opens the reward popup, counts the "PATROL" challenge and
    // daily task and refreshes the red point. The pieces dealt.
    PieceMap collect_partrol(int64_t time_span);
    // Grants `second_num` seconds of income and opens the reward popup.
    PieceMap send_partrol_reward(int64_t second_num);
    // "main,partrol" lit once 12 hours have passed since the last collection.
    void check_partrol_is_max_duration();

    // ---- quick patrols. Each query first ends a window that is 24 hours old.
    int64_t quick_partrol_uses();
    // The uses a window holds now: five and the running month cards' extras.
    int64_t quick_partrol_capacity() const;
    // How the next quick patrol is paid; NONE while the window is used up.
    QuickPay next_quick_pay();
    // Seconds until the window ends; 0 while none runs.
    int64_t quick_partrol_time_left();
    // An advert quick patrol while the day's adverts are not used up; a paid one while the power
    // covers it (the crystals are the screen's to look at).
    bool can_collect_quick_partrol(bool is_ad) const;
    // Asks for the "Quick_Patrol" advert when the next quick patrol is the advert's; the advert's
    // payment takes it.
    void request_quick_partrol_ad();
    // Pays `pay` (power or crystals) and takes a quick patrol when it is that pay's turn and the
    // player holds the price; false, changing nothing, otherwise.
    bool buy_quick_partrol(QuickPay pay);
    // Developer buttons: the window's clock jumps ahead, or the window starts again now.
    void developer_skip(int64_t seconds);
    void developer_restart_window();

    // A quick patrol was taken (after its grant).
    engine::Signal<> quick_partrol_taken;

protected:
    void _ready() override;

private:
    void on_ad_event(const std::string& place, bool given);
    void take_quick_partrol(QuickPay pay);
    void refresh_window();
    int64_t now() const;

    bool ad_requested_ = false;
    int64_t developer_shift_ = 0;
};

}  // namespace game
