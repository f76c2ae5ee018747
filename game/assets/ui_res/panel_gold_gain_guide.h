#pragma once

#include "game/assets/ui_res/module_guide_panel.h"
#include "game/singletons/panel_names.h"

namespace game {

// "PanelGoldGainGuide": where brass tokens come from, shown when a purchase finds too few. Its
// entries lead to the shop's token rows, the daily tasks and the events; each shows only while
// its module is open, and the guide shows only when all three are: otherwise the player is told
// "GOLD_NOT_ENOUGH" and the guide closes at once.
class PanelGoldGainGuide : public ModuleGuidePanel {
public:
    static constexpr const char* NAME = panel_names::GOLD_GUIDE;
    static constexpr const char* SHOP_ENTRY_KEY = "GOLD_GAIN_DEC_SHOP";

    PanelGoldGainGuide();

    void open(const engine::Dictionary& msg) override;

    ItemGuideGo* gold_entry() const { return gold_; }
    ItemGuideGo* task_entry() const { return task_; }
    ItemGuideGo* activity_entry() const { return activity_; }

private:
    ItemGuideGo* gold_ = nullptr;
    ItemGuideGo* task_ = nullptr;
    ItemGuideGo* activity_ = nullptr;
};

}  // namespace game
