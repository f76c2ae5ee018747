/*
 * Draws a character card and keeps it in step with the character's stored progress. show_info
 * hands over a record, and refresh_info reads it afresh from Characters and sets every part of the
 * card for one of four states: locked, locked behind ads, upgradable or at top quality. Ad and
 * piece events lead back to refresh_info, so the visible state is decided in that one place.
 * Presses on the card select it and emit its character id, while the small button on the bar asks
 * AdManager for a reward ad.
 */
#include "game/assets/ui_widget/item_role_upgrade.h"

#include <algorithm>
#include <string>

#include "engine/core/tween.h"
#include "engine/engine.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/texture_rect.h"
#include "game/assets/ui_widget/shader_shiny.h"
#include "game/items/character_data.h"
#include "game/scripts/gen/config_enums.h"
#include "game/singletons/ad_manager.h"
#include "game/singletons/characters.h"
#include "game/singletons/item_service.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/resource_manager.h"
#include "game/singletons/service_access.h"
#include "game/ui/menus/global/my_menu_button.h"

namespace game {

namespace {

// Both helpers make their controls ignore the mouse, so that decorations laid over the card do not
// swallow its presses.
engine::TextureRect* picture(engine::Node* parent, const char* name, engine::Vector2 size) {
    auto* rect = parent->add_new<engine::TextureRect>(name);
    rect->set_custom_minimum_size(size);
    rect->set_size(size);
    rect->set_expand(true);
    rect->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    rect->set_mouse_filter(engine::MouseFilter::IGNORE);
    return rect;
}

engine::Label* card_label(engine::Node* parent, const char* name, int size) {
    auto* label = parent->add_new<engine::Label>(name);
    label->set_auto_translate(false);
    label->add_theme_font_size_override("font_size", size);
    label->add_theme_color_override("font_color", panel_look::TEXT);
    label->set_align(engine::HAlign::CENTER);
    label->set_valign(engine::VAlign::CENTER);
    label->set_mouse_filter(engine::MouseFilter::IGNORE);
    return label;
}

constexpr double FRAME = ItemRoleUpgrade::SIZE;
constexpr const char* AD_ICON = "res://ui/panels/ad_video.svg";
constexpr const char* LOCK_ICON = "res://ui/panels/locked_icon.svg";
constexpr const char* NEW_ICON = "res://ui/panels/red_dot.svg";
// The bar starts 8 below the square frame, which makes the card BAR_TOP + BAR_HEIGHT = FRAME + 48
// tall.
constexpr double BAR_TOP = FRAME + 8;
constexpr double BAR_HEIGHT = 40;

}  // namespace

ItemRoleUpgrade::ItemRoleUpgrade()
    : MyTextureButton("ItemRoleUpgrade"), ad_id(AdManager::PORVENA_GLIMMER_KNOT) {
    set_custom_minimum_size({FRAME, BAR_TOP + BAR_HEIGHT});
    set_expand(true);
    // The pivot is the middle of the square frame, not of the whole card with its bar, so the
    // press animation scales around the picture.
    set_pivot_offset({FRAME / 2, FRAME / 2});

    quality_frame_ = picture(this, "QuailtyFrame", {FRAME, FRAME});
    // icon_ must stay a ShaderShiny: refresh_info and unlock_anim cast it back with static_cast,
    // which checks nothing at run time.
    icon_ = quality_frame_->add_child(std::make_unique<ShaderShiny>("Icon"));
    // A margin of 0.12 on either side of 0.76 adds up to 1, which centres the icon; the lock below
    // does the same with 0.3, 0.4 and 0.3.
    icon_->set_position({FRAME * 0.12, FRAME * 0.12});
    icon_->set_size({FRAME * 0.76, FRAME * 0.76});
    icon_->set_expand(true);
    icon_->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    icon_->set_mouse_filter(engine::MouseFilter::IGNORE);
    auto* mask =
        quality_frame_->add_new<engine::ColorRect>("LockedMask", engine::Color{0, 0, 0, 0.45});
    mask->set_size({FRAME, FRAME});
    mask->set_mouse_filter(engine::MouseFilter::IGNORE);
    locked_mask_ = mask;
    locked_icon_ = picture(quality_frame_, "LockedIcon", {FRAME * 0.4, FRAME * 0.4});
    locked_icon_->set_position({FRAME * 0.3, FRAME * 0.3});
    auto* disabled = card_label(quality_frame_, "DisabledIcon", text_size::BODY);
    disabled->set_text("X");
    disabled->set_size({FRAME, FRAME});
    disabled_icon_ = disabled;
    auto* reward = quality_frame_->add_new<engine::Control>("RewardFrame");
    reward->set_mouse_filter(engine::MouseFilter::IGNORE);
    reward_frame_ = reward;
    new_tip_ = picture(quality_frame_, "NewTip", {34, 34});
    // The tip is 34 wide, so starting at FRAME - 42 leaves a margin of 8 on the right, equal to
    // the one at the top.
    new_tip_->set_position({FRAME - 42, 8});
    role_tag_ = picture(quality_frame_, "RoleTag", {72, 36});
    role_tag_->set_position({8, 8});

    auto* selection = add_new<engine::ColorRect>("SelFrame", engine::Color{1, 0.85, 0.3, 0.35});
    selection->set_size({FRAME, FRAME});
    selection->set_mouse_filter(engine::MouseFilter::IGNORE);
    sel_frame_ = selection;

    progress_ = add_new<engine::ProgressBar>("TextureProgress");
    progress_->set_show_percentage(false);
    progress_->set_position({0, BAR_TOP});
    progress_->set_size({FRAME, BAR_HEIGHT});
    progress_->set_mouse_filter(engine::MouseFilter::IGNORE);
    progress_label_ = card_label(progress_, "Label", text_size::CAPTION);
    progress_label_->set_size({FRAME, BAR_HEIGHT});
    progress_button_ = progress_->add_new<MyMenuButton>("Button");
    progress_button_->set_size({BAR_HEIGHT, BAR_HEIGHT});
    progress_button_->set_position({FRAME - BAR_HEIGHT, 0});
    // Zero alpha leaves the button without a visible picture while it still counts as shown; it is
    // the tap area at the right end of the bar.
    progress_button_->set_modulate({1, 1, 1, 0});
    auto* tip = card_label(this, "LockedTip", text_size::CAPTION);
    tip->set_text("LOCKED");
    // card_label switches translation off for numbers and ready text; this fixed word needs it
    // back on.
    tip->set_auto_translate(true);
    tip->set_position({0, BAR_TOP});
    tip->set_size({FRAME, BAR_HEIGHT});
    locked_tip_ = tip;
    piece_frame_ = picture(progress_, "PieceFrame", {BAR_HEIGHT, BAR_HEIGHT});
    ad_frame_ = picture(progress_, "ADFrame", {BAR_HEIGHT, BAR_HEIGHT});
    sel_frame_->hide();
}

engine::Control* ItemRoleUpgrade::locked_icon() const { return locked_icon_; }
engine::Control* ItemRoleUpgrade::new_tip() const { return new_tip_; }
engine::Control* ItemRoleUpgrade::piece_frame() const { return piece_frame_; }
engine::Control* ItemRoleUpgrade::ad_frame() const { return ad_frame_; }

// Connections wait until here because the services are looked up through the tree. AdManager and
// Characters are optional: without them the card still works but gets no updates from their
// events.
void ItemRoleUpgrade::_ready() {
    MyTextureButton::_ready();
    pressed.connect(this, &ItemRoleUpgrade::_on_ItemRoleUpgrade_pressed);
    button_down.connect(this, [this] { play("select", PRESS_SCALE, PRESS_BLEND); });
    button_up.connect(this, [this] { play("unselect", 1.0, PRESS_BLEND); });
    progress_button_->pressed.connect(this, &ItemRoleUpgrade::on_progress_button_pressed);
    if (auto* ads = service<AdManager>(*this))
        ads->ad_event.connect(this, &ItemRoleUpgrade::on_ad_event);
    if (auto* characters = service<Characters>(*this))
        characters->character_piece_event.connect(this, &ItemRoleUpgrade::on_character_piece);
    engine::Textures& textures = engine_of(*this).textures();
    ad_frame_->set_texture(textures.load(AD_ICON));
    locked_icon_->set_texture(textures.load(LOCK_ICON));
    new_tip_->set_texture(textures.load(NEW_ICON));
}

int64_t ItemRoleUpgrade::character_id() const { return data.config ? data.config->id : 0; }

// A record without config is stored but draws nothing, so the card keeps its former look while
// character_id() gives 0.
void ItemRoleUpgrade::show_info(const CharacterRecord& record) {
    data = record;
    if (!data.config) return;
    if (auto* resources = service<ResourceManager>(*this)) {
        role_tag_->set_texture(
            resources->get_character_tag_quality_small_icon(data.config->role_quality));
    }
    if (auto* characters = service<Characters>(*this))
        characters->add_temp_character(data.config->id);
    refresh_info();
}

// Safe to repeat, since it derives the whole look from the current record. It draws nothing before
// a record is set or while the card is outside the tree.
void ItemRoleUpgrade::refresh_info() {
    if (!data.config || !is_inside_tree()) return;
    auto* characters = service<Characters>(*this);
    const auto* items = service<ItemService>(*this);
    if (!characters) return;
    // The held record may be older than the event that led here, so it is fetched again before any
    // of its values are used.
    data = characters->get_character_by_id(data.config->id);
    if (!data.store) return;
    const GameDRCharacter& row = *data.config;
    const CharacterGrow& store = *data.store;
    // Quality 0 means not yet unlocked. The clamp keeps a stored value outside the range from
    // becoming a bad index below: -1 counts as 0, and anything above the maximum counts as the
    // maximum.
    const int64_t quality =
        std::clamp<int64_t>(store.quality, 0, Characters::MAX_CHARACTER_QUALITY);
    const bool in_roster = row.active;
    engine::Textures& textures = engine_of(*this).textures();
    if (items && static_cast<size_t>(quality) < items->roleQualityRes.size())
        quality_frame_->set_texture(textures.load(items->roleQualityRes[quality]));
    // The lock and the "X" exclude each other: an inactive character shows the "X" even at quality
    // 0, though the dark mask still covers it.
    locked_icon_->set_visible(quality == 0 && in_roster);
    disabled_icon_->set_visible(!in_roster);
    locked_mask_->set_visible(quality == 0);
    reward_frame_->hide();

    const auto resource = characters->get_character_res_by_id(row.id);
    // Without a resource the method stops here, with the frame and lock marks already updated but
    // the icon, bar and target left as they were.
    if (!resource) return;
    icon_->set_texture(textures.load(resource->icon));
    piece_frame_->set_texture(textures.load(resource->piece_icon));

    const int64_t id = row.id;
    const bool by_ads = row.unlock_type == static_cast<int64_t>(Gameunlock_enum::AD);
    // Locked: the unlock's count; built: the next quality step's pieces.
    _target_pieces =
        quality == 0 ? characters->get_unlock_nums(id) : characters->get_target_pieces(id);
    // Every part that the branches touch is first put back to a default, because the card may come
    // from another state. Each branch then states only its differences.
    new_tip_->hide();
    progress_->show();
    locked_tip_->hide();
    piece_frame_->set_visible(true);
    ad_frame_->hide();
    // Locked and not opened by ads: the bar gives way to the "LOCKED" text, and the tip appears
    // once the pieces reach the unlock count.
    if (quality == 0 && !by_ads) {
        progress_->hide();
        locked_tip_->show();
        new_tip_->set_visible(store.pieces >= _target_pieces);
    } else if (quality == 0) {
        piece_frame_->hide();
        ad_frame_->show();
        // The lower bound of 1 keeps the bar's range from being empty when the target is 0.
        progress_->set_max(static_cast<double>(std::max<int64_t>(_target_pieces, 1)));
        progress_->set_value(static_cast<double>(store.unlock_nums));
        // The text caps the count at the target: 7 ads watched of 5 reads "5/5", and 3 of 5 reads
        // "3/5".
        progress_label_->set_text(std::to_string(std::min(store.unlock_nums, _target_pieces)) +
                                  "/" + std::to_string(_target_pieces));
        new_tip_->set_visible(store.unlock_nums >= _target_pieces);
    } else if (quality < Characters::MAX_CHARACTER_QUALITY) {
        progress_->set_max(static_cast<double>(std::max<int64_t>(_target_pieces, 1)));
        progress_->set_value(static_cast<double>(store.pieces));
        progress_label_->set_text(std::to_string(std::min(store.pieces, _target_pieces)) + "/" +
                                  std::to_string(_target_pieces));
    } else {
        // There is no further target at top quality, so 1 of 1 simply draws a full bar.
        progress_->set_max(1);
        progress_->set_value(1);
        progress_label_->set_text("MAX");
    }
    auto* shine = static_cast<ShaderShiny*>(icon_);
    // The loop_times test lets the shine start once; later refreshes do not restart one that is
    // already set to loop.
    if (quality >= SHINE_FROM_QUALITY && shine->loop_times == 0)
        shine->play_shiny(-1, SHINE_PERIOD, SHINE_SPEED);
}

void ItemRoleUpgrade::selected() { sel_frame_->show(); }

void ItemRoleUpgrade::unselected() { sel_frame_->hide(); }

void ItemRoleUpgrade::unlock_anim() {
    // The pivot has to be at the icon's centre before the scale changes, or the icon would grow
    // from its corner. It jumps to 1.4 and shrinks back to 1 over 0.4 seconds.
    icon_->set_pivot_offset(icon_->get_size() / 2.0);
    static_cast<ShaderShiny*>(icon_)->play_shiny(1, SHINE_PERIOD, SHINE_SPEED);
    last_animation_ = "unlock";
    icon_->set_scale({1.4, 1.4});
    auto tween = create_tween();
    tween->tween_property<engine::Vector2>(
        icon_, [this] { return icon_->get_scale(); },
        [this](const engine::Vector2& s) { icon_->set_scale(s); }, {1, 1}, 0.4);
}

void ItemRoleUpgrade::_on_ItemRoleUpgrade_pressed() {
    // Marks only this card. A card selected earlier keeps its frame until its own unselected() is
    // called.
    selected();
    if (auto* characters = service<Characters>(*this); characters && data.config)
        characters->add_temp_character(data.config->id);
    character_pressed.emit(character_id());
}

// The tween reads its start through the getter, so a release in the middle of the press blend
// returns from the scale reached by then.
void ItemRoleUpgrade::play(const char* animation, double scale, double blend) {
    last_animation_ = animation;
    auto tween = create_tween();
    tween->tween_property<engine::Vector2>(
        this, [this] { return get_scale(); }, [this](const engine::Vector2& s) { set_scale(s); },
        {scale, scale}, blend);
}

// Acts only when the reward was given and a full record is held. Characters is told first, and the
// refresh then reads the record anew.
void ItemRoleUpgrade::on_ad_event(const std::string& /*place*/, bool given) {
    if (!given || !data.config || !data.store) return;
    if (auto* characters = service<Characters>(*this))
        characters->trigger_piece_changed(data.config->id, data.store->unlock_nums);
    refresh_info();
}

// The event reaches every card, so each one picks out its own id.
void ItemRoleUpgrade::on_character_piece(int64_t id) {
    if (id == character_id()) refresh_info();
}

// Asks for an ad only while the character unlocks by ads and the count is below the target from
// the last refresh: with a target of 5, a count of 4 shows one and 5 does not. The outcome comes
// back through on_ad_event.
void ItemRoleUpgrade::on_progress_button_pressed() {
    if (!data.config || !data.store) return;
    if (data.config->unlock_type != static_cast<int64_t>(Gameunlock_enum::AD)) return;
    if (data.store->unlock_nums >= _target_pieces) return;
    if (auto* ads = service<AdManager>(*this)) ads->show_reward(ad_id);
}

}  // namespace game
