#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/math/rect2.h"

namespace engine {

class FontFace;
class Texture;

// The letters of every face, each rasterised once and packed into shared pictures (pages of
// white letters, their coverage in the alpha), so that text is drawn as pieces of a few
// pictures and a new or changed text costs no pixels of its own. Pages fill row by row; a full
// page is followed by a new one. Pixels are added in place: drawings pick up the change through
// the page's version. Owned by the Fonts service, whose faces it keys by.
class GlyphAtlas {
public:
    static constexpr int PAGE_SIZE = 1024;
    // Transparent pixels between neighbours, so that a letter drawn scaled never shows the edge
    // of the next.
    static constexpr int GAP = 2;

    // Where a letter is: its page (null for a blank one), its region there in pixels, and the
    // region's corner from the pen on the baseline.
    struct Entry {
        std::shared_ptr<Texture> page;
        Rect2 region;
        int left = 0;
        int top = 0;
    };

    GlyphAtlas();
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // The letter of `face`, rasterised and packed on first use.
    const Entry& glyph(FontFace& face, char32_t cp);
    size_t page_count() const { return pages_.size(); }

private:
    struct Key {
        const FontFace* face;
        char32_t cp;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            return std::hash<const void*>()(k.face) * 31 + std::hash<char32_t>()(k.cp);
        }
    };
    // Room for a letter of that size on the last page (a new one when it is full); false for
    // a letter larger than a page.
    bool place(int width, int height, int& x, int& y);

    std::unordered_map<Key, Entry, KeyHash> entries_;
    std::vector<std::shared_ptr<Texture>> pages_;
    int row_x_ = 0;  // where the row being filled goes on
    int row_y_ = 0;
    int row_height_ = 0;
};

}  // namespace engine
