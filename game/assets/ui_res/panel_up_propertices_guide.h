#pragma once

#include "game/assets/ui_res/module_guide_panel.h"
#include "game/singletons/panel_names.h"

namespace game {

// "PanelUpProperticesGuide": after a lost run, how to grow stronger. Its entries lead to the
// shop's token rows, the Robots tab and the talents; each shows only while its module is open,
// and the guide shows only when all three are: otherwise it closes as it opens.
class PanelUpProperticesGuide : public ModuleGuidePanel {
public:
    static constexpr const char* NAME = panel_names::UP_PROPERTIES_GUIDE;

    PanelUpProperticesGuide();

    void open(const engine::Dictionary& msg) override;

    ItemGuideGo* gold_entry() const { return gold_; }
    ItemGuideGo* character_entry() const { return character_; }
    ItemGuideGo* talent_entry() const { return talent_; }

private:
    ItemGuideGo* gold_ = nullptr;
    ItemGuideGo* character_ = nullptr;
    ItemGuideGo* talent_ = nullptr;
};

}  // namespace game
