/*
 * Turns the talent page's message into what both node dialogs show. `open` copies the message into
 * the protected fields, asks the mastery service for the node and its talent, fills the common
 * picture, name and text, and then lets the subclass add its part through `show_node`, which
 * relies on those fields being set.
 */
#include "game/assets/ui_res/mastery_ui/stat_preview.h"

#include <optional>

#include "engine/engine.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/singletons/mastery_manager.h"
#include "game/singletons/resource_manager.h"
#include "game/singletons/service_access.h"

namespace game {

namespace {

constexpr double ICON = 150;

}  // namespace

StatPreview::StatPreview(std::string name, const char* close_key) : BoardPanel(std::move(name)) {
    icon_ = column()->add_new<engine::TextureRect>("Icon");
    icon_->set_custom_minimum_size({ICON, ICON});
    icon_->set_expand(true);
    icon_->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    icon_->set_h_size_flags(engine::SIZE_SHRINK_CENTER);
    icon_->set_mouse_filter(engine::MouseFilter::IGNORE);
    // Index 0 puts the picture above everything the board has already placed in the column.
    column()->move_child(icon_, 0);
    // `open` sets both texts already translated, so they must not be taken for keys and looked up
    // a second time.
    title_label()->set_auto_translate(false);
    text_label()->set_auto_translate(false);
    auto* close = add_button("CloseButton", close_key);
    close->pressed.connect(this, &BoardPanel::close_panel);
    close_ = close;
}

void StatPreview::open(const engine::Dictionary& msg) {
    row_ = msg.get("row").to_int();
    talent_ = msg.get("talent").to_int();
    idx_ = msg.get("idx").to_int();
    level_idx_ = msg.get("level_idx").to_int();
    price_ = msg.get("price").to_int();
    enough_pay_ = msg.get("enough_pay").to_bool();
    high_ = msg.get("is_high_talent").to_bool();
    method_ = msg.get("method").to_string();
    target_ = msg.get("target").as_node();

    const auto* mastery = service<MasteryManager>(*this);
    const auto* resources = service<ResourceManager>(*this);
    // The node is found by its place in the row, `level_idx_`, not by `idx_`, its place in the
    // chain. Without the service or the node, the amount, unlock level and price id all become 0.
    const std::optional<MasteryNode> node =
        mastery ? mastery->get_node(row_, talent_, level_idx_) : std::nullopt;
    const ItemMasteryItem* talent = mastery ? mastery->get_MasteryItem_config(talent_) : nullptr;
    const int64_t amount = node ? node->amount : 0;
    unlock_level_ = node ? node->unlock_level : 0;
    price_reward_id_ = node ? node->price_reward_id : 0;
    engine::Engine& eng = engine_of(*this);
    if (talent && resources) {
        icon_->set_texture(resources->get_masteryIconTexture_by_gamemastery(*talent));
        text_label()->set_text(
            resources->get_masterydescI8n_by_gamemastery(*talent, std::to_string(amount)));
    }
    title_label()->set_text(talent ? eng.translation().tr(talent->mastery_name_key)
                                   : std::string());
    // Must stay last: the subclasses read the unlock level and the price id set above.
    show_node();
}

}  // namespace game
