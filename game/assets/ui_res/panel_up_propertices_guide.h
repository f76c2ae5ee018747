#pragma once

#include "game/assets/ui_res/board_panel.h"
#include "game/singletons/panel_names.h"

namespace game {

class ItemGuideGo;

// "PanelUpProperticesGuide": after a lost run, how to grow stronger. Its entries lead to the
// shop's token rows, the Robots tab and the talents; each shows only while its module is open,
// and the guide shows only when all three are: otherwise it closes as it opens.
class PanelUpProperticesGuide : public BoardPanel {
public:
    static constexpr const char* NAME = panel_names::UP_PROPERTIES_GUIDE;

    PanelUpProperticesGuide();

    void open(const engine::Dictionary& msg) override;

    ItemGuideGo* gold_entry() const { return gold_; }
    ItemGuideGo* character_entry() const { return character_; }
    ItemGuideGo* talent_entry() const { return talent_; }
    engine::BaseButton* close_control() const override;

private:
    void on_entry_pressed(const std::string& dec_key);

    ItemGuideGo* gold_ = nullptr;
    ItemGuideGo* character_ = nullptr;
    ItemGuideGo* talent_ = nullptr;
    engine::BaseButton* close_ = nullptr;
};

}  // namespace game
