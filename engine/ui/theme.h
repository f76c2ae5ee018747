#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/io/resource.h"
#include "engine/math/color.h"

namespace engine {

class Font;
class StyleBox;
class Texture;

// Named looks of controls by theme type ("Button", "Label", ...): colours, constants (sizes and
// separations), fonts, font sizes, style boxes and icons, plus the font and font size used when
// nothing names one. Controls look items up through their ancestors' themes and then the Gui's
// default theme (see Control). Shared like any resource; after changing a theme in use, call
// `set_theme` on the control that holds it again so that its controls take the change.
class Theme : public Resource {
public:
    // Our own default look (see default_theme.cpp): what every control falls back on.
    static std::shared_ptr<Theme> make_default();

    void set_color(std::string_view type, std::string_view name, const Color& color);
    void set_constant(std::string_view type, std::string_view name, double value);
    void set_font(std::string_view type, std::string_view name, std::shared_ptr<Font> font);
    void set_font_size(std::string_view type, std::string_view name, int size);
    void set_stylebox(std::string_view type, std::string_view name,
                      std::shared_ptr<StyleBox> style);
    void set_icon(std::string_view type, std::string_view name, std::shared_ptr<Texture> icon);
    void clear_color(std::string_view type, std::string_view name);

    // Null when the theme has no such item.
    const Color* find_color(std::string_view type, std::string_view name) const {
        return colors_.find(type, name);
    }
    const double* find_constant(std::string_view type, std::string_view name) const {
        return constants_.find(type, name);
    }
    const std::shared_ptr<Font>* find_font(std::string_view type, std::string_view name) const {
        return fonts_.find(type, name);
    }
    const int* find_font_size(std::string_view type, std::string_view name) const {
        return font_sizes_.find(type, name);
    }
    const std::shared_ptr<StyleBox>* find_stylebox(std::string_view type,
                                                   std::string_view name) const {
        return styles_.find(type, name);
    }
    const std::shared_ptr<Texture>* find_icon(std::string_view type, std::string_view name) const {
        return icons_.find(type, name);
    }

    std::shared_ptr<Font> default_font;
    int default_font_size = 0;  // 0: none

private:
    template <class T>
    struct Table {
        std::map<std::string, std::map<std::string, T, std::less<>>, std::less<>> items;
        void set(std::string_view type, std::string_view name, T value) {
            items[std::string(type)][std::string(name)] = std::move(value);
        }
        const T* find(std::string_view type, std::string_view name) const {
            auto t = items.find(type);
            if (t == items.end()) return nullptr;
            auto it = t->second.find(name);
            return it == t->second.end() ? nullptr : &it->second;
        }
    };

    Table<Color> colors_;
    Table<double> constants_;
    Table<std::shared_ptr<Font>> fonts_;
    Table<int> font_sizes_;
    Table<std::shared_ptr<StyleBox>> styles_;
    Table<std::shared_ptr<Texture>> icons_;
};

}  // namespace engine
