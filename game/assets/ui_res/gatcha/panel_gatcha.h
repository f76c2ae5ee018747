#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/control.h"
#include "game/singletons/panel_names.h"
#include "game/singletons/rewards/reward_entry.h"
#include "game/singletons/ui_panel.h"

namespace engine {
class Label;
class PanelContainer;
class TextureRect;
}  // namespace engine

namespace game {

class MyMenuButton;

// The lucky wheel "PanelGatcha": rolls for diamonds (one or ten), a key, the cycle's advert roll
// or the very first roll, which is free. The featured robot of the cycle shows on top, with the
// time left of the cycle, which runs while the panel is open. Short of diamonds, it leads to the
// shop's diamond rows. Rolls are made by the lottery service; the result panel shows them.
class PanelGatcha : public engine::Control, public ClosablePanel {
public:
    static constexpr const char* NAME = panel_names::GATCHA;

    PanelGatcha();

    void update_view();
    engine::BaseButton* close_control() const override;
    MyMenuButton* open_button() const { return open_; }
    MyMenuButton* open10_button() const { return open10_; }
    MyMenuButton* ad_button() const { return ad_; }
    MyMenuButton* keys_button() const { return keys_; }
    MyMenuButton* detail_button() const { return detail_; }
    engine::Label* time_left() const { return time_left_; }
    engine::Label* featured_label() const { return featured_; }

protected:
    void _ready() override;
    void _process(double delta) override;

private:
    void on_open(int64_t count);
    void on_open_ad();
    void on_open_keys();
    void on_ad_event(const std::string& place, bool given);
    void show_result(const RewardEntries& rewards);
    void to_shop();
    void close();
    void show_featured();

    engine::PanelContainer* board_ = nullptr;
    engine::TextureRect* featured_icon_ = nullptr;
    engine::Label* featured_ = nullptr;
    engine::Label* time_left_ = nullptr;
    MyMenuButton* open_ = nullptr;
    MyMenuButton* open10_ = nullptr;
    MyMenuButton* ad_ = nullptr;
    MyMenuButton* keys_ = nullptr;
    MyMenuButton* detail_ = nullptr;
    MyMenuButton* close_ = nullptr;
    bool closed_ = false;
};

}  // namespace game
