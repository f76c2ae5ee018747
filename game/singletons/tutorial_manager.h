#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"

namespace game {

class PanelTutorial;
struct TutorialInfo;

// The tutorials' state and their overlays. Two kinds of state, kept apart:
// - the in-run steps (`TutorialType`): one-time hint overlays in runs, in the shop and at two
//   places of the menus; the steps done are the save file's list (ProgressData). Their overlays
//   wait in `panels`, the head shown, the others hidden, so that one shows at a time.
// - the modules of the menus (`ExternalType`), each with a status in the other data's tutorial
//   map, by module id as text: 0 or absent locked, 1 unlocked, 10 x step + 1 done up to a step,
//   100 its tutorial done. Statuses only go up, and are saved at every change. Beside them the
//   one module tutorial in progress (not saved) and the signals that drive the title screen's
//   chain of unlock popups and finger guides.
// It also starts the first-launch tutorial run.
//
// The overlays (PanelTutorial) are its children, so they outlive scene changes; it frees them
// when they are tapped. It reads the other data when it starts, so it starts after OtherData.
class TutorialManager : public engine::Node {
public:
    // Steps of the in-run tutorial.
    enum TutorialType : int64_t {
        TEST = 0,
        OPER_MOVEMENT = 1,
        COLLECT_GOLD = 2,
        LEVEL_UP = 3,
        SHOP_BUY = 4,
        SHOP_COMBINE1 = 5,
        SHOP_COMBINE2 = 6,
        SHOP_COMBINE3 = 7,
        SHOP_LOCK = 8,
        CURRENCY_SHOP_CHEST = 9,
        GATCHA = 10,
        GATCHA_OPEN_BUTTON = 11,
    };
    // The modules of the menus; the values are the keys of their stored statuses.
    enum ExternalType : int64_t {
        START_GAME = 100000,
        CHARACTER_MODULE_UNLOCK = 10000,
        ACTIVITY_MODULE_UNLOCK = 10100,
        TALENT_MODULE_UNLOCK = 10200,
        CURRENCY_MODULE_UNLOCK = 10300,
        CHARACTER = 100100,
        TALENT = 100200,
        DAILY_SIGN = 100300,
        FIRST_CHARGE = 100400,
        CURRENCY = 100500,
        CURRENCY2 = 100501,
        CHARACTER_UPGRADE_1 = 100510,
        EVOLUATION = 100600,
        EVOLUATION2 = 100610,
        EVOLUATION2_1 = 100620,
        DAILY_PIECE = 100700,
        PARTROL = 100800,
        DAILY_TASK = 100900,
        FUND = 101000,
        MONTH_CARD = 101100,
        DAILY_GIFT = 101200,
        ACTIVITY = 101300,
        SEVENT_CHALLENGE = 101400,
        QUICK_PARTROL = 200000,
    };
    static constexpr std::array<ExternalType, 24> ALL_MODULES = {START_GAME,
                                                                 CHARACTER_MODULE_UNLOCK,
                                                                 ACTIVITY_MODULE_UNLOCK,
                                                                 TALENT_MODULE_UNLOCK,
                                                                 CURRENCY_MODULE_UNLOCK,
                                                                 CHARACTER,
                                                                 TALENT,
                                                                 DAILY_SIGN,
                                                                 FIRST_CHARGE,
                                                                 CURRENCY,
                                                                 CURRENCY2,
                                                                 CHARACTER_UPGRADE_1,
                                                                 EVOLUATION,
                                                                 EVOLUATION2,
                                                                 EVOLUATION2_1,
                                                                 DAILY_PIECE,
                                                                 PARTROL,
                                                                 DAILY_TASK,
                                                                 FUND,
                                                                 MONTH_CARD,
                                                                 DAILY_GIFT,
                                                                 ACTIVITY,
                                                                 SEVENT_CHALLENGE,
                                                                 QUICK_PARTROL};
    static constexpr int64_t STATUS_UNLOCKED = 1;
    static constexpr int64_t STATUS_COMPLETED = 100;

    TutorialManager() : engine::Node("TutorialManager") {}

    // The overlay's scene, made once per overlay.
    std::string tutorial_panel_prefab = "res://assets/ui_res/tutorial/PanelTutorial.tscn";
    // The character the CURRENCY tutorial's chest gives and the character page then points at.
    int64_t Tutorial_give_Role_id = 10004;
    // Set before a finger guide of the title screen: its overlay shows the turned hand with
    // `special_text`, then clears both.
    bool special_finger = false;
    std::string special_text;
    // Whether the current module tutorial is one whose finger may be the special hand.
    bool special_hand_applies() const;
    // The run's player, for the collect-gold step.
    engine::Handle<engine::Node> _player;

    // The names of the enumerations' values ("LEVEL_UP", "CHARACTER_MODULE_UNLOCK"); empty for
    // a value that is none of them.
    static std::string_view type_name(int64_t type);
    static std::string_view module_name(int64_t type);

    // ---- in-run steps
    bool is_complete_tutorial(int64_t type) const;
    // Records an in-run step as done (a value above 0 only) and saves.
    void tutorial_complete_type(int64_t type);
    // Forgets every finished step and saves; a tutorial run starts with it.
    void clear_tutorial();
    // Queues the overlay of an in-run step pointing at `node` (none for the movement step)
    // after `delay` seconds; a step already finished or already queued is not queued again,
    // unless `ignore_tutorial`. The tap completes the step and then runs `callback` (for the
    // lottery step without one: the lottery button's guide callback).
    void show_panel_by_control(const engine::Node* node, int64_t type, double delay = 0,
                               bool ignore_tutorial = false, std::function<void()> callback = {});
    // The hint of a step; "" for a step without one.
    std::string get_dec(int64_t type) const;
    // Called by an overlay after its tap: takes it out of the queue, frees it and shows the
    // next one queued.
    void free_panel(PanelTutorial* panel);
    // Whether an in-run overlay is queued: the run ignores focus changes meanwhile.
    bool in_tutorialing() const { return !panels.empty(); }
    // The in-run overlays, the head showing.
    std::vector<PanelTutorial*> panels;

    // ---- finger guides of the menus (outside the in-run queue): point at `touch_node`; a tap
    // on it completes nothing by itself and runs `node_callback` once.
    PanelTutorial* show_exteranl_tutorial(const engine::Node* touch_node, const std::string& msg,
                                          const engine::Node* msg_node,
                                          std::function<void()> node_callback);
    PanelTutorial* show_external_tutorial_simple(const engine::Node* touch_node,
                                                 std::function<void()> node_callback);
    // Makes `type` the current module tutorial first.
    PanelTutorial* show_external_tutorial_type(int64_t type, const engine::Node* touch_node,
                                               std::function<void()> node_callback);
    // Stays out of sight until `yield_signal` fires, then points.
    PanelTutorial* show_external_tutorial_yield(const engine::Node* touch_node,
                                                std::function<void()> node_callback,
                                                engine::Signal<>& yield_signal);

    // ---- module statuses
    int64_t get_module_status(int64_t type) const;
    bool is_module_unlock(int64_t type) const { return get_module_status(type) > 0; }
    bool is_module_tutorial_completed(int64_t type) const {
        return get_module_status(type) == STATUS_COMPLETED;
    }
    bool is_module_tutorial_completed_step(int64_t type, int64_t step) const {
        return get_module_status(type) == 10 * step + 1;
    }
    // From locked to unlocked only: saves and emits `module_unlock`.
    void set_module_unlock(int64_t type);
    // Marks an unlocked module's tutorial done (a locked one stays locked) and saves, after its
    // side unlocks; with `immediately` no module tutorial runs any more, and with `check_next`
    // as well the next one may be looked for.
    void complete_moduel_tutorial(int64_t type, bool immediately = true, bool check_next = true);
    // An unlocked module's tutorial done up to `step`; saved only with `save`.
    void complete_moduel_tutorial_step(int64_t type, int64_t step, bool save = false);
    // Whether a module's tutorial is due: unlocked and not done, plus the evolution modules'
    // own conditions.
    bool check_show_tutorial(int64_t type) const;
    bool check_show_tutorial_by_step(int64_t type, int64_t step) const {
        return is_module_unlock(type) && is_module_tutorial_completed_step(type, step);
    }
    // The developer's skip: every module unlocked with its tutorial done.
    void Skip_All_Moudle_Tutorial();

    // ---- the module tutorial in progress (0: none)
    int64_t current_external_type = 0;
    void set_external_type(int64_t type) { current_external_type = type; }
    bool is_tutorial_opened() const { return current_external_type > 0; }
    bool in_tutorial(int64_t type) const { return current_external_type == type; }
    void clear_moduel_tutorial();
    // The screen is free: the next module tutorial may be looked for.
    void enter_next_tutorial() { tutorial_complete.emit(0); }
    // First launch: when the first run was never started, starts it as the current module
    // tutorial (App.new_game(true)) and answers true.
    bool check_start_game_tutorial();

    engine::Signal<int64_t> module_unlock;
    engine::Signal<int64_t> tutorial_complete;

protected:
    void _ready() override;

private:
    void save_statuses() const;
    // No module tutorial runs any more: the panels it held back may follow.
    void end_module_tutorial();
    PanelTutorial* make_panel();

    TutorialInfo* tutorial_info = nullptr;
};

}  // namespace game
