/*
 * Fills four labels with a character's records, a title and a value for each of two kinds.
 * set_element starts from the text of reset_all and overwrites the parts it has data for, so
 * nothing of the previous character remains. The records come from ProgressData, the zone from
 * RunData and the difficulty names from ItemService.
 */
#include "game/UINew/select/character_info_panel.h"

#include <string>

#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "game/assets/ui_res/panel_board.h"
#include "game/items/difficulty_data.h"
#include "game/singletons/data/progress_data.h"
#include "game/singletons/item_service.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/run_data.h"
#include "game/singletons/service_access.h"
#include "game/singletons/text.h"
#include "game/singletons/utils.h"

namespace game {

namespace {

std::string scaling_text(const DifficultyScore& score) {
    return Utils::get_enemy_scaling_text(score.enemy_health, score.enemy_damage, score.enemy_speed);
}

}  // namespace

CharacterInfoPanel::CharacterInfoPanel() : engine::PanelContainer("CharacterInfoPanel") {
    add_theme_stylebox_override("panel", panel_look::board());
    auto* column = add_new<engine::VBoxContainer>("Column");
    difficulty_title_ =
        add_board_label(column, "DifficultyTitle", text_size::HINT, panel_look::ACCENT);
    difficulty_value_ = add_board_label(column, "DifficultyValue", text_size::HINT);
    endless_title_ = add_board_label(column, "EndlessTitle", text_size::HINT, panel_look::ACCENT);
    endless_value_ = add_board_label(column, "EndlessValue", text_size::HINT);
    // The labels receive text that the Text service has already translated, so they must not
    // translate it a second time.
    for (engine::Label* label :
         {difficulty_title_, difficulty_value_, endless_title_, endless_value_})
        label->set_auto_translate(false);
}

// Gives the state of a character without records; if the Text service is not found, the raw keys
// are shown.
void CharacterInfoPanel::reset_all() {
    const auto* text = service<Text>(*this);
    difficulty_title_->set_text(text ? text->text("MAX_DIFFICULTY_BEATEN")
                                     : "MAX_DIFFICULTY_BEATEN");
    difficulty_value_->set_text(text ? text->text("NO_RECORDS_YET") : "NO_RECORDS_YET");
    endless_title_->set_text("");
    endless_value_->set_text("");
}

void CharacterInfoPanel::set_element(std::string_view character_id) {
    reset_all();
    const auto* progress = service<ProgressData>(*this);
    const auto* run = service<RunData>(*this);
    const auto* text = service<Text>(*this);
    const auto* items = service<ItemService>(*this);
    // With one of the services missing, the panel keeps the defaults that reset_all has just set.
    if (!progress || !run || !text || !items) return;
    auto record = progress->get_character_difficulty_info(character_id, run->current_zone);
    if (!record) {
        difficulty_title_->set_text(text->text("NOT_SET"));
        return;
    }
    // The difficulty's number is passed as an argument to its translated name. A value that
    // matches no difficulty gives an empty string, which leaves just the scaling text after it.
    const auto difficulty_name = [&](int64_t value) {
        auto difficulty = ItemService::get_element(items->difficulties, "", value);
        return difficulty ? text->text(difficulty->name, {std::to_string(difficulty->value)})
                          : std::string();
    };
    const DifficultyScore& beaten = record->max_difficulty_beaten;
    // A value of -1 means no difficulty was beaten, and the NO_RECORDS_YET line then stays.
    if (beaten.difficulty_value != -1) {
        difficulty_title_->set_text(text->text("MAX_DIFFICULTY_BEATEN"));
        difficulty_value_->set_text(difficulty_name(beaten.difficulty_value) +
                                    scaling_text(beaten));
    }
    const DifficultyScore& endless = record->max_endless_wave_beaten;
    // Wave 0 counts as a record, a negative number as none. A record of wave 12 reads as the WAVE
    // text with 12, then " - ", the difficulty name and the scaling.
    if (endless.wave_number >= 0) {
        endless_title_->set_text(text->text("MAX_ENDLESS_WAVE_BEATEN"));
        endless_value_->set_text(text->text("WAVE", {std::to_string(endless.wave_number)}) + " - " +
                                 difficulty_name(endless.difficulty_value) + scaling_text(endless));
    }
}

}  // namespace game
