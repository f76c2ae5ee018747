/*
 * Shows one stat as an icon beside rich text. The panel that owns the row passes the key and both
 * numbers; the key serves to find the icon, and the numbers go through stat_text, which builds the
 * markup without touching the row and so can be called on its own.
 */
#include "game/ui/menus/role_upgrades/role_upgrade_stat.h"

#include <algorithm>
#include <cctype>

#include "engine/core/number_format.h"
#include "engine/engine.h"
#include "engine/ui/rich_text_label.h"
#include "engine/ui/texture_rect.h"
#include "game/singletons/item_service.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/service_access.h"

namespace game {

RoleUpgradeStat::RoleUpgradeStat(std::string name) : engine::HBoxContainer(std::move(name)) {
    add_theme_constant_override("separation", 10);
    set_mouse_filter(engine::MouseFilter::IGNORE);
    icon_ = add_new<engine::TextureRect>("Icon");
    icon_->set_custom_minimum_size({48, 48});
    icon_->set_expand(true);
    icon_->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    label_ = add_new<engine::RichTextLabel>("Label");
    label_->set_fit_content_height(true);
    label_->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    label_->add_theme_font_size_override("font_size", text_size::DESCRIPTION);
    label_->add_theme_color_override("default_color", panel_look::TEXT);
}

// The plus sign is fixed text, so the second number is meant to be a gain: 5 and 2 give " 5 (+2)"
// with the bracketed gain in green.
std::string RoleUpgradeStat::stat_text(double key_value, double tmp_value) {
    return " " + engine::format_number(key_value) + " ([color=#00ff00]+" +
           engine::format_number(tmp_value) + "[/color])";
}

void RoleUpgradeStat::show_stat(std::string_view stat_key, double key_value, double tmp_value) {
    std::string lower(stat_key);
    // The icon lookup gets a lower-case key. The unsigned char parameter matters, since
    // std::tolower is undefined for negative char values.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const auto* items = service<ItemService>(*this);
    const std::string icon = items ? items->get_stat_small_icon(lower) : std::string();
    // With no icon the texture is cleared, so a reused row does not keep the previous stat's
    // picture.
    icon_->set_texture(icon.empty() ? nullptr : engine_of(*this).textures().load(icon));
    label_->set_text(stat_text(key_value, tmp_value));
}

}  // namespace game
