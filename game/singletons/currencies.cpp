/*
 * Changes the gold, diamonds, talent points, experience and level in the player's record, and
 * passes each change on to the services that count or show it. The `change_*` methods alter a
 * balance without saving; the `add_*` ones wrap them and save gains, and the `try_sub_*` ones
 * check the balance before spending through `add_*`. `add_exper` turns experience into levels and
 * saves once at its end. Services are looked up at each use and skipped when absent; without a
 * player record nothing changes.
 */
#include "game/singletons/currencies.h"

#include <cmath>
#include <string>
#include <string_view>

#include "engine/engine.h"
#include "game/singletons/challenge_manager.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/mastery_manager.h"
#include "game/singletons/power.h"
#include "game/singletons/reward_manger.h"
#include "game/singletons/seven_day_manager.h"
#include "game/singletons/tutorial_manager.h"
#include "game/singletons/ui.h"

namespace game {

namespace {

constexpr double FIRST_LEVEL_EXPER = 500;
constexpr double LEVEL_EXPER_BASE = 1800;
constexpr double LEVEL_EXPER_GROWTH = 1.3;
constexpr int64_t RUN_EXPER = 1000;
constexpr int64_t RUN_EXPER_PER_DIFFICULTY = 100;
constexpr std::string_view LEVEL_UP_PANEL = "player_level_up";

}  // namespace

// May be null, so callers test the result before touching the record.
PlayerData* Currencies::players() const { return service<PlayerData>(*this); }

void Currencies::save_player() const {
    if (PlayerData* players = this->players()) players->save();
}

void Currencies::fly_in(int64_t index, int64_t num) {
    // The balance has already changed by now. Without the reward service only the flight, and the
    // announcement it would make, is lost.
    if (auto* rewards = service<RewardManger>(*this)) rewards->play_anim_with_index(index, num);
}

// ---- gold and diamonds ------------------------------------------------------------------------

void Currencies::change_diamond(int64_t num, bool play_anim) {
    PlayerData* players = this->players();
    if (!players) return;
    // Changed before anything is announced, so a listener that reads the record sees the new
    // balance.
    players->getPlayer().diamond += num;
    if (num < 0) {
        // The counter wants a positive amount: a spend of 30 arrives as -30 and is counted as 30.
        if (auto* challenges = service<ChallengeManager>(*this))
            challenges->trigger_challenge_event("DIAMOND", -num);
        diamond_changed_event.emit(num);
        return;
    }
    // Reached by gains and by zero, as the spend branch has returned.
    if (auto* seven_day = service<SevenDayManager>(*this))
        seven_day->trigger_task_event("DIAMOND_2", num);
    if (play_anim) fly_in(RewardManger::INDEX_DIAMOND, num);
}

void Currencies::change_gold(int64_t num, bool play_anim) {
    PlayerData* players = this->players();
    if (!players) return;
    players->getPlayer().gold += num;
    // Unlike diamonds, spent gold counts toward no challenge.
    if (num < 0) {
        gold_changed_event.emit(num);
        return;
    }
    if (auto* challenges = service<ChallengeManager>(*this))
        challenges->trigger_challenge_event("GOLD", num);
    if (auto* seven_day = service<SevenDayManager>(*this))
        seven_day->trigger_task_event("GOLD", num);
    if (play_anim) fly_in(RewardManger::INDEX_GOLD, num);
}

void Currencies::add_diamond(int64_t num, bool play_anim) {
    change_diamond(num, play_anim);
    // A spend stays unsaved here, so that the caller can save it together with what was bought.
    if (num > 0) save_player();
}

void Currencies::add_gold(int64_t num, bool play_anim) {
    change_gold(num, play_anim);
    if (num > 0) save_player();
}

bool Currencies::try_sub_diamond(int64_t num, bool is_sub_db, bool is_not_tip) {
    const PlayerData* players = this->players();
    // Holding exactly `num` is enough: 50 of 50 passes and leaves 0. A missing record counts as
    // not enough and shows the same toast.
    if (players && players->getPlayer().diamond >= num) {
        // Without `is_sub_db` this is a pure check, and the caller still has to spend. With it,
        // the negative amount takes the spend branch, which emits at once and doesn't save.
        if (is_sub_db) add_diamond(-num);
        return true;
    }
    if (!is_not_tip) {
        if (auto* ui = service<UI>(*this))
            ui->show_tip_message(engine_of(*this).translation().tr("DIAMOND_NOT_ENOUGH"));
    }
    return false;
}

bool Currencies::try_sub_gold(int64_t num, bool is_sub_db, bool is_not_tip) {
    const PlayerData* players = this->players();
    if (players && players->getPlayer().gold >= num) {
        if (is_sub_db) add_gold(-num);
        return true;
    }
    if (!is_not_tip) {
        if (auto* ui = service<UI>(*this))
            ui->show_tip_message(engine_of(*this).translation().tr("GOLD_NOT_ENOUGH"));
    }
    return false;
}

void Currencies::add_talent(int64_t num) {
    PlayerData* players = this->players();
    if (!players) return;
    players->getPlayer().talent += num;
    // Emitted at once for gains too, since talent points have no fly-in to announce them.
    talent_changed_event.emit(num);
    if (num > 0) players->save();
}

// The result says whether `id` is a currency, not whether a balance changed, so a caller can
// handle other ids itself on false.
bool Currencies::add_currency_by_reward_id(int64_t id, int64_t num, bool play_anim) {
    if (id == REWARD_ID_GOLD) {
        add_gold(num, play_anim);
        return true;
    }
    if (id == REWARD_ID_DIAMOND) {
        add_diamond(num, play_anim);
        return true;
    }
    return false;
}

// False has two meanings here: the id is no currency, or the balance is too small. Only the second
// can show a toast.
bool Currencies::sub_currency_by_reward_id(int64_t id, int64_t num, bool is_sub_db,
                                           bool is_not_tip) {
    if (id == REWARD_ID_GOLD) return try_sub_gold(num, is_sub_db, is_not_tip);
    if (id == REWARD_ID_DIAMOND) return try_sub_diamond(num, is_sub_db, is_not_tip);
    return false;
}

// ---- experience and the player level ----------------------------------------------------------

int64_t Currencies::get_game_completed_for_exp(bool is_success, int64_t diffculty) {
    // At difficulty 3 a win gives 1300 and a loss 650. The sum is a multiple of 100, so halving it
    // drops nothing.
    const int64_t exper = RUN_EXPER + RUN_EXPER_PER_DIFFICULTY * diffculty;
    return is_success ? exper : exper / 2;
}

double Currencies::get_level_exper(int64_t level) {
    if (level <= 0) return FIRST_LEVEL_EXPER;
    // Level 1 needs 2340, level 2 needs 3042 and level 3 needs 3954.6, so thresholds may have a
    // fraction.
    return LEVEL_EXPER_BASE * std::pow(LEVEL_EXPER_GROWTH, static_cast<double>(level));
}

void Currencies::set_levelup_info(int64_t start_exp, int64_t final_exp, int64_t start_level,
                                  int64_t final_level) {
    level_up_info_ = {{"start_exp", start_exp},
                      {"final_exp", final_exp},
                      {"start_level", start_level},
                      {"final_level", final_level}};
}

void Currencies::add_exper(int64_t num, bool play_anim) {
    PlayerData* players = this->players();
    if (!players) return;
    engine_of(*this).log().debug("add_exper ----> " + std::to_string(num));
    PlayerInfo& player = players->getPlayer();
    // Level and experience are noted before the gain, as the loop below overwrites both and the
    // top bar needs the starting point.
    const int64_t start_level = player.level;
    const int64_t start_exp = player.exper;
    auto* tutorials = service<TutorialManager>(*this);
    player.exper += num;
    double need = get_level_exper(player.level);
    int64_t gained = 0;
    // One gain can pass several levels. From level 0 with no experience, 3000 pays 500 for level
    // 1, then 2340 for level 2, and the 160 left is below 3042: two levels gained.
    while (static_cast<double>(player.exper) >= need) {
        // `need` still holds the threshold of the level just left, so the subtraction below is
        // right after the raise. Leaving level 3 with 4000 keeps 45 of the 45.4 remaining.
        ++player.level;
        // The record keeps whole numbers: what is left is cut toward zero.
        player.exper = static_cast<int64_t>(static_cast<double>(player.exper) - need);
        if (auto* power = service<Power>(*this)) power->power_modify(LEVEL_UP_POWER, false);
        // Not `add_diamond`, which would save on every pass, halfway through the level-up.
        change_diamond(LEVEL_UP_DIAMOND, false);
        ++gained;
        need = get_level_exper(player.level);
        // Tested inside the loop, where each level is passed one at a time, so a jump from 0 to 4
        // still unlocks what levels 1 and 3 bring.
        if (tutorials && player.level == 1) {
            tutorials->set_module_unlock(TutorialManager::TALENT);
            tutorials->set_module_unlock(TutorialManager::TALENT_MODULE_UNLOCK);
        }
        if (tutorials && player.level == 3) tutorials->set_module_unlock(TutorialManager::FUND);
    }
    // Written even when no level was gained; start and final level are then equal.
    set_levelup_info(start_exp, player.exper, start_level, player.level);
    // Counters, popup and event run once per call, with the number of levels gained or the level
    // reached, not once per level.
    if (gained > 0) {
        if (auto* challenges = service<ChallengeManager>(*this)) {
            challenges->trigger_challenge_event("PLAYER_LEVEL", gained);
            challenges->trigger_task_daily_event("PLAYER_LEVEL", gained);
        }
        if (auto* seven_day = service<SevenDayManager>(*this))
            seven_day->trigger_task_event("PLAYER_LEVEL", gained);
        open_level_up_popup(gained, player.level);
        if (auto* mastery = service<MasteryManager>(*this)) mastery->check_unlock_talent(true);
        player_levelUp_event.emit(player.level);
    }
    if (num > 0 && play_anim) fly_in(RewardManger::INDEX_EXP, num);
    player_exper_event.emit(num);
    // One save covers the experience, the levels and the diamonds they brought.
    players->save();
}

void Currencies::open_level_up_popup(int64_t level_count, int64_t target_level) {
    auto* ui = service<UI>(*this);
    if (!ui) return;
    // Diamonds and power are the amounts for one level; with a "level_count" of 2 the player got
    // 40 and 10.
    const engine::Dictionary msg = {{"level_count", level_count},
                                    {"target_level", target_level},
                                    {"diamond", LEVEL_UP_DIAMOND},
                                    {"power", LEVEL_UP_POWER}};
    // A module tutorial on screen keeps the screen: the popup waits behind what shows.
    const auto* tutorials = service<TutorialManager>(*this);
    if (tutorials && tutorials->is_tutorial_opened()) {
        ui->enqueue_or_open_ui(LEVEL_UP_PANEL, msg);
    } else {
        ui->open(LEVEL_UP_PANEL, msg);
    }
}

}  // namespace game
