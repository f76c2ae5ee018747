#include "game/UINew/panel_shop.h"

#include <string>

#include "engine/engine.h"
#include "engine/render/canvas_layer.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "game/assets/ui_res/panel_look.h"
#include "game/singletons/ad_manager.h"
#include "game/singletons/data/progress_data.h"
#include "game/singletons/menu_data.h"
#include "game/singletons/run_data.h"
#include "game/singletons/service_access.h"
#include "game/singletons/text.h"

namespace game {

namespace {

engine::Label* shop_label(engine::Node* parent, const char* name, int size, engine::Color colour) {
    auto* label = parent->add_new<engine::Label>(name);
    label->add_theme_font_size_override("font_size", size);
    label->add_theme_color_override("font_color", colour);
    label->set_align(engine::HAlign::CENTER);
    label->set_auto_translate(false);
    return label;
}

}  // namespace

PanelShop::PanelShop() : engine::Node("PanelShop") {
    auto* layer = add_child(std::make_unique<engine::CanvasLayer>("UI", 1));
    auto* ground = layer->add_new<engine::ColorRect>("Ground", panel_look::OUTLINE);
    ground->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    auto* column = layer->add_new<engine::VBoxContainer>("Column");
    column->set_anchors_and_offsets_preset(engine::LayoutPreset::TOP_WIDE, 200);
    column->add_theme_constant_override("separation", 40);
    title_ = shop_label(column, "Title", 80, panel_look::ACCENT);
    gold_ = shop_label(column, "Gold", 56, panel_look::TEXT);
    go_ = layer->add_new<engine::Button>("GoButton", "SHOP_GO");
    go_->add_theme_font_size_override("font_size", 52);
    go_->set_anchors_and_offsets_preset(engine::LayoutPreset::CENTER_BOTTOM);
    go_->set_custom_minimum_size({460, 140});
    go_->set_position({-230, -320});
    go_->pressed.connect(this, &PanelShop::go);
}

void PanelShop::_ready() {
    auto* run = service<RunData>(*this);
    const auto* text = service<Text>(*this);
    if (!run || !text) return;
    title_->set_text(text->text("SHOP_TITLE", {std::to_string(run->current_wave)}));
    gold_->set_text(text->text("SHOP_GOLD", {std::to_string(run->gold)}));
    auto* ads = service<AdManager>(*this);
    if (ads && run->shop_inter_ad_count > 0 && ads->has_interstitial()) {
        ads->show_inter(AdManager::IN_GAME_SHOP_INTER);
        --run->shop_inter_ad_count;
    }
}

void PanelShop::go() {
    auto* run = service<RunData>(*this);
    const auto* menus = service<MenuData>(*this);
    if (!run || !menus) return;
    ++run->current_wave;
    if (auto* progress = service<ProgressData>(*this)) progress->save_run_state();
    if (get_tree()->change_scene(menus->game_scene) != engine::Error::OK)
        engine_of(*this).log().error("shop: no run scene at " + menus->game_scene);
}

}  // namespace game
