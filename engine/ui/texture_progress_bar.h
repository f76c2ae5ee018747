#pragma once

#include <memory>
#include <string>

#include "engine/ui/nine_patch.h"
#include "engine/ui/progress_bar.h"

namespace engine {

class Texture;

// A bar drawn with pictures: "under" the whole bar, the part of "progress" that the value
// reaches, and "over" on top, each tinted. The pictures are drawn at their own size (the
// minimum size is the largest of them), or with `nine_patch_stretch` cut in nine by the
// stretch margins and stretched over the control, the progress picture over the filled part.
class TextureProgressBar : public Range {
public:
    explicit TextureProgressBar(std::string name = "TextureProgressBar");

    void set_under_texture(std::shared_ptr<Texture> texture);
    void set_progress_texture(std::shared_ptr<Texture> texture);
    void set_over_texture(std::shared_ptr<Texture> texture);
    void set_tint_under(const Color& color);
    void set_tint_progress(const Color& color);
    void set_tint_over(const Color& color);
    FillMode get_fill_mode() const { return fill_mode_; }
    void set_fill_mode(FillMode mode);
    void set_nine_patch_stretch(bool stretch);
    void set_stretch_margin(Side side, double margin);

protected:
    Vector2 _get_minimum_size() const override;
    void _draw(DrawList& draw) override;

private:
    void draw_picture(DrawList& draw, const std::shared_ptr<Texture>& texture, const Color& tint,
                      bool progress) const;

    std::shared_ptr<Texture> under_, progress_, over_;
    Color tint_under_ = colors::WHITE;
    Color tint_progress_ = colors::WHITE;
    Color tint_over_ = colors::WHITE;
    FillMode fill_mode_ = FillMode::LEFT_TO_RIGHT;
    bool nine_patch_stretch_ = false;
    double margins_[4] = {0, 0, 0, 0};
};

}  // namespace engine
