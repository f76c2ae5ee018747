/*
 * Shows how far one robot has evolved and lets the player buy its next quality step. open()
 * fetches the stored record and the resource, sets the fixed pictures and name, and calls
 * show_stars(), which draws everything that depends on the quality. Pressing the evolution button
 * asks Characters for the step and calls show_stars() again, so opening and evolving share one
 * drawing path. Both rely on detail_character_id and store, which open() must have set. The
 * tutorial is advanced from open() and from the button handler.
 */
#include "game/assets/ui_res/role_upgrades/ui_role_evolution.h"

#include <algorithm>
#include <string>

#include "engine/engine.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/rich_text_label.h"
#include "engine/ui/texture_rect.h"
#include "game/items/character_data.h"
#include "game/singletons/app.h"
#include "game/singletons/characters.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/service_access.h"
#include "game/singletons/tutorial_manager.h"
#include "game/singletons/ui.h"
#include "game/ui/menus/global/my_menu_button.h"
#include "game/ui/menus/role_upgrades/quality_stars.h"

namespace game {

namespace {

// Tints the text of steps not yet reached; SHORT_COLOUR marks a price the player can't pay.
const engine::Color GREY = engine::Color::from_rgba8(140, 136, 146);
const engine::Color SHORT_COLOUR = engine::Color::from_rgba8(230, 60, 50);

// Gives a square picture that keeps the image's proportions and lets the mouse through to what
// lies behind it.
engine::TextureRect* step_picture(engine::Node* parent, const std::string& name, double side) {
    auto* picture = parent->add_new<engine::TextureRect>(name);
    picture->set_custom_minimum_size({side, side});
    picture->set_expand(true);
    picture->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    picture->set_mouse_filter(engine::MouseFilter::IGNORE);
    return picture;
}

}  // namespace

UIRoleEvolution::UIRoleEvolution() : BoardPanel(UI::node_name_of(NAME)) {
    text_label()->hide();
    title_label()->set_name("RoleName");
    // open() sets text that has already gone through tr(), so the label must not translate it
    // again.
    title_label()->set_auto_translate(false);
    role_icon_ = step_picture(column(), "RoleIcon", 220);
    stars_ = column()->add_child(std::make_unique<QualityStars>(56));
    stars_->set_alignment(engine::BoxContainer::Alignment::CENTER);
    for (size_t i = 0; i < steps_.size(); ++i) {
        // Index 0 is quality 2 and index 3 is quality 5, so the rows are named "Quality2" to
        // "Quality5". Quality 1 has no row because there is no step to reach it.
        const std::string q = std::to_string(FIRST_STEP + static_cast<int64_t>(i));
        auto* row = column()->add_new<engine::HBoxContainer>("Quality" + q);
        row->add_theme_constant_override("separation", 16);
        Step& step = steps_[i];
        step.image = step_picture(row, "UnlockProperties" + q, 80);
        // The lock is a child of the step's picture: 40 wide at offset 40, it covers the lower
        // right quarter of the 80-wide square and moves along with it.
        step.lock = step_picture(step.image, "Quality" + q + "Lock", 40);
        step.lock->set_size({40, 40});
        step.lock->set_position({40, 40});
        step.tip = row->add_new<engine::RichTextLabel>("Quality" + q + "Tip");
        step.tip->set_fit_content_height(true);
        step.tip->set_h_size_flags(engine::SIZE_EXPAND_FILL);
        step.tip->add_theme_font_size_override("font_size", text_size::NOTE);
    }
    auto* bar_row = column()->add_new<engine::HBoxContainer>("Progress");
    piece_frame_ = step_picture(bar_row, "PieceFrame", 60);
    quality_progress_ = bar_row->add_new<engine::ProgressBar>("QualityProgress");
    // The label laid over the whole bar gives the exact piece count, so the built-in percentage is
    // switched off.
    quality_progress_->set_show_percentage(false);
    quality_progress_->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    quality_progress_->set_custom_minimum_size({0, 44});
    quality_progress_->set_v_size_flags(engine::SIZE_SHRINK_CENTER);
    quality_label_ = quality_progress_->add_new<engine::Label>("QualityLabel");
    quality_label_->set_auto_translate(false);
    quality_label_->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    quality_label_->set_align(engine::HAlign::CENTER);
    quality_label_->set_valign(engine::VAlign::CENTER);
    quality_label_->add_theme_font_size_override("font_size", text_size::NOTE);
    // Moves the buttons below the rows just added, as the button row was in the column before
    // them.
    column()->move_child(button_row(), column()->get_child_count() - 1);
    return_ = add_button("BtnReturn", "MENU_BACK");
    return_->pressed.connect(this, &UIRoleEvolution::on_return_pressed);
    evolution_ = button_row()->add_new<MyMenuButton>("ButtonEvolution", "ROLE_EVOLUTION");
    evolution_->add_theme_font_size_override("font_size", text_size::ACTION);
    evolution_->set_custom_minimum_size({0, 120});
    evolution_->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    evolution_->pressed.connect(this, &UIRoleEvolution::on_evolution_pressed);
    // The price is a child of the button, anchored to its lower edge; the top offset of -40 makes
    // it a strip 40 high, which the button's minimum height of 120 leaves room for.
    price_label_ = evolution_->add_new<engine::Label>("Label");
    price_label_->set_auto_translate(false);
    price_label_->set_anchors_and_offsets_preset(engine::LayoutPreset::BOTTOM_WIDE);
    price_label_->set_offset(engine::Side::TOP, -40);
    price_label_->set_align(engine::HAlign::CENTER);
    price_label_->add_theme_font_size_override("font_size", text_size::SMALL_BODY);
}

engine::BaseButton* UIRoleEvolution::close_control() const { return return_; }

// Valid for qualities 2 to 5. Anything else throws std::out_of_range from at(): quality 1 gives
// -1, which becomes a huge index in the cast, so it isn't mistaken for a valid slot.
engine::Control* UIRoleEvolution::step_lock(int64_t quality) const {
    return steps_.at(static_cast<size_t>(quality - FIRST_STEP)).lock;
}

engine::RichTextLabel* UIRoleEvolution::step_tip(int64_t quality) const {
    return steps_.at(static_cast<size_t>(quality - FIRST_STEP)).tip;
}

int64_t UIRoleEvolution::lit_stars() const { return stars_->lit(); }

void UIRoleEvolution::open(const engine::Dictionary& msg) {
    auto* characters = service<Characters>(*this);
    if (!characters) return;
    detail_character_id = msg.get("character_id").to_int();
    // Kept for the life of the screen, as show_stars() reads the quality from it on every redraw.
    // It may be empty, in which case show_stars() returns without drawing.
    store = characters->get_character_store(detail_character_id);
    character_res = characters->get_character_res_by_id(detail_character_id);
    engine::Engine& eng = engine_of(*this);
    if (character_res) {
        title_label()->set_text(eng.translation().tr(character_res->name));
        role_icon_->set_texture(eng.textures().load(character_res->icon));
        piece_frame_->set_texture(eng.textures().load(character_res->piece_icon));
    }
    show_stars();
    auto& tutorials = required_service<TutorialManager>(*this);
    // In the first tutorial the button is highlighted, and the callback is the same handler a
    // normal press uses, so that tutorial is completed there. The second one asks for no press and
    // is completed by opening the screen.
    if (tutorials.in_tutorial(TutorialManager::EVOLUATION)) {
        tutorials.show_external_tutorial_simple(evolution_, [this] { on_evolution_pressed(); });
    } else if (tutorials.in_tutorial(TutorialManager::EVOLUATION2_1)) {
        tutorials.complete_moduel_tutorial(TutorialManager::EVOLUATION2_1);
    }
}

// Redraws more than the stars: the steps, the piece bar, the button and the price as well. It can
// be called repeatedly because each widget that depends on the quality is set again in both
// directions.
void UIRoleEvolution::show_stars() {
    auto* characters = service<Characters>(*this);
    const auto* players = service<PlayerData>(*this);
    if (!characters || !store) return;
    engine::Textures& textures = engine_of(*this).textures();
    stars_->show_quality(store->quality);
    const auto locked_image = textures.load(STEP_LOCKED);
    const auto reached_image = textures.load(STEP_REACHED);
    const auto lock_mark = textures.load("res://ui/panels/locked_icon.svg");
    for (size_t i = 0; i < steps_.size(); ++i) {
        const int64_t q = FIRST_STEP + static_cast<int64_t>(i);
        // A step is reached when the quality equals it: at quality 3, steps 2 and 3 are bright,
        // while 4 and 5 are grey with a lock.
        const bool locked = store->quality < q;
        Step& step = steps_[i];
        step.image->set_texture(locked ? locked_image : reached_image);
        step.lock->set_texture(lock_mark);
        step.lock->set_visible(locked);
        step.tip->set_text(characters->get_character_quality_effect_text(detail_character_id, q));
        step.tip->set_modulate(locked ? GREY : engine::colors::WHITE);
    }
    if (store->quality < Characters::MAX_CHARACTER_QUALITY) {
        const std::vector<int64_t> pieces = characters->get_evolution_pieces(detail_character_id);
        // The list is expected as held pieces, then needed pieces. Any other size is read as 0 of
        // 0 rather than indexed.
        const int64_t held = pieces.size() == 2 ? pieces[0] : 0;
        const int64_t target = pieces.size() == 2 ? pieces[1] : 0;
        // The text stops at the target: 70 pieces held for a step of 50 reads "50/50".
        quality_label_->set_text(std::to_string(std::min(held, target)) + "/" +
                                 std::to_string(target));
        // At least 1, so that a target of 0 doesn't give the bar an empty range.
        quality_progress_->set_max(static_cast<double>(std::max<int64_t>(target, 1)));
        quality_progress_->set_value(static_cast<double>(held));
        evolution_->show();
        // Missing pieces disable the button. Missing diamonds just turn the price red, and the
        // button can still be pressed, so the payment has to be decided by Characters.
        evolution_->set_disabled(held < target);
        const int64_t price = characters->get_target_diamond(detail_character_id);
        price_label_->set_text(std::to_string(price));
        // Without PlayerData the balance is unknown and the price counts as not affordable.
        const bool affordable = players && players->getPlayer().diamond >= price;
        price_label_->add_theme_color_override("font_color",
                                               affordable ? engine::colors::WHITE : SHORT_COLOUR);
    } else {
        // At the highest quality there is no next target, so no pieces or price are asked for:
        // value and maximum are set equal to fill the bar, and the button disappears along with
        // its price label.
        quality_label_->set_text("MAX");
        quality_progress_->set_max(static_cast<double>(Characters::MAX_CHARACTER_QUALITY));
        quality_progress_->set_value(static_cast<double>(Characters::MAX_CHARACTER_QUALITY));
        evolution_->hide();
    }
}

void UIRoleEvolution::on_evolution_pressed() {
    auto* tutorials = service<TutorialManager>(*this);
    // Completed on the press itself, before the step is requested, so the tutorial moves on
    // whatever comes of the request.
    if (tutorials && tutorials->in_tutorial(TutorialManager::EVOLUATION))
        tutorials->complete_moduel_tutorial(TutorialManager::EVOLUATION);
    if (auto* characters = service<Characters>(*this))
        characters->character_evoluation(detail_character_id);
    // The result of the request isn't checked; drawing again from store shows the state as it now
    // is, changed or not.
    show_stars();
}

void UIRoleEvolution::on_return_pressed() { close_panel(); }

}  // namespace game
