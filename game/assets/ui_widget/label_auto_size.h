#pragma once

#include <string>

#include "engine/ui/label.h"

namespace game {

// A label that keeps the width it entered the tree with: when its text makes it wider, its
// font shrinks by the same ratio and the width is set back.
class LabelAutoSize : public engine::Label {
public:
    explicit LabelAutoSize(std::string name = "LabelAutoSize", std::string text = "");

    engine::Control* width_source = nullptr;
    int font_defalut_size = 0;
    bool is_ready = false;
    bool isResize = false;

    void _on_Dec_resized();

protected:
    void _ready() override;

private:
    double width_ = 0;
};

}  // namespace game
