#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/control.h"

namespace engine {
class RichTextLabel;
class TextureRect;
}  // namespace engine

namespace game {

class ScalableFrame;

// One row of an effect list: an effect's coloured text.
class EffectLabel : public engine::Control {
public:
    explicit EffectLabel(std::string name = "EffectLabel");
    void show_label_info(const std::string& txt);
    engine::RichTextLabel* label() const { return label_; }

private:
    engine::RichTextLabel* label_ = nullptr;
};

// A special effect's row: a larger text beside the row's own picture.
class LargeEffectLabel : public engine::Control {
public:
    explicit LargeEffectLabel(std::string name = "LargeEffectLabel");
    void show_label_info(const std::string& txt);
    engine::RichTextLabel* label() const { return desc_; }

private:
    engine::TextureRect* icon_ = nullptr;
    engine::RichTextLabel* desc_ = nullptr;
};

// The framed list of a robot's effects up to a quality: the special effects first, always in
// view, then (with `fill_not_special_effects`) the others, revealed by the frame's expand
// control when the list is taller than the frame.
class EffectDetails : public engine::Control {
public:
    static constexpr double WIDTH = 560;

    explicit EffectDetails(std::string name = "EffectDetails");

    bool fill_not_special_effects = true;

    void show_info(int64_t character_id, int64_t quality);

    ScalableFrame* frame() const { return frame_; }
    // The rows listed, special ones first.
    size_t row_count() const;

private:
    // Takes the room of the frame as it shows, and of its expand button.
    void fit_to_frame();

    ScalableFrame* frame_ = nullptr;
};

}  // namespace game
