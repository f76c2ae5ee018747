#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"

namespace game {

struct TutorialInfo;

// The tutorials' state: the in-run hints already seen (the save file's list of finished steps)
// and the modules of the menus with their statuses (the other data's tutorial map, by module id
// as text: 0 or absent locked, 1 unlocked, 100 its tutorial done), beside the one module
// tutorial in progress. The hint overlays and the title screen's chain of module tutorials come
// later; what runs now is the state they stand on and the first-launch tutorial run.
//
// It reads the other data when it starts, so it starts after OtherData.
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

    // ---- in-run steps
    bool is_complete_tutorial(int64_t type) const;
    // Forgets every finished step and saves; a tutorial run starts with it.
    void clear_tutorial();
    // Asks for the overlay of an in-run step, pointing at `node` (none for the movement step)
    // after `delay` seconds; a step already finished or already asked for is not asked again,
    // unless `ignore_tutorial`. The requests wait in `queued_tutorials` for the overlays.
    void show_panel_by_control(const engine::Node* node, int64_t type, double delay = 0,
                               bool ignore_tutorial = false);
    // Whether an overlay is showing: none is drawn yet, so never.
    bool in_tutorialing() const { return false; }
    // The hint panel that shows the requests pointing at a control, opened through UI.
    static constexpr const char* HINT_PANEL = "PanelTutorialHint";
    struct TutorialRequest {
        engine::Handle<const engine::Node> node;  // gone once the control is freed
        int64_t type = 0;
        double delay = 0;
    };
    std::vector<TutorialRequest> queued_tutorials;

    // ---- module statuses
    int64_t get_module_status(int64_t type) const;
    bool is_module_unlock(int64_t type) const { return get_module_status(type) > 0; }
    bool is_module_tutorial_completed(int64_t type) const {
        return get_module_status(type) == STATUS_COMPLETED;
    }
    // From locked to unlocked only: saves and emits `module_unlock`.
    void set_module_unlock(int64_t type);
    // Marks an unlocked module's tutorial done (a locked one stays locked) and saves, after its
    // side unlocks; with `immediately` no module tutorial runs any more, and with `check_next`
    // as well the next one may be looked for.
    void complete_moduel_tutorial(int64_t type, bool immediately = true, bool check_next = true);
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

    TutorialInfo* tutorial_info = nullptr;
};

}  // namespace game
