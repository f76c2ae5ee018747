/*
 * Fills a scalable frame with text rows, one for each effect, and sizes the frame so that the
 * special effects set its closed height. The rows are plain controls, so each copies its content's
 * minimum size to itself after its text is set, and the list then measures those sizes. A change
 * of the frame's expand state runs the sizing again.
 */
#include "game/ui/menus/role_upgrades/effect_details.h"

#include <memory>

#include "engine/ui/box_container.h"
#include "engine/ui/rich_text_label.h"
#include "engine/ui/texture_button.h"
#include "engine/ui/texture_rect.h"
#include "game/assets/ui_widget/scalable_frame.h"
#include "game/effects/effect.h"
#include "game/singletons/app.h"
#include "game/singletons/effect_context_source.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/service_access.h"

namespace game {

namespace {

// The width is fixed and the height follows the content, so a long text makes the row taller, not
// wider.
engine::RichTextLabel* row_text(engine::Node* parent, const char* name, int size, double width) {
    auto* label = parent->add_new<engine::RichTextLabel>(name);
    label->set_fit_content_height(true);
    label->set_custom_minimum_size({width, 0});
    label->add_theme_font_size_override("font_size", size);
    label->add_theme_color_override("default_color", panel_look::TEXT);
    label->set_mouse_filter(engine::MouseFilter::IGNORE);
    return label;
}

}  // namespace

EffectLabel::EffectLabel(std::string name) : engine::Control(std::move(name)) {
    set_mouse_filter(engine::MouseFilter::IGNORE);
    label_ = row_text(this, "LockedLabel", 32, EffectDetails::WIDTH - 40);
}

void EffectLabel::show_label_info(const std::string& txt) {
    label_->set_text(txt);
    // The size is read after the text is set, since the height depends on it.
    set_custom_minimum_size(label_->get_combined_minimum_size());
}

LargeEffectLabel::LargeEffectLabel(std::string name) : engine::Control(std::move(name)) {
    set_mouse_filter(engine::MouseFilter::IGNORE);
    auto* holder = add_new<engine::HBoxContainer>("LabelHolder");
    holder->add_theme_constant_override("separation", 12);
    holder->set_mouse_filter(engine::MouseFilter::IGNORE);
    icon_ = holder->add_new<engine::TextureRect>("Icon");
    icon_->set_custom_minimum_size({48, 48});
    icon_->set_mouse_filter(engine::MouseFilter::IGNORE);
    // The icon (48), the gap (12) and this text (560 - 100 = 460) add up to 520, the width an
    // EffectLabel's text has.
    desc_ = row_text(holder, "Desc", 36, EffectDetails::WIDTH - 100);
}

void LargeEffectLabel::show_label_info(const std::string& txt) {
    desc_->set_text(txt);
    // Child 0 is the holder, the one child the constructor adds directly; adding another before it
    // would break this.
    set_custom_minimum_size(
        dynamic_cast<engine::Control*>(get_child(0))->get_combined_minimum_size());
}

EffectDetails::EffectDetails(std::string name) : engine::Control(std::move(name)) {
    set_mouse_filter(engine::MouseFilter::IGNORE);
    frame_ = add_child(std::make_unique<ScalableFrame>());
    // Centres the 72 wide button: 560 / 2 - 36 = 244, so it spans 244 to 316.
    frame_->expand_button()->set_position({WIDTH / 2 - 36, 0});
    frame_->expand_button()->set_size({72, 72});
    frame_->expand_toggled.connect(this, &EffectDetails::fit_to_frame);
    set_custom_minimum_size({WIDTH, 0});
}

void EffectDetails::fit_to_frame() {
    // A hidden expand button takes no room, so its visibility must be settled before this runs.
    const double button =
        frame_->expand_button()->is_visible() ? ScalableFrame::EXPAND_BUTTON_OFFSET + 72 : 0.0;
    set_custom_minimum_size({WIDTH, frame_->bg()->get_size().y + button});
}

size_t EffectDetails::row_count() const { return frame_->layout()->get_child_count(); }

void EffectDetails::show_info(double character_id, int64_t quality) {
    // Empties the list first, so a repeated call replaces the rows instead of adding to them.
    engine::VBoxContainer* rows = frame_->layout();
    while (rows->get_child_count() > 0) rows->remove_child(rows->get_child(0));
    frame_->reset();
    auto& app = required_service<App>(*this);
    const EffectContext context = effect_context(*this);
    const App::Effects effects = app.get_character_quality_effects_to_level(character_id, quality);
    double special_height = 0;
    for (const auto& effect : effects) {
        if (!effect || !effect->is_special_effect) continue;
        auto* row = rows->add_child(std::make_unique<LargeEffectLabel>());
        row->show_label_info(effect->get_text(context, true, !effect->alt_text_key.empty()));
        special_height += row->get_custom_minimum_size().y;
    }
    // A second pass over the same effects keeps the special ones on top whatever their order in
    // the list.
    if (fill_not_special_effects) {
        for (const auto& effect : effects) {
            if (!effect || effect->is_special_effect) continue;
            rows->add_child(std::make_unique<EffectLabel>())
                ->show_label_info(effect->get_text(context, true, !effect->alt_text_key.empty()));
        }
    }
    rows->set_size({WIDTH, rows->get_combined_minimum_size().y});
    frame_->set_init_bg_size(WIDTH, special_height);
    frame_->set_target_rect_size(WIDTH, special_height);
    // With special rows 100 high and others adding 80, the list is taller than 100 and the button
    // may show; with special rows alone it has nothing to reveal.
    frame_->expand_button()->set_visible(frame_->show_expand_button &&
                                         rows->get_size().y > special_height);
    fit_to_frame();
}

}  // namespace game
