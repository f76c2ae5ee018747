#pragma once

#include <cstdint>
#include <string>

#include "engine/core/object.h"
#include "game/assets/ui_res/board_panel.h"

namespace engine {
class TextureRect;
}  // namespace engine

namespace game {

// What both dialogs of a talent node show: the talent's picture, its name and what it teaches.
// Opened by the talent page with {"name", "row", "talent", "idx", "level_idx", "price",
// "enough_pay", "method", "is_high_talent", "target"}: the node's row and talent ids, its places
// in its chain and in its row, its price, whether the player holds it, the page's purchase to
// call and the page itself (which may be gone by the time the player answers).
class StatPreview : public BoardPanel {
public:
    void open(const engine::Dictionary& msg) override;

    engine::TextureRect* icon() const { return icon_; }
    engine::BaseButton* close_control() const override { return close_; }

protected:
    StatPreview(std::string name, const char* close_key);
    // The dialog's own part, once the common one is shown.
    virtual void show_node() = 0;

    int64_t row_ = 0;
    int64_t talent_ = 0;
    int64_t idx_ = 0;
    int64_t level_idx_ = 0;
    int64_t price_ = 0;
    int64_t unlock_level_ = 0;
    int64_t price_reward_id_ = 0;
    bool enough_pay_ = false;
    bool high_ = false;
    std::string method_;
    engine::Handle<engine::Node> target_;

private:
    engine::TextureRect* icon_ = nullptr;
    engine::BaseButton* close_ = nullptr;
};

}  // namespace game
