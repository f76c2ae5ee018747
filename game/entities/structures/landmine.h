#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_stream.h"
#include "game/entities/structures/structure.h"

namespace engine {
class Area2D;
class Texture;
}  // namespace engine

namespace game {

// A mine that goes off when stepped off: the first enemy on it presses it (a click, the pressed
// picture), and the first to leave it sets off an explosion of its damage and `area` size, once;
// then the mine dies. Its "TriggerArea" looks at the enemies' hurtboxes.
class Landmine : public Structure {
public:
    static constexpr double TRIGGER_RADIUS = 28.0;
    static constexpr double PRESSED_SOUND_DB = 5.0;
    static constexpr double SOUND_PITCH_SPREAD = 0.2;

    explicit Landmine(std::string name = "Landmine");

    // ---- set in the scene
    std::string pressed_sprite;  // picture path
    std::vector<std::shared_ptr<engine::AudioStream>> pressed_sounds;
    std::string explosion_scene;
    double area = 1.5;

    bool is_pressed() const { return pressed_; }
    engine::Area2D* trigger_area() const { return trigger_area_; }

protected:
    // A mine that was given no sounds takes the shipped click.
    void _ready() override;

private:
    void _on_TriggerArea_area_entered(engine::Area2D* area);
    void _on_TriggerArea_area_exited(engine::Area2D* area);
    void explode();

    engine::Area2D* trigger_area_ = nullptr;
    bool pressed_ = false;
};

}  // namespace game
