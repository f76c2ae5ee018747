/*
 * Turns a gold amount into the label's text, as plain digits kept out of translation; without run
 * data it shows 0.
 */
#include "game/ui/menus/shop/gold_label.h"

#include <string>

#include "game/singletons/run_data.h"
#include "game/singletons/service_access.h"

namespace game {

GoldLabel::GoldLabel() : engine::Label("GoldLabel") { set_auto_translate(false); }

void GoldLabel::init() {
    const RunData* run = service<RunData>(*this);
    update_gold(run ? run->gold : 0);
}

void GoldLabel::update_gold(int64_t new_value) { set_text(std::to_string(new_value)); }

}  // namespace game
