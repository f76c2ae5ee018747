#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/panel_container.h"

namespace engine {
class Button;
class HBoxContainer;
class Label;
}  // namespace engine

namespace game {

class MyMenuButton;

// One role pack's page: its robots and currencies as the store table lists them, its price and,
// for packs 1, 3 and 4, the time left on its offer ("PageRolePack1" to "PageRolePack4"). The
// countdown only informs: a pack stays buyable after it, as long as it is unbought. App grants
// the pack; paid, the page hides itself for good. A robot the player owns shows as the parts it
// is granted as.
class PageRolePack : public engine::PanelContainer {
public:
    // Pack 1 counts to the offer's start + 48 hours, pack 3 to its start + 120 hours, pack 4 to
    // its own start + 2 hours; pack 2 has no countdown.
    static constexpr int64_t PACK_1_HOURS = 48;
    static constexpr int64_t PACK_3_HOURS = 120;

    explicit PageRolePack(int pack);

    int pack() const { return pack_; }
    const std::string& iap_id() const { return _iap_id; }
    bool is_gained() const { return _isGained; }
    // The end of the countdown; 0 for a page without one or an offer not started.
    int64_t countdown_end() const;
    // The countdown's text as it shows now; hidden once the end has passed.
    void refresh_countdown();

    engine::Button* purchase_button() const;
    engine::Label* countdown_label() const { return countdown_; }
    // What the pack gives, one reward cell each.
    engine::HBoxContainer* items_row() const { return items_; }

protected:
    void _ready() override;

private:
    void load_iap_config();
    void _show_info();
    void on_purchase_pressed();
    void on_purchase_event(const std::string& iap_id);
    int64_t countdown_length() const;

    int pack_;
    std::string _iap_id;
    bool _isGained = false;
    engine::Label* title_ = nullptr;
    engine::HBoxContainer* items_ = nullptr;
    engine::Label* countdown_ = nullptr;
    MyMenuButton* purchase_ = nullptr;
};

}  // namespace game
