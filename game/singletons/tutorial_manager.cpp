/*
 * Runs two independent tutorial flows over the same overlay type. In-run steps enter through
 * show_panel_by_control(), wait in `panels` and leave through free_panel(), which reveals the next
 * one; their completion lives in ProgressData. Menu modules keep a numeric status in the map
 * borrowed from OtherData in _ready(), and move on through set_module_unlock() and
 * complete_moduel_tutorial(), whose signals tell listeners to look again. `current_external_type`
 * marks the module tutorial in progress, and clearing it also lets the UI open the panels it held
 * back.
 */
#include "game/singletons/tutorial_manager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/engine.h"
#include "engine/ui/control.h"
#include "game/singletons/app.h"
#include "game/singletons/characters.h"
#include "game/singletons/data/custom_data.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/data/progress_data.h"
#include "game/singletons/panel_tutorial.h"
#include "game/singletons/service_access.h"
#include "game/singletons/ui.h"

namespace game {

namespace {

// Indexed directly by the TutorialType value, so the order must follow the enumeration, which runs
// from 0 to 11 without gaps.
constexpr std::array<std::string_view, 12> TYPE_NAMES = {
    "TEST",      "OPER_MOVEMENT",       "COLLECT_GOLD",  "LEVEL_UP",
    "SHOP_BUY",  "SHOP_COMBINE1",       "SHOP_COMBINE2", "SHOP_COMBINE3",
    "SHOP_LOCK", "CURRENCY_SHOP_CHEST", "GATCHA",        "GATCHA_OPEN_BUTTON"};

// Parallel to ALL_MODULES, not to the enumeration's values: entry i names ALL_MODULES[i], so a
// module added or moved there needs the same change here.
constexpr std::array<std::string_view, 24> MODULE_NAMES = {"START_GAME",
                                                           "CHARACTER_MODULE_UNLOCK",
                                                           "ACTIVITY_MODULE_UNLOCK",
                                                           "TALENT_MODULE_UNLOCK",
                                                           "CURRENCY_MODULE_UNLOCK",
                                                           "CHARACTER",
                                                           "TALENT",
                                                           "DAILY_SIGN",
                                                           "FIRST_CHARGE",
                                                           "CURRENCY",
                                                           "CURRENCY2",
                                                           "CHARACTER_UPGRADE_1",
                                                           "EVOLUATION",
                                                           "EVOLUATION2",
                                                           "EVOLUATION2_1",
                                                           "DAILY_PIECE",
                                                           "PARTROL",
                                                           "DAILY_TASK",
                                                           "FUND",
                                                           "MONTH_CARD",
                                                           "DAILY_GIFT",
                                                           "ACTIVITY",
                                                           "SEVENT_CHALLENGE",
                                                           "QUICK_PARTROL"};

// The hints of the in-run steps, shown through the label's translation lookup.
std::string hint_of(int64_t type) {
    switch (type) {
        case TutorialManager::COLLECT_GOLD:  // its page shows no hint
            return "Collect energy and use it to buy weapons or items";
        case TutorialManager::LEVEL_UP: return "Select a property to upgrade";
        case TutorialManager::SHOP_BUY: return "TUTORIAL_SHOP_BUY";
        case TutorialManager::SHOP_COMBINE1: return "Click Equipment to organize equipment";
        case TutorialManager::SHOP_COMBINE2:
            return "Click \u201ccombine\u201d, you can combine two\nsame quality into high quality";
        case TutorialManager::SHOP_COMBINE3:
            return "Click \u201crecycle\u201d to sell the equipment";
        case TutorialManager::SHOP_LOCK: return "Click Lock, the next refresh won't go away";
        case TutorialManager::CURRENCY_SHOP_CHEST: return "Tap to open chest!";
        case TutorialManager::GATCHA: return "Unlock new characters here!";
        // Also reached by TEST, OPER_MOVEMENT and GATCHA_OPEN_BUTTON, which have no hint.
        default: return "";
    }
}

}  // namespace

std::string_view TutorialManager::type_name(int64_t type) {
    if (type < 0 || type >= static_cast<int64_t>(TYPE_NAMES.size())) return "";
    return TYPE_NAMES[static_cast<size_t>(type)];
}

std::string_view TutorialManager::module_name(int64_t type) {
    // The module values are sparse, so the name is found by position: CHARACTER (100100) stands at
    // index 5 in both arrays.
    for (size_t i = 0; i < ALL_MODULES.size(); ++i) {
        if (ALL_MODULES[i] == type) return MODULE_NAMES[i];
    }
    return "";
}

bool TutorialManager::special_hand_applies() const {
    return current_external_type == CURRENCY || current_external_type == CURRENCY2 ||
           current_external_type == TALENT || current_external_type == CHARACTER ||
           current_external_type == ACTIVITY;
}

void TutorialManager::_ready() {
    // The pointer is borrowed and stays owned by OtherData. While it is null, every module reads
    // as locked and status changes are dropped.
    if (auto* other = service<OtherData>(*this)) tutorial_info = &other->get_TutorialInfo();
}

bool TutorialManager::is_complete_tutorial(int64_t type) const {
    const auto* progress = service<ProgressData>(*this);
    // Without ProgressData a step counts as not done.
    return progress && progress->has_tutorial(type);
}

void TutorialManager::clear_tutorial() {
    if (auto* progress = service<ProgressData>(*this)) progress->clear_tutorial();
}

void TutorialManager::tutorial_complete_type(int64_t type) {
    // TEST is 0, so it is never recorded as done.
    if (type <= 0) return;
    if (auto* progress = service<ProgressData>(*this)) progress->save_tutorial(type);
}

std::string TutorialManager::get_dec(int64_t type) const { return hint_of(type); }

PanelTutorial* TutorialManager::make_panel() {
    std::unique_ptr<engine::Node> made = engine_of(*this).scenes().instance(tutorial_panel_prefab);
    // The type is checked while the unique_ptr still owns the node, so a scene of the wrong type
    // is destroyed here and never joins the tree. Past this point the manager owns the overlay as
    // its child and callers get a plain pointer, or null on failure.
    if (!dynamic_cast<PanelTutorial*>(made.get())) {
        engine_of(*this).log().error("tutorial -> no overlay at " + tutorial_panel_prefab);
        return nullptr;
    }
    return static_cast<PanelTutorial*>(add_child(std::move(made)));
}

void TutorialManager::show_panel_by_control(const engine::Node* node, int64_t type, double delay,
                                            bool ignore_tutorial, std::function<void()> callback) {
    if (!ignore_tutorial) {
        if (is_complete_tutorial(type)) return;
        // A step is recorded as done only later, so the queue is searched as well; otherwise a
        // second request made before the tap would queue the same step twice.
        for (const PanelTutorial* queued : panels) {
            if (queued->currency_type == type) return;
        }
    }
    PanelTutorial* panel = make_panel();
    if (!panel) return;
    // Null when `node` is null or is not a Control.
    const auto* target = dynamic_cast<const engine::Control*>(node);
    if (type == OPER_MOVEMENT) {
        panel->show_panel_operation(type);
    } else if (type == COLLECT_GOLD) {
        panel->show_collect_Gold_Content(type);
        // Recorded as soon as it is queued, not on a tap, even if the overlay is still hidden
        // behind another one.
        tutorial_complete_type(type);
    } else {
        // A callback given by the caller replaces this default, and then the counter is not
        // touched here.
        if (type == GATCHA && !callback) {
            callback = [this] {
                if (auto* counters = service<CustomData>(*this))
                    counters->gatcha_offer_viewed.set_value(1);
            };
        }
        panel->show_rect(target, type, get_dec(type), delay, std::move(callback));
    }
    // Tested before the push, so the new panel does not count itself: the first one stays as set
    // up, and a second is hidden until free_panel() brings it to the head.
    if (!panels.empty()) panel->hide_panel();
    panels.push_back(panel);
}

void TutorialManager::free_panel(PanelTutorial* panel) {
    // A module overlay is never queued; an in-run one leaves the queue wherever it stands.
    const auto queued = std::find(panels.begin(), panels.end(), panel);
    // Taken before the erase, which invalidates the iterator. With A, B, C queued, freeing A shows
    // B, while freeing B leaves A showing and C hidden. With an empty queue begin() equals end()
    // and this is true, which the empty() test below makes harmless.
    const bool was_head = queued == panels.begin();
    if (queued != panels.end()) panels.erase(queued);
    if (panel) panel->queue_free();
    if (was_head && !panels.empty()) panels.front()->show_panel();
}

PanelTutorial* TutorialManager::show_exteranl_tutorial(const engine::Node* touch_node,
                                                       const std::string& msg,
                                                       const engine::Node* /*msg_node*/,
                                                       std::function<void()> node_callback) {
    // Not added to `panels`, so a guide neither waits for the in-run overlays nor makes
    // in_tutorialing() true. The result is null when no overlay could be made.
    PanelTutorial* panel = make_panel();
    if (panel) {
        panel->show_external_tutorial(dynamic_cast<const engine::Control*>(touch_node), msg,
                                      std::move(node_callback));
    }
    return panel;
}

PanelTutorial* TutorialManager::show_external_tutorial_simple(const engine::Node* touch_node,
                                                              std::function<void()> node_callback) {
    return show_exteranl_tutorial(touch_node, "", nullptr, std::move(node_callback));
}

PanelTutorial* TutorialManager::show_external_tutorial_type(int64_t type,
                                                            const engine::Node* touch_node,
                                                            std::function<void()> node_callback) {
    // Set before the overlay is built, so special_hand_applies() already answers for `type` during
    // its setup. It stays set even when no overlay could be made.
    set_external_type(type);
    return show_external_tutorial_simple(touch_node, std::move(node_callback));
}

PanelTutorial* TutorialManager::show_external_tutorial_yield(const engine::Node* touch_node,
                                                             std::function<void()> node_callback,
                                                             engine::Signal<>& yield_signal) {
    // Built at once like the other guides; only its appearance waits for `yield_signal`, which is
    // passed by reference.
    PanelTutorial* panel = make_panel();
    if (panel) {
        panel->show_external_tutorial_yield(dynamic_cast<const engine::Control*>(touch_node),
                                            std::move(node_callback), yield_signal);
    }
    return panel;
}

int64_t TutorialManager::get_module_status(int64_t type) const {
    if (!tutorial_info) return 0;
    return tutorial_info->tutorial_map.get(std::to_string(type)).to_int();
}

void TutorialManager::save_statuses() const {
    if (auto* other = service<OtherData>(*this)) other->save();
}

void TutorialManager::set_module_unlock(int64_t type) {
    // Any status other than 0 returns early, so a module in progress or done is not set back to 1
    // and `module_unlock` is not emitted again.
    if (!tutorial_info || get_module_status(type) != 0) return;
    tutorial_info->tutorial_map.set(std::to_string(type), STATUS_UNLOCKED);
    save_statuses();
    // Emitted after the map is written and saved, so a listener that asks is_module_unlock() gets
    // true.
    module_unlock.emit(type);
}

void TutorialManager::complete_moduel_tutorial(int64_t type, bool immediately, bool check_next) {
    // These side unlocks do not depend on the status of `type` itself, and each one that takes
    // effect saves and emits on its own. DAILY_TASK matters further on: EVOLUATION2 is not due
    // until it is unlocked.
    if (type == TALENT) {
        set_module_unlock(DAILY_SIGN);
        set_module_unlock(DAILY_TASK);
    } else if (type == EVOLUATION2) {
        set_module_unlock(EVOLUATION2_1);
    }
    if (tutorial_info && get_module_status(type) > 0) {
        tutorial_info->tutorial_map.set(std::to_string(type), STATUS_COMPLETED);
        save_statuses();
    }
    // Without `immediately` only the status changes: the current module tutorial stays set and no
    // signal asks for the next.
    if (!immediately) return;
    end_module_tutorial();
    if (check_next) tutorial_complete.emit(0);
}

void TutorialManager::complete_moduel_tutorial_step(int64_t type, int64_t step, bool save) {
    if (!tutorial_info || get_module_status(type) <= 0) return;
    // Step 2 is stored as 21 and step 0 as 1, the same as freshly unlocked. The value ends in 1,
    // so it cannot be mistaken for STATUS_COMPLETED.
    tutorial_info->tutorial_map.set(std::to_string(type), 10 * step + 1);
    if (save) save_statuses();
}

bool TutorialManager::check_show_tutorial(int64_t type) const {
    if (!is_module_unlock(type) || is_module_tutorial_completed(type)) return false;
    const auto* players = service<PlayerData>(*this);
    // Without PlayerData the level is 0, which rules out EVOLUATION2 but not EVOLUATION.
    const int64_t level = players ? players->getPlayer().level : 0;
    const bool characters_open = is_module_unlock(CHARACTER_MODULE_UNLOCK);
    // Level 5 divides the two evolution tutorials, and finishing either one rules out the other.
    // At level 4 with a character counted, EVOLUATION can be due; at level 5 only EVOLUATION2 can.
    if (type == EVOLUATION) {
        auto* characters = service<Characters>(*this);
        return level < 5 && !is_module_tutorial_completed(EVOLUATION2) && characters &&
               characters->character_evolutaion_count() > 0 && characters_open;
    }
    if (type == EVOLUATION2) {
        return level >= 5 && !is_module_tutorial_completed(EVOLUATION) && characters_open &&
               is_module_unlock(DAILY_TASK);
    }
    // Follows EVOLUATION2, whose completion unlocks this module in complete_moduel_tutorial().
    if (type == EVOLUATION2_1) {
        return is_module_tutorial_completed(EVOLUATION2) &&
               !is_module_tutorial_completed(EVOLUATION) && characters_open;
    }
    return true;
}

void TutorialManager::Skip_All_Moudle_Tutorial() {
    for (ExternalType type : ALL_MODULES) {
        // The unlock has to come first, because completing ignores a locked module. Modules
        // already opened as a side unlock, such as DAILY_SIGN after TALENT, pass through it
        // unchanged. The default arguments also end the current tutorial and emit
        // `tutorial_complete` on every pass.
        set_module_unlock(type);
        complete_moduel_tutorial(type);
    }
}

void TutorialManager::end_module_tutorial() {
    // Cleared before the UI is called, so is_tutorial_opened() is already false when the queued
    // panel opens.
    current_external_type = 0;
    // The panels it held back may show now; nothing else would open them.
    if (auto* ui = service<UI>(*this)) ui->open_queued_panel();
}

void TutorialManager::clear_moduel_tutorial() {
    // Ends the current tutorial without changing its stored status, so a module left unfinished
    // can come due again.
    end_module_tutorial();
    tutorial_complete.emit(0);
}

bool TutorialManager::check_start_game_tutorial() {
    // Tests unlocked, not completed: a first run that was started but not finished is not started
    // again.
    if (is_module_unlock(START_GAME)) return false;
    // Set before the unlock, because the unlock emits `module_unlock` and its listeners should
    // already find START_GAME as the current tutorial. The status is stored before the run begins.
    set_external_type(START_GAME);
    set_module_unlock(START_GAME);
    if (auto* app = service<App>(*this)) app->new_game(true);
    return true;
}

}  // namespace game
