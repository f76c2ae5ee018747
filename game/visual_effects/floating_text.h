#pragma once

#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/ui/label.h"

namespace engine {
class Texture;
class TextureRect;
}  // namespace engine

namespace game {

class FloatingTextManager;

// One word or number floating over the arena, lent by its manager: it springs along its
// movement over the duration, then shrinks and fades over the duration again, and goes back to
// its manager. It animates itself (no tween), so that a crowd of hits makes no garbage. Its icon
// sprite is made the first time it shows an icon and kept with the text.
class FloatingText : public engine::Label {
public:
    static constexpr double ICON_SCALE = 0.5;
    static constexpr double ICON_GAP = 8;  // pixels right of the text
    static constexpr int FONT_SIZE = 36;
    static constexpr int OUTLINE_SIZE = 8;

    FloatingText();

    // Starts the two phases from where the text stands; the movement is `direction` turned by
    // a random angle within `spread` (radians, half each way).
    void display(FloatingTextManager* manager, const std::string& content,
                 engine::Vector2 direction, double duration, double spread, engine::Color color,
                 bool uppercase);
    // Shows `icon` 8 px right of the text at half scale.
    void show_icon(const std::shared_ptr<engine::Texture>& icon);
    void hide_icon();

    engine::TextureRect* icon() const { return icon_; }
    bool is_floating() const { return phase_ != Phase::IDLE; }
    engine::Vector2 movement() const { return movement_; }

protected:
    void _process(double delta) override;

private:
    enum class Phase { IDLE, MOVING, FADING };

    engine::Handle<FloatingTextManager> manager_;
    engine::TextureRect* icon_ = nullptr;
    Phase phase_ = Phase::IDLE;
    engine::Vector2 start_;
    engine::Vector2 movement_;
    double duration_ = 0.5;
    double elapsed_ = 0.0;
};

}  // namespace game
