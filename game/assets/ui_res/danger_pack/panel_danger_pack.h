#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/control.h"
#include "game/singletons/panel_names.h"
#include "game/singletons/ui_panel.h"

namespace engine {
class HBoxContainer;
class PanelContainer;
}  // namespace engine

namespace game {

class MyMenuButton;
class PageDangerPack;
class PanelClose;
struct GameDRIap;

// "PanelDangerPack": a pager over the zone packs of the unlocked zones that are not bought yet,
// one page each, with a dot per page and next / previous buttons. It opens on the last page
// (the highest zone's), or on {"pageNo": n}; a pack bought while it shows makes it build its
// pages again, the current one held to the new last page.
class PanelDangerPack : public engine::Control, public MessagePanel, public ClosablePanel {
public:
    static constexpr const char* NAME = panel_names::DANGER_PACK;
    static constexpr double PAGE_WIDTH = 920;
    static constexpr double SLIDE_SECONDS = 0.333;
    static constexpr double JUMP_SECONDS = 0.05;

    PanelDangerPack();

    // {"on_menus": true} (the home page) shows the last page, {"pageNo": n} page n.
    void open(const engine::Dictionary& msg) override;
    engine::BaseButton* close_control() const override;

    void next_page();
    void previous_page();

    int64_t page_no() const { return _pageNo; }
    int64_t max_page_no() const { return _max_PageNo; }
    const std::vector<PageDangerPack*>& pages() const { return pages_; }
    engine::HBoxContainer* dots() const { return dots_; }
    MyMenuButton* next_button() const { return next_; }
    MyMenuButton* previous_button() const { return previous_; }
    bool sliding() const { return sliding_; }

protected:
    void _ready() override;

private:
    void build_pages();
    void go_to_page(bool slide);
    void set_buttons();
    void update_dots();
    void on_danger_pack_purchase(const std::string& iap_id);

    engine::PanelContainer* board_ = nullptr;
    PanelClose* close_ = nullptr;
    engine::Control* window_ = nullptr;
    engine::HBoxContainer* strip_ = nullptr;
    engine::HBoxContainer* dots_ = nullptr;
    MyMenuButton* previous_ = nullptr;
    MyMenuButton* next_ = nullptr;
    std::vector<const GameDRIap*> _danger_pack_config_array;
    std::vector<PageDangerPack*> pages_;
    int64_t _pageNo = 0;
    int64_t _max_PageNo = 0;
    bool sliding_ = false;
};

}  // namespace game
