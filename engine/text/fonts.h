#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/text/glyph_atlas.h"

namespace engine {

class FileSystem;
class Font;
class FontFace;
class Log;

// Font files found at run time and opened size by size. A file named by its file name is
// looked for in res://fonts, then in the font folder the game passes in, then in the
// standard font folders (the "fonts" folders of the XDG data folders, and ~/.fonts), searched
// below. A font with files that cannot be found is reported in one line; when none of its
// files is found, its text is measured as empty and draws nothing. The Gui owns one.
class Fonts {
public:
    Fonts(const FileSystem& files, Log& log, std::filesystem::path own_dir = {});
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // The faces of `font` at `size` pixels, in the font's order, for the letters (outline 0) or
    // for an outline of that width; the files that were not found are left out.
    const std::vector<FontFace*>& faces(const Font& font, int size, int outline = 0);
    // The full path of a font file, empty when it is not found.
    std::string find_file(std::string_view name);
    // The letters of the faces, rasterised once, that text is drawn from.
    GlyphAtlas& atlas() { return atlas_; }

private:
    FontFace* face(const std::string& path, int size, int outline);
    void build_index();

    const FileSystem& files_;
    Log& log_;
    std::filesystem::path own_dir_;
    bool ttf_ready_ = false;
    bool ttf_failed_ = false;
    std::unordered_map<std::string, std::string> found_;  // name -> path, "" when missing
    std::optional<std::unordered_map<std::string, std::filesystem::path>>
        index_;  // file name -> path
    std::map<std::tuple<std::string, int, int>, std::unique_ptr<FontFace>> faces_;
    // Keyed by the font's files, one a line, with the size and outline; looked up through
    // `set_key_`, written in place so that asking again for a known set allocates nothing.
    using SetKey = std::tuple<std::string, int, int>;
    using SetLookup = std::tuple<std::string_view, int, int>;
    struct SetKeyLess {
        using is_transparent = void;
        static SetLookup view(const SetKey& k) {
            return {std::get<0>(k), std::get<1>(k), std::get<2>(k)};
        }
        static SetLookup view(const SetLookup& k) { return k; }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return view(a) < view(b);
        }
    };
    std::map<SetKey, std::vector<FontFace*>, SetKeyLess> sets_;
    std::string set_key_;
    std::unordered_set<std::string> reported_;  // fonts with missing files, told once
    GlyphAtlas atlas_;
};

}  // namespace engine
