#pragma once

#include <string>

#include "engine/ui/label.h"

namespace game {

// A label that keeps the width it entered the tree with: when its text makes it wider, its
// font shrinks by the same ratio and the width is set back.
//
// With autowrap its text wraps at its blanks instead, and the font shrinks only as far as the
// widest word needs to fit the label's width, so that no word is ever cut in two.
class LabelAutoSize : public engine::Label {
public:
    // Below this a name would no longer read on a phone.
    static constexpr int MIN_FONT_SIZE = 14;

    explicit LabelAutoSize(std::string name = "LabelAutoSize", std::string text = "");

    engine::Control* width_source = nullptr;
    int font_defalut_size = 0;
    bool is_ready = false;
    bool isResize = false;

    void _on_Dec_resized();
    // The wrapped form: the largest font size up to the remembered one at which every word of
    // the text fits the width on a line of its own.
    void fit_words();

protected:
    void _ready() override;

private:
    double widest_word(const std::string& text, int size) const;

    double width_ = 0;
};

}  // namespace game
