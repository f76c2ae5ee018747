#pragma once

#include <string_view>

#include "engine/ui/panel_container.h"

namespace engine {
class Label;
}

namespace game {

// A character's records in the run's zone: the best difficulty beaten and the best endless
// wave, each with the enemy scaling it was played at.
class CharacterInfoPanel : public engine::PanelContainer {
public:
    CharacterInfoPanel();

    void reset_all();
    void set_element(std::string_view character_id);

    engine::Label* difficulty_title() const { return difficulty_title_; }
    engine::Label* difficulty_value() const { return difficulty_value_; }
    engine::Label* endless_title() const { return endless_title_; }
    engine::Label* endless_value() const { return endless_value_; }

private:
    engine::Label* difficulty_title_ = nullptr;
    engine::Label* difficulty_value_ = nullptr;
    engine::Label* endless_title_ = nullptr;
    engine::Label* endless_value_ = nullptr;
};

}  // namespace game
