#pragma once

#include "game/assets/ui_res/mastery_ui/stat_preview.h"

namespace engine {
class Label;
}  // namespace engine

namespace game {

// "StatUnlockPreview": what a node teaches when it is not for sale, with why: learnt already,
// its row opens at a higher player level, or the node below it comes first. OK closes it.
class StatUnlockPreview : public StatPreview {
public:
    static constexpr const char* NAME = "StatUnlockPreview";
    static constexpr const char* SUB_DIR = "/mastery_ui/";

    StatUnlockPreview();

    engine::Label* tip_label() const { return tip_; }

protected:
    void show_node() override;

private:
    engine::Label* tip_ = nullptr;
};

}  // namespace game
