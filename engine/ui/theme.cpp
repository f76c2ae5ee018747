/*
 * Fills the theme's tables, each keyed by type and then by name; setting an existing pair replaces
 * its value.
 */
#include "engine/ui/theme.h"

#include "engine/render/texture.h"
#include "engine/text/font.h"
#include "engine/ui/style_box.h"

namespace engine {

void Theme::set_color(std::string_view type, std::string_view name, const Color& color) {
    colors_.set(type, name, color);
}

void Theme::set_constant(std::string_view type, std::string_view name, double value) {
    constants_.set(type, name, value);
}

void Theme::set_font(std::string_view type, std::string_view name, std::shared_ptr<Font> font) {
    // A null font is still stored as an entry, so `find_font` then returns a pointer to a null
    // font rather than null.
    fonts_.set(type, name, std::move(font));
}

void Theme::set_font_size(std::string_view type, std::string_view name, int size) {
    font_sizes_.set(type, name, size);
}

void Theme::set_stylebox(std::string_view type, std::string_view name,
                         std::shared_ptr<StyleBox> style) {
    styles_.set(type, name, std::move(style));
}

void Theme::set_icon(std::string_view type, std::string_view name, std::shared_ptr<Texture> icon) {
    icons_.set(type, name, std::move(icon));
}

void Theme::clear_color(std::string_view type, std::string_view name) {
    auto t = colors_.items.find(type);
    if (t == colors_.items.end()) return;
    auto it = t->second.find(name);
    // Erasing ends the life of the colour that an earlier `find_color` pointed to. The type's own
    // map stays, even if empty, and lookups in it give null.
    if (it != t->second.end()) t->second.erase(it);
}

}  // namespace engine
