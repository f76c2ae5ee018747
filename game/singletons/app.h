#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "engine/core/timer.h"
#include "game/effects/effect.h"
#include "game/items/character_data.h"
#include "game/scripts/gen/types.h"
#include "game/singletons/data/player_info.h"
#include "game/singletons/meta_clock.h"
#include "game/singletons/service_access.h"
#include "game/zones/zone_data.h"

namespace engine {
class InputEvent;
class Texture;
}  // namespace engine

namespace game {

class AchievementInfo;
class OtherData;
class PlayerData;
struct TestInfo;
struct ZoneItemInfo;
class ZoneInfo;

// A character's configuration row and the player's progress with it; either may be missing.
struct CharacterRecord {
    const GameDRCharacter* config = nullptr;
    std::shared_ptr<CharacterGrow> store;
};

// The meta game's central service. It owns the configuration tables, reads the meta clock and
// drives every clock-based rule from its global tick, turns a character's level and quality rows
// into the effects of its runs, builds the run's zone, starts normal runs from the menus, and
// holds the soft pause that a run obeys while an offer or a choice is on screen.
//
// Start-up, in this order: connect to the ad results; "app -> ready "; build the tables; take
// the player record; first-launch diamonds (test_init); the daily refresh; power; patrol;
// translations; characters; purchases; zones; connect the global tick. It reads the player
// record, the other data and opens panels, so it starts after the save service (which must have
// loaded the save file: App saves the player record while it starts, and a save before the load
// would write the defaults over the player's progress), the other-data service and UI. A start
// without a loaded save file stops with `config_problem`.
class App : public engine::Node {
public:
    using Effects = std::vector<std::shared_ptr<Effect>>;

    static constexpr int64_t DEFAULT_CHARACTER_ID = 10001;
    // The character whose normal run skips the weapon selection.
    static constexpr int64_t CHARACTER_ID_BULL = 10009;
    // A character that the title screen gives away.
    static constexpr int64_t CHARACTER_BRAWLSER_ID = 10002;
    // The lottery's period in seconds.
    static constexpr int64_t GATCHA_REFRESH_DURATION = 86400;
    static constexpr int64_t MAX_CHARACTER_LEVEL = 50;
    static constexpr int64_t MAX_CHARACTER_QUALITY = 5;
    static constexpr int64_t GOLD_CHALLENGE_ZONE_ID = 999;

    // Time units of the meta clock, in seconds.
    static constexpr int64_t UNIX_MINUTE = 60;
    static constexpr int64_t UNIX_HOUR = MetaTime::UNIX_HOUR;
    static constexpr int64_t UNIX_DAY = MetaTime::UNIX_DAY;
    static constexpr int64_t UNIX_WEEK = 604800;
    static constexpr int64_t UNIX_MONTH = 2629743;
    static constexpr int64_t UNIX_YEAR = 31556736;
    // The global tick's period in seconds.
    static constexpr double GLOBAL_TICK = 1.0;
    // The role-pack offer's counter of its last showing, in the role pack record.
    static constexpr std::string_view ROLE_PACK_SHOW_TIME = "role_pack_show_time";

    // ---- power (app_power.cpp)
    static constexpr int64_t DEFAULT_POWER = 25;
    static constexpr int64_t POWER_RECOVERY_DURATION = 1200;  // seconds a point
    static constexpr int64_t START_GAME_POWER = 5;            // what a normal run costs
    static constexpr int64_t MAX_AD_RECOVERY_COUNT = 3;       // ad refills a day
    static constexpr int64_t POWER_AD_RECOVERY_COUNT = 5;     // power an ad refill gives
    static constexpr int64_t MAX_DIAMOND_BUY_COUNT = 3;       // crystal refills a day
    static constexpr int64_t POWER_DIAMOND_ADD_COUNT = 15;    // power a crystal refill gives
    static constexpr int64_t DIAMOND_BUY_PRICE = 100;         // the day's first crystal refill
    static constexpr int64_t DIAMOND_BUY_PRICE_STEP = 50;     // each later one costs this more

    // ---- currencies and the player level (app_currency.cpp)
    static constexpr int64_t REWARD_ID_GOLD = 10000;
    static constexpr int64_t REWARD_ID_DIAMOND = 11000;
    // What each player level gained brings.
    static constexpr int64_t LEVEL_UP_DIAMOND = 20;
    static constexpr int64_t LEVEL_UP_POWER = 5;
    // Free diamonds by rewarded ad a day, and free gold by ad counted for the gold offer.
    static constexpr int64_t MAX_DIAMOND_AD_COUNT = 3;
    static constexpr int64_t MAX_GOLD_AD_COUNT = 1;

    // ---- characters (app_character.cpp)
    // Reward ids of a random character's pieces and of a random character.
    static constexpr int64_t REWARD_ID_PIECE_RAN = 30000;
    static constexpr int64_t REWARD_ID_CHARACTER_RAN = 40000;
    // A character's pieces are its id + 20999 (31000 for 10001), the character itself its id +
    // 30999 (41000); thirty of each are recognised.
    static constexpr int64_t PIECE_REWARD_OFFSET = 20999;
    static constexpr int64_t CHARACTER_REWARD_OFFSET = 30999;
    static constexpr int64_t FIRST_PIECE_REWARD_ID = 31000;
    static constexpr int64_t LAST_PIECE_REWARD_ID = 31029;
    static constexpr int64_t FIRST_CHARACTER_REWARD_ID = 41000;
    static constexpr int64_t LAST_CHARACTER_REWARD_ID = 41029;
    // The characters that rewards grant and the red point counts: 10001 to 10009.
    static constexpr int64_t LAST_REWARD_CHARACTER_ID = 10009;
    // Pieces given in place of a character a pack or chest grants when it is already unlocked.
    static constexpr int64_t ROLE_SWITCH_PIECE_COUNT = 40;

    // Store products that App grants itself.
    static constexpr std::string_view GROWTH_GIFT = "com.morquell.games.kelb.growthgift";
    static constexpr std::string_view GROWTH_GIFT_2 = "com.morquell.games.kelb.advancegrowthgift";
    static constexpr std::string_view DIALY_GIFT_IAP = "com.morquell.games.kelb.dailypack";
    static constexpr std::string_view ROLE_PACK_1 = "com.morquell.games.kelb.heropack0";
    static constexpr std::string_view ROLE_PACK_2 = "com.morquell.games.kelb.heropack1";
    static constexpr std::string_view ROLE_PACK_3 = "com.morquell.games.kelb.heropack2";
    static constexpr std::string_view ROLE_PACK_4 = "com.morquell.games.kelb.johnpack";
    // Role pack 4 is pieces of one character, on offer for two hours.
    static constexpr int64_t ROLE_PACK_4_CHARACTER = 10004;
    static constexpr int64_t ROLE_PACK_4_PIECES = 80;
    static constexpr int64_t ROLE_PACK_4_DURATION = 2 * MetaTime::UNIX_HOUR;
    // The first-charge gift: its gift row, then its character or these pieces of it.
    static constexpr int64_t FIRST_CHARGE_GIFT_ID = 1001;
    static constexpr int64_t FIRST_CHARGE_CHARACTER = 10013;
    static constexpr int64_t FIRST_CHARGE_PIECES = 30;
    // The no-ads pack's robot, or these pieces of it.
    static constexpr int64_t NO_ADS_CHARACTER = 10022;
    static constexpr int64_t NO_ADS_PIECES = 30;

    // The map icons of the zones: "zone_" and the id in three digits (zone_002.png).
    static constexpr std::string_view MAP_ICON_FOLDER = "res://resources/map_icons/";

    // A reward shown for a grant: reward id and amount.
    using RewardRow = std::pair<int64_t, int64_t>;
    using RewardList = std::vector<RewardRow>;

    App();

    // ---- start-up
    // Binds the debug record of the other data; on the first launch (the daily refresh has
    // never run) the player gets the global table's DefaultDiamond. In the tables' test mode
    // the developer panel opens.
    void test_init();
    // The translation table is the engine's; this start-up step has nothing left to do.
    void load_translation_text() {}
    // Start-up step of the power: the first launch fills it to the maximum, then the daily
    // reset of the refills (which saves a new record: its stamp is 0) and the recovery run.
    void power_init();
    // Start-up step of the patrol income: says when the patrol clock started; starting it on
    // the first launch comes with the patrol rules.
    void unlock_partrol();
    // Start-up step of the purchases: binds the one-time purchase record, takes the store's
    // month cards and listens to the store's grants.
    void purchase_init();
    // Counts a watched rewarded ad, whatever its placement, toward every locked character that
    // is unlocked by ad views; saves the player record when one counted.
    void on_ad_event_handler(const std::string& place, bool given);
    // Whether the game runs in the tables' test mode, and inside the engine's editor (never).
    bool is_test_mode() const;
    bool is_running_on_editor() const { return false; }

    // ---- the meta clock (MetaClock): meta timestamps, whole seconds of the device's local
    // date and time read as UTC, plus the debug offset. The names of each group give one value.
    int64_t get_unix_timestamp() const;
    int64_t get_timestamp() const { return get_unix_timestamp(); }
    int64_t get_local_timestamp() const { return get_unix_timestamp(); }
    // Today's midnight.
    int64_t get_clock0_timestamp() const;
    int64_t get_unix_clock0_timestamp() const { return get_clock0_timestamp(); }
    int64_t get_local_clock0_timestamp() const { return get_clock0_timestamp(); }
    // Tomorrow's midnight.
    int64_t get_next_clock0_timestamp() const { return get_clock0_timestamp() + UNIX_DAY; }
    int64_t get_unix_nextday_clock0_timestamp() const { return get_next_clock0_timestamp(); }
    int64_t get_local_nextday_clock0_timestamp() const { return get_next_clock0_timestamp(); }
    // The next 06:00 and midnight as the other data's last daily-state check left them: the
    // countdowns' targets. They lag behind the clock until the next check.
    int64_t get_game_nextMorningStmap() const;
    int64_t get_game_nextActiveDayStmap() const;
    // The next 06:00 from the clock itself (today's while still ahead, else tomorrow's): when
    // a daily counter reset now is next due. Never behind the clock.
    int64_t get_next_morning_timestamp() const;

    // The daily refresh, once per morning: when the player record's `data_refresh_time` has
    // passed, it moves to the next 06:00, the player's daily counters (quick patrols, gold
    // challenges, free diamonds by ad) and the day's no-ads offers start again, the player
    // record is saved, and the role-pack offer and the free diamond-ad chest come back.
    void refresh_today_data();
    // Developer switch: every meta clock moves one day ahead, for good (the offset is saved).
    // Works from App's start-up on.
    void set_next_day();

    // ---- the global tick: the child timer "GlobalTimer", repeating every GLOBAL_TICK seconds
    // from the start.
    // One tick, in this order: the meta timestamp; the daily reset of the power refills; the
    // power regained; the month cards run out; the daily refresh; `global_timer_event` with the
    // timestamp of the tick's start.
    void on_time_interval();

    // ---- power (app_power.cpp)
    int64_t get_max_power() const { return DEFAULT_POWER + _extra_month_power; }
    // The one place power is added (without a cap): a loss is announced at once, a gain by
    // its fly-in when `play_anim`, else not at all. Does not save.
    void power_modify(int64_t num, bool play_anim = true);
    // Spends `num` when there is that much (the recovery restarts when it leaves the maximum),
    // counting the daily task "SPEND_POWER"; a spend beyond the power changes nothing and is
    // not announced. Saves either way (`use_power(0)` refreshes the listeners and saves).
    void use_power(int64_t num);
    // Once a morning the day's refill counters start again: when their stamp has passed, it
    // moves to the next 06:00 from the clock (so the reset is not repeated at every tick until
    // the other data's morning stamp catches up); saves.
    void check_ad_diamond_count();
    // Adds the whole points regained since the recovery stamp, up to the maximum (the rest of a
    // point is dropped); saves. Nothing is banked while the power is full.
    void check_recovery_power();
    // The refill paid by a rewarded ad ("Add_Stamina"), while the day's are not used up; saves.
    void add_power_buy_ad();
    // The refill paid with diamonds, while the day's are not used up and the diamonds suffice
    // (else the "DIAMOND_NOT_ENOUGH" toast); saves.
    void add_power_buy_diamond();
    // The diamonds of the next refill: 100, 150, 200.
    int64_t get_power_price() const;
    // A power reward: added with its fly-in and saved.
    void add_power_direct(int64_t power_count);
    // A player level's power; added without a save (the level-up saves).
    void add_power_buy_level_up(int64_t num, bool play_anim = true) {
        power_modify(num, play_anim);
    }
    // Spends a normal run's power and counts the run where the run really starts: the power, the
    // play count (saved) and the run's revives. False, with nothing changed, when the power is
    // short.
    bool begin_power_run();

    // ---- currencies (app_currency.cpp): gold, diamonds and talent points of the player record.
    // A gain is saved as it is made, so that closing the game cannot lose it; a spend is saved
    // by its caller with what it bought. Gold and diamonds: a spend (a negative `num`, not
    // checked: callers check first) is announced at once, a gain by its fly-in when `play_anim`,
    // else not at all. Spent diamonds count toward the challenge "DIAMOND", gained ones toward
    // the seven-day "DIAMOND_2"; gained gold toward the challenge and the seven-day "GOLD".
    void add_diamond(int64_t num, bool play_anim = true);
    void add_gold(int64_t num, bool play_anim = true);
    // True when the player holds `num`, spending it only with `is_sub_db`; else false with the
    // "DIAMOND_NOT_ENOUGH" (or "GOLD_NOT_ENOUGH") toast unless `is_not_tip`.
    bool try_sub_diamond(int64_t num, bool is_sub_db, bool is_not_tip = false);
    bool try_sub_gold(int64_t num, bool is_sub_db, bool is_not_tip = false);
    // Gains and spends alike are announced by `talent_changed_event`.
    void add_talent(int64_t num);
    // Gold (10000) and diamonds (11000) by reward id: true; any other id changes nothing.
    bool add_currency_by_reward_id(int64_t id, int64_t num, bool play_anim = true);
    bool sub_currency_by_reward_id(int64_t id, int64_t num, bool is_sub_db = true,
                                   bool is_not_tip = false);
    // The free diamonds by ad left today.
    int64_t get_diamond_ad_count() const;
    // ---- the currency shop's ad counters (app_ad_counters.cpp)
    bool can_get_diamond_by_ad() const;
    // One more free diamond ad used today: saves and recomputes the shop's red point.
    void set_diamond_ad();
    // 1 minus the free gold ads ever taken; only the gold offer's display reads it.
    int64_t get_gold_ad_count() const;
    void set_gold_ad_count();  // saves

    // ---- red points (app_red_points.cpp)
    // "main,fund": 1 while a fund row the player's level reaches has a reward to claim on the
    // free track or on a bought paid track, else 0.
    void check_exists_can_fund();
    // "main,sign_day": 1 while a day of this week can be signed (a missed day, today, tomorrow
    // early; day 7 only on its day) or a reached chest of the sign-in track's page waits, else 0.
    void check_exists_can_SignDaily();
    // The currency shop's red point: 1 while free gold by ad, free diamonds by ad or the free ad
    // chest is there, else 0.
    void check_main_shop_redpoint();

    // ---- experience and the player level (app_currency.cpp)
    // A finished run's experience: 1000 + 100 a difficulty, half of it for a lost run.
    static int64_t get_game_completed_for_exp(bool is_success, int64_t diffculty);
    // The experience that leaves a level: 500 at level 0, then 1800 x 1.3 to the level's power.
    static double get_level_exper(int64_t level);
    // Adds experience and raises the level while it reaches the next threshold (no cap); each
    // level gained brings LEVEL_UP_POWER power and LEVEL_UP_DIAMOND diamonds unannounced, which
    // the level-up popup "player_level_up" flies in level by level. Level 1 unlocks the talent
    // modules, level 3 the growth fund. Keeps the level-up for the top bar, counts the levels
    // gained ("PLAYER_LEVEL" challenge, daily task and seven-day), emits `player_levelUp_event`,
    // then flies the experience in (with `play_anim` and a gain) and emits `player_exper_event`;
    // saves.
    void add_exper(int64_t num, bool play_anim = true);
    // The last level-up for the top bar's level animation: "start_exp", "final_exp",
    // "start_level", "final_level"; empty when none waits.
    void set_levelup_info(int64_t start_exp, int64_t final_exp, int64_t start_level,
                          int64_t final_level);
    const engine::Dictionary& get_levelup_info() const { return level_up_info_; }
    void clear_levelup_info() { level_up_info_ = {}; }

    // ---- purchase grants (app_purchase.cpp): every grant saves what it gives before it returns.
    // Grants one product the store reports as taken, by these tests in turn: the growth fund's
    // paid tracks (their flags, which the fund pays by), the daily pack (flagged for the day),
    // the role packs, the month cards, no-ads, a zone pack not yet granted, and a diamond row of
    // the currency shop (`send_diamond_iap`); then saves the other data and the player record.
    // An unknown product only saves.
    void on_purchase_handler(const std::string& iap_id);
    // A diamond row: its diamonds with the fly-in, doubled while the first days' window runs
    // (`in_double_daimond_during`) for a row not bought before; the row is recorded bought and
    // the purchase counted in `purchase_times`, whichever screen sold it.
    void send_diamond_iap(const GameDRIap& row);
    // A pack's gold and diamonds with their fly-ins and its random pieces (a zone pack's count
    // is lottery keys instead); the rewards as a tip shows them.
    RewardList send_gift_iap(const std::string& iap_id);
    // No more interstitials, for good, with the "NO_ADS_PURCHASED" toast, and the pack's robot
    // (or 30 of its pieces when it is built).
    void send_noads_pack(const std::string& iap_id);
    // A role pack's currencies, random pieces and characters; marks it bought (saved) and emits
    // `role_pack_bought`. The rewards as a tip shows them.
    RewardList send_role_pack(const std::string& iap_id);
    // A pack's character: unlocked when locked ({character reward, 1}), else 40 pieces of it
    // ({piece reward, 40}).
    RewardRow send_role_reward(int64_t character_id, int64_t role_reward_id, int64_t role_piece_id);
    // The gift table's row; null when none.
    const GameDRGift* get_gift_config(int64_t id) const;
    // The first-charge gift, once something was bought: gift row 1001, then character 10013
    // unlocked, or 30 of its pieces when it is; marks it taken (saved) and emits
    // `home_ui_reward_gain("charge_gift")`. False, granting nothing, when not due.
    bool get_frist_charge();

    // ---- month cards (app_month_card.cpp)
    // What a card's purchase grants, and its crystals a day.
    static constexpr int64_t MONTH_CARD_1_DIAMOND = 500;
    static constexpr int64_t MONTH_CARD_2_DIAMOND = 1200;
    static constexpr int64_t MONTH_CARD_1_PER_DAY = 150;
    static constexpr int64_t MONTH_CARD_2_PER_DAY = 300;
    // The advanced card's extra power.
    static constexpr int64_t MONTH_CARD_2_POWER = 20;
    std::vector<std::string> month_card_iapids;          // given by the store
    std::vector<std::string> current_enable_monthcards;  // one entry per enabling, this launch
    // Whether the title screen has re-applied the running cards in this launch.
    bool is_month_card_check_once = false;
    // The cards' patrol perks, read by the patrol: quick patrols a day beyond the free ones
    // and the income's percentage on top.
    int64_t month_card_quick_partrol_count = 0;
    int64_t month_card_partrol_income_percent = 0;
    // Puts a card's perks in force for this launch: the first card one more quick patrol a day
    // and 5 % patrol income; the advanced card three more, 10 %, 20 more maximum power and
    // rewarded placements paid without an ad. With `is_purchase` the card is also opened now
    // and its crystals granted (saved).
    void enable_monthcard(const std::string& iap_id, bool is_purchase);
    int64_t get_month_reward_perday(std::string_view iap_id) const;
    // Ends every enabled card whose thirty days are over.
    void check_monthcard_finished();
    // Takes one enabling of the card back with its perks and tells the player; nothing for a
    // card not enabled.
    void monthcard_finished(const std::string& iap_id);

    // ---- the short invincibility after a revive (app_invincible.cpp): while it is on every hit
    // on the player deals nothing. The child timer "ReiveTimer" ends it.
    bool is_enable_invincible = false;
    bool player_invincible() const { return is_enable_invincible; }
    // Set or clear the flag; each call emits `player_invincible_change`.
    void enable_invincible();
    void disbale_invincible();
    // Invincible from now for `duration` seconds; a second call restarts the count, so only the
    // last call's end clears it.
    void start_invincible_timer(double duration);
    engine::Timer* reive_timer() const { return reive_timer_; }

    // ---- the role-pack offer's daily showing (packs 1 to 3)
    void set_last_show_time();  // now; saves the other data
    int64_t get_last_show_time() const;
    void reset_last_show_time();  // back to 0, so the offer may show again; saves
    // ---- the role packs' offer stamps (app_role_packs.cpp), in the role pack record; the
    // setters save the other data. A start stamp of 0 means the offer has not started.
    static constexpr std::string_view ROLE_PACK_TIMESTAMP = "role_pack_timestamp";
    static constexpr std::string_view ROLE_PACK_4_TIMESTAMP = "role_pack_4_timestamp";
    static constexpr std::string_view ROLE_PACK_4_SHOW_TIME = "role_pack_4_show_time";
    int64_t get_role_pack_start_time() const;
    int64_t get_role_pack_4_start_time() const;
    int64_t get_role_pack_4_end_time() const {
        return get_role_pack_4_start_time() + ROLE_PACK_4_DURATION;
    }
    void set_role_pack_start();             // now
    void set_role_pack_4_start();           // now
    void set_role_pack_4_last_show_time();  // now: the title screen is to show the pack-4 offer
    int64_t get_role_pack_4_last_show_time() const;
    void reset_role_pack_4_last_show_time();  // back to 0: shown
    // Packs 1 to 3: started and one of them unbought. Pack 4: started, unbought and its two
    // hours not over.
    bool is_role_pack_1_3_active() const;
    bool is_role_pack_4_active() const;

    // ---- the free diamond-ad chest of the currency shop
    // One free chest again (the daily refresh); saves the other data.
    void reset_chest_diamond_ad_count();
    bool is_diamond_ad_enable() const;
    // Takes the day's free chest: true when one was left (saves), else false.
    bool opon_diamond_ad_chest();

    // The configuration tables, null when they could not be built (then `config_problem` says
    // which file, row and key, and the game does not start).
    const Types* config() const { return config_.get(); }
    const std::string& config_problem() const { return config_problem_; }

    // ---- characters (app_character.cpp): the roster of the character table, each with its
    // progress record. Quality 0 is locked; a locked character is never selected nor levelled.
    // Every change of progress is saved at once.
    // First launch: selects character 10001 and unlocks it at quality 1, level 0, and saves.
    void character_init();
    int64_t get_current_character_id() const;
    // The pair of a character id, cached on the first ask.
    CharacterRecord get_character_by_id(int64_t id);
    // The progress record; a new empty one (stored at the next save) when there is none.
    std::shared_ptr<CharacterGrow> get_character_store(int64_t id);
    // The pairs of the rows whose `active` is `active`, in table order.
    std::vector<CharacterRecord> get_all_characters(bool active);
    // The 1-based table position of the row whose `key` is `my_id`; 0 when none.
    int64_t get_character_index_by_myId(std::string_view my_id) const;
    const GameDRCharacter* get_character_by_myId(std::string_view my_id) const;
    int64_t get_character_current_quality(int64_t id);
    // The rarity class of the character whose pieces or self the reward id is; 0 for none.
    int64_t get_character_role_quality(int64_t reward_id) const;
    static bool is_piece_by_rewardid(int64_t reward_id) {
        return reward_id >= FIRST_PIECE_REWARD_ID && reward_id <= LAST_PIECE_REWARD_ID;
    }
    static bool is_character_by_rewardid(int64_t reward_id) {
        return reward_id >= FIRST_CHARACTER_REWARD_ID && reward_id <= LAST_CHARACTER_REWARD_ID;
    }
    static int64_t characterid_to_rewardid(int64_t id) { return id + CHARACTER_REWARD_OFFSET; }
    static int64_t characterid_to_rewardpieceid(int64_t id) { return id + PIECE_REWARD_OFFSET; }

    // Unlocking: 0 locked and short of pieces (of ad views for an ad character), 1 locked and
    // ready, 2 unlocked. Diamonds are not looked at.
    int64_t get_unlock_status(int64_t id);
    // The pieces (or ad views) the unlock takes while locked; 0 once unlocked.
    int64_t get_unlock_nums(int64_t id);
    // The pieces and diamonds of the next quality step; 0 at the highest quality.
    int64_t get_target_pieces(int64_t id);
    int64_t get_target_diamond(int64_t id);
    // {pieces held, pieces the next step takes}; empty at the highest quality.
    std::vector<int64_t> get_evolution_pieces(int64_t id);
    // An unlocked character below the highest quality with the pieces and diamonds of its step.
    bool can_evolution(int64_t id);
    // The paid quality step (the unlock at quality 0): its diamonds are looked at first (short:
    // the "DIAMOND_NOT_ENOUGH" toast and nothing else); with the pieces (ad views for a locked
    // ad character) it takes them and the diamonds, steps, emits `character_evoluation_event`,
    // saves and counts the challenge. The red point is refreshed after a step or a shortage of
    // pieces.
    void character_evoluation(int64_t id);
    // A free quality step (the grant of a character): below the highest quality it steps,
    // emits, saves and counts the challenge.
    void character_evoluation_direct(int64_t id);

    // Levels: the gold of reaching a level (0, with a line, for a level without a row).
    int64_t get_level_cost(int64_t level) const;
    bool can_character_level_up(int64_t id);
    // One level up for `level_cost` gold when an unlocked character is below the highest level
    // and the gold suffices: spends it, raises the best character level of the statistics,
    // counts the challenge and the daily task "CHARATER_LEVEL", saves the player record and the
    // other data. Otherwise nothing.
    void character_level_up(int64_t level_cost, int64_t id);
    // Unlocked, below the highest level and the gold of its next level held.
    bool character_can_upgrade(int64_t id);
    // How many of the characters 10001 to 10009 can take a quality step now.
    int64_t character_evolutaion_count();
    // The character tab's red point: the evolvable characters' count, else 1 while some
    // unlocked character can pay its next level, else 0.
    void check_character_redpoint();
    // Adds pieces to one character: saves, counts the seven-day "CHARACTER_PIECE", refreshes
    // the red point and emits `character_piece_event`.
    void add_chracter_pieces(int64_t id, int64_t count);

    // Selection: the preview is not saved; selecting a locked character is ignored, else it
    // drops the saved run, becomes the player's (saved) and the run state's character, so that
    // the menus show its stats.
    void character_select_temp(int64_t id);
    void character_select(int64_t id);
    // Prepares the run state for a character: reset, the zone's drop rate, the character.
    void add_temp_character(int64_t id);
    void trigger_piece_changed(int64_t id, int64_t pieces) { pieces_changed.emit(id, pieces); }
    // A locked piece character sends the player to the shop's characters.
    void character_unlock_pressed(bool /*is_iap*/) { shop_scroll_target.emit("character"); }

    // ---- character effects and random pieces (app_character_effects.cpp)
    // The character resource whose `my_id` is the row's `key`; null when none.
    std::shared_ptr<CharacterData> get_character_res(const GameDRCharacter& row) const;
    std::shared_ptr<CharacterData> get_character_res_by_id(int64_t id) const;
    static int64_t get_character_effect_id(int64_t character_id, int64_t level) {
        return character_id * 100 + level;
    }
    // The effect of one entry of a level or quality row (`index` counts from 0).
    std::shared_ptr<Effect> createEffect(int64_t effect_id, size_t index,
                                         const Gamestat_effect& entry) const;
    // Whether an entry's effect file names that resource (".json" is added to a bare name).
    static bool is_effect_file_euqal(std::string_view effect_file, std::string_view resource_path);
    Effects get_character_effects_of_level(int64_t character_id, int64_t level) const;
    // Every effect of the level rows 1 to the character's level, in level and row order.
    Effects get_character_all_level_effects(int64_t character_id);
    // The effects of one quality row; nothing when the row is missing.
    std::optional<Effects> get_character_quality_effects(int64_t character_id,
                                                         int64_t quality) const;
    // The quality effects in force at `quality`: later qualities replace earlier effects filed
    // under the same name (`replace_file`, else `effect_file`).
    Effects get_character_quality_effects_to_level(int64_t character_id, int64_t quality) const;
    Effects get_character_all_quailty_effects(int64_t character_id);
    // The coloured texts of one quality row's effects, a line break after each text that is
    // not empty but the last effect's; empty for a missing row.
    std::string get_character_quality_effect_text(int64_t character_id, int64_t quality) const;
    // The sum of the values of one level row's effects on that stat; 0 when none.
    double get_character_level_stat_velue(std::string_view stat_key, int64_t character_id,
                                          int64_t level) const;

    // Random characters: drawn by the rows' piece weights among the active rows (10001 when the
    // weights add up to 0), for random pieces and random characters alike.
    int64_t ran_character_piece();
    int64_t ran_character() { return ran_character_piece(); }
    // The character of the draw `r` (a number of 32 bits) among `rows`: the first whose running
    // sum of weights exceeds r modulo the total; inactive rows take no part.
    static int64_t character_of_draw(const std::vector<GameDRCharacter>& rows, uint32_t r);
    // `piece_count` draws counted per character, in the order first drawn.
    std::vector<std::pair<int64_t, int64_t>> generate_random_pieces(int64_t piece_count);
    std::vector<std::pair<int64_t, int64_t>> get_rand_piece_map(int64_t pieces) {
        return generate_random_pieces(pieces);
    }
    // Adds every count to its character's pieces, then saves once (even for none) and refreshes
    // the red point; no signal, no seven-day count.
    void add_random_pieces(const std::vector<std::pair<int64_t, int64_t>>& piece_map);

    // ---- zones (app_zone.cpp)
    // Binds the shared zone progress record, finds the last normal zone and gathers every zone
    // chest of the zone reward table.
    void game_zone_init();
    // The id of the last normal zone of the zone table; 1 until start-up.
    int64_t game_max_zone_id = 1;
    // The zone chests of every zone, in table order.
    std::vector<const Gamezone_reward*> all_wave_rewards;
    // The selected zone's map icon (a placeholder, with one warning, when it is missing).
    std::shared_ptr<engine::Texture> get_current_zone_texture() const;
    static std::string get_zone_texture_path(int64_t zone_id);
    // The selected zone; 1 before start-up.
    int64_t get_current_zone_id() const;
    // The best wave reached in the selected zone; PASS_WAVE_FLAG once the zone was passed.
    static constexpr int64_t PASS_WAVE_FLAG = 999;
    int64_t get_zone_max_wave() const;
    // The zone the last run unlocked, above 0 until the title's popups have announced it.
    int64_t unlocked_zone_id = -1;
    const GameDRGameZone* get_current_zone_config() const;
    // The zone's chance that a killed enemy drops materials; 1 without a row.
    double get_current_zone_drop_rate() const;
    // A new tree of zone records built from the zone tables (see GameZoneBuilder); null for a
    // zone without a row.
    std::shared_ptr<ZoneData> create_game_zone(int64_t zone_id) const;
    std::shared_ptr<ZoneData> create_selected_game_zone() const;
    std::shared_ptr<ZoneData> create_gold_challenge_game_zone() const;
    // The zone of a saved run that is laid back.
    std::shared_ptr<ZoneData> get_continue_game_zone(int64_t zone_id) const {
        return create_game_zone(zone_id);
    }

    // ---- zone progress and zone chests (app_zone_progress.cpp): one record for every
    // character, saved in the other data at each change. A win unlocks the next zone; each zone
    // keeps its best wave and a row of chests unlocked by the waves a run completes (its last
    // chest only by a win) and claimed in order.
    int64_t get_max_unlocked_zoned_id() const;
    // Selects an unlocked zone and saves; any other zone is ignored.
    void set_current_zone(int64_t character_id, int64_t zone_id);
    bool unlock_current_character_max_zone(int64_t zone_id);
    // Selects the zone and saves; it also unlocks it, answering true, when it lies above the
    // highest unlocked zone and not beyond the last normal zone.
    bool unlock_max_zone(int64_t character_id, int64_t zone_id);
    // Keeps `wave` as the selected zone's best when it beats the stored one, and saves.
    void set_zone_max_wave(int64_t wave);
    // Unlocks the zone's chests that a run earned: after a win all of them, after a loss those
    // (but the last) whose wave the completed `wave` reaches; nothing is ever locked again. Then
    // the chests' red point is refreshed. A zone without a chest row: a line, nothing else.
    void unlock_zone_reward(int64_t zone_id, bool won, int64_t wave);
    // A chest not yet claimed: its zone id as text, its place in the zone's row (from 1), and
    // 1 while it is unlocked, else 0.
    struct ZoneChestStatus {
        std::string zone_id;
        int64_t index = 0;
        int64_t status = 0;
        bool operator==(const ZoneChestStatus&) const = default;
    };
    // Every chest not yet claimed, in table order; the red point "main,zone_reward" becomes
    // the number of those unlocked.
    std::vector<ZoneChestStatus> check_has_zone_reward(int64_t character_id);
    // Claims the zone's chest at `index` (from 1): its rewards are granted and saved first, then
    // the chest is written claimed and the other data saved, so that a claim cut short loses
    // nothing; the reward tip shows the rewards and the red point is refreshed. A chest already
    // claimed, or one the table lacks, is refused with a line.
    void collect_zone_reward(int64_t character_id, int64_t zone_id, int64_t index);
    // The chest screen's claimed check, which answers false for every chest.
    bool is_zone_reward_gained(int64_t /*zone_id*/, int64_t /*reward_index*/) const {
        return false;
    }
    // The rows behind a spawned unit: its stat overrides, its group's elite and boss flags.
    const GameDRWaveUnit* get_wave_unit_config(int64_t wave_unit_id) const;
    const GameDRWaveGroup* get_wave_group_config(int64_t wave_groupt_id) const;

    // ---- the start of a normal run
    // With too little power opens "add_power" and stops. Otherwise builds the selected zone into
    // the zone service, prepares the run for the selected character, lowers the music and takes
    // one road: the tutorial run (with `first`, or until the shop's buy step was learnt) with
    // the character's first starting weapon; for CHARACTER_ID_BULL, which has no weapon to
    // choose, straight into the run behind the fade cover; else the weapon selection. A selected
    // zone without a row logs one line and changes nothing.
    void new_game(bool first = false);
    // 1 while today's daily gift is not bought, else 0.
    int64_t daily_gift_status() const;
    // Resuming a saved run is off.
    bool can_continue_game() const { return false; }
    // Gold-challenge runs a day.
    static constexpr int64_t MAX_GOLD_CHALLENGE = 2;
    // Counts one gold-challenge run of the day while the day has runs left, and saves the
    // player record; does nothing once they are used up.
    void start_gold_challenge();
    // The character previewed on the character screen; 0 for none.
    int64_t temp_select_character_id = 0;

    // ---- the soft pause: the run scene, its wave timer and its units hold while it is on; the
    // tree runs on. `paused` and `unpaused` are emitted at every call.
    void pause();
    void unpause();
    bool is_app_paused = false;

    // ---- flow
    int64_t get_play_count() const;      // runs started
    int64_t get_game_end_count() const;  // runs ended
    // The reward item row of an id, by a walk over the table; null when there is none.
    const ItemRewardItem* get_rewardItem_byId(int64_t id) const;
    // Whether the menus are entered from a finished run, and back from the weapon selection.
    void change_from_game(bool from_game) { from_game_ = from_game; }
    bool is_from_game() const { return from_game_; }
    void change_from_weapon_select(bool from_weapon_select) {
        from_weapon_select_ = from_weapon_select;
    }
    bool is_from_weapon_select() const { return from_weapon_select_; }

    // Asks for the title screen's tab `index` (0 shop, 1 character, 2 home, 3 activity, 4
    // talent) by `tab_toggle_event`; no lock applies here, the bottom bar keeps them.
    void bottom_toggle_pressed(int64_t index) { tab_toggle_event.emit(index); }

    // ---- developer switches
    // Enemies take 100 times the damage while set.
    bool global_god_damage = false;
    void set_global_god_damage(bool status) { global_god_damage = status; }

    // ---- signals that screens reach through App
    engine::Signal<int64_t> global_timer_event;  // the tick's meta timestamp
    engine::Signal<int64_t> power_modify_event;  // the signed change
    engine::Signal<int64_t> diamond_changed_event;
    engine::Signal<int64_t> gold_changed_event;
    engine::Signal<int64_t> talent_changed_event;
    engine::Signal<int64_t> player_exper_event;    // experience added
    engine::Signal<int64_t> player_levelUp_event;  // the new level
    engine::Signal<int64_t> character_evoluation_event;
    engine::Signal<int64_t> character_piece_event;
    engine::Signal<int64_t> role_selected;
    engine::Signal<int64_t, int64_t> pieces_changed;  // character, pieces
    engine::Signal<std::string> home_ui_reward_gain;  // "charge_gift" or "daily_piece"
    engine::Signal<std::string> role_pack_bought;     // the pack's product id
    engine::Signal<int64_t> tab_toggle_event;         // the bottom tab
    engine::Signal<std::string> shop_scroll_target;   // "character", "diamond", "gold"
    engine::Signal<bool> player_invincible_change;
    engine::Signal<> tutorial_role_upgrade;
    engine::Signal<> zone_unlocked;
    engine::Signal<> paused;
    engine::Signal<> unpaused;
    // Listened to by the currency shop and the bottom tabs; nothing fires them.
    engine::Signal<> top_diamond_pressed_event;
    engine::Signal<> top_gold_coin_pressed_event;
    engine::Signal<bool> character_unlocked_shop_event;  // is_iap

protected:
    void _ready() override;
    // Hands every press and release of the pointer to the native companion SDK.
    void _input(engine::InputEvent& event) override;

private:
    OtherData* other_data() const;
    // The 10009 road: the fade cover in, then the run's bookkeeping and the run scene.
    engine::Task<> enter_run_behind_cover(int64_t zone_id, int64_t character_id,
                                          int64_t character_level);
    void report_game_start(int64_t zone_id, int64_t character_id, int64_t character_level);
    void change_scene(const std::string& path);
    PlayerData* players() const;
    void save_player() const;
    // Gold and diamonds changed with their counters and announcements, unsaved.
    void change_diamond(int64_t num, bool play_anim);
    void change_gold(int64_t num, bool play_anim);
    // Starts the fly-in of a reward animation index, which announces `num` when it lands.
    void fly_in(int64_t index, int64_t num);
    void open_level_up_popup(int64_t level_count, int64_t target_level);
    void report_quality_step(int64_t id, int64_t quality);

    // The shared zone progress record (made on first use); null before start-up.
    std::shared_ptr<ZoneItemInfo> zone_record() const;
    const GameDRGameZoneReward* zone_chest_row(int64_t zone_id) const;
    void save_other_data() const;
    // Adds `pieces` random pieces and lists each character's share.
    void grant_random_pieces(int64_t pieces, RewardList& shown);

    std::unique_ptr<Types> config_;
    std::string config_problem_;
    std::vector<std::pair<int64_t, CharacterRecord>> character_map_;
    engine::Dictionary level_up_info_;
    ZoneInfo* zone_info_ = nullptr;
    AchievementInfo* one_times_iap_info_ = nullptr;
    int64_t _extra_month_power = 0;  // the advanced month card's
    bool from_game_ = false;
    bool from_weapon_select_ = false;
    TestInfo* test_data_ = nullptr;
    engine::Timer* global_timer_ = nullptr;
    engine::Timer* reive_timer_ = nullptr;
    CachedService<MetaClock> clock_;
    CachedService<OtherData> other_data_;
};

}  // namespace game
