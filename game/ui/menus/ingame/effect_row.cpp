/*
 * Sets an icon and a rich text side by side, the text taking the width that is left over.
 */
#include "game/ui/menus/ingame/effect_row.h"

#include "engine/ui/margin_container.h"
#include "engine/ui/rich_text_label.h"
#include "engine/ui/texture_rect.h"

namespace game {

EffectRow::EffectRow() : engine::HBoxContainer("EffectRow") {
    icon_ = add_new<engine::TextureRect>("Icon");
    icon_->set_custom_minimum_size({ICON_SIZE, ICON_SIZE});
    icon_->set_expand(true);
    icon_->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    auto* holder = add_new<engine::MarginContainer>("LabelHolder");
    holder->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    desc_ = holder->add_new<engine::RichTextLabel>("Desc");
    desc_->set_fit_content_height(true);
}

void EffectRow::show_label_info(std::shared_ptr<engine::Texture> icon, const std::string& text) {
    icon_->set_texture(std::move(icon));
    // Asks the picture itself, as `icon` may be empty after the move above. Without a texture the
    // square is hidden, and a later call with one shows it again.
    icon_->set_visible(icon_->get_texture() != nullptr);
    desc_->set_text(text);
}

}  // namespace game
