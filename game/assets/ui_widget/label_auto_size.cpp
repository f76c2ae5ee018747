#include "game/assets/ui_widget/label_auto_size.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/io/log.h"

namespace game {

LabelAutoSize::LabelAutoSize(std::string name, std::string text)
    : engine::Label(std::move(name), std::move(text)) {}

void LabelAutoSize::_ready() {
    width_ = get_size().x;
    font_defalut_size = get_theme_font_size();
    is_ready = true;
    resized.connect(this, &LabelAutoSize::_on_Dec_resized);
}

void LabelAutoSize::_on_Dec_resized() {
    if (isResize || !is_ready || width_ <= 0 || get_size().x <= 0) return;
    isResize = true;
    const int size = static_cast<int>(font_defalut_size * width_ / get_size().x);
    add_theme_font_size_override("font_size", size);
    set_size({width_, get_size().y});
    engine_of(*this).log().debug("_on_Dec_resized " + get_name());
    isResize = false;
}

}  // namespace game
