/*
 * Fills three option lists when they become ready, each clearing itself first so that a repeated
 * fill does not double the entries. The background list starts with RANDOM, so every background
 * sits one place later than in the run data.
 */
#include "game/ui/menus/ingame/option_lists.h"

#include "engine/engine.h"
#include "game/singletons/data/progress_data.h"
#include "game/singletons/run_data.h"
#include "game/singletons/service_access.h"
#include "game/singletons/utils.h"
#include "game/zones/background_data.h"

namespace game {

LanguageButton::LanguageButton(std::string name) : engine::OptionButton(std::move(name)) {}

void LanguageButton::_ready() {
    clear();
    // One entry for each pair in table order, so an entry's index is its place in LANGUAGES.
    for (const auto& [language, locale] : ProgressData::LANGUAGES)
        add_item(Utils::get_lang_key(std::string(locale)));
}

BackgroundButton::BackgroundButton(std::string name) : engine::OptionButton(std::move(name)) {}

void BackgroundButton::_ready() {
    clear();
    add_item("RANDOM");
    if (const auto* run = service<RunData>(*this)) {
        // A null background still gets an entry, with empty text, so that those after it keep
        // their index.
        for (const auto& background : run->backgrounds)
            add_item(background ? background->name : "");
    }
}

void BackgroundButton::show_icon_of(int index) {
    const auto* run = service<RunData>(*this);
    // Entry 3 stands for backgrounds[2]. For index 0 the subtraction wraps to a huge value, but
    // the `index <= 0` test stops before it is used.
    const auto at = static_cast<size_t>(index - 1);
    if (index <= 0 || !run || at >= run->backgrounds.size() || !run->backgrounds[at]) {
        set_icon(nullptr);
        return;
    }
    const std::string& icon = run->backgrounds[at]->icon;
    set_icon(icon.empty() ? nullptr : engine_of(*this).textures().load(icon));
}

ScoreStoringButton::ScoreStoringButton(std::string name) : engine::OptionButton(std::move(name)) {}

void ScoreStoringButton::_ready() {
    clear();
    add_item("HIGHEST_WAVE");
    add_item("HIGHEST_DIFFICULTY");
}

}  // namespace game
