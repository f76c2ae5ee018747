#pragma once

#include <string>

#include "engine/ui/control.h"
#include "game/singletons/red_point/red_point_info.h"

namespace engine {
class Label;
class SceneRegistry;
class TextureRect;
}  // namespace engine

namespace game {

// The red dot of a button: shows while its key's count is above 0, with the count on it when
// `show_num` is set. With a `red_key` it watches that key from entering the tree until it leaves;
// dots that `RedPointManager::bind_detail` makes carry the bound key.
class RedPoint : public engine::Control, public RedPointWatcher {
public:
    static constexpr const char* NAME = "RedPoint";
    // Where `bind_detail` finds the scene of a new dot.
    static constexpr const char* SCENE = "res://singletons/red_point/RedPoint.tscn";
    static constexpr double SIZE = 48;

    RedPoint();

    std::string red_key;
    bool show_num = false;

    void on_num_modify_action(const RedPointInfo& info) override;
    // Shows or hides the dot's picture alone (a locked tab keeps its count but hides its dot).
    void visible_redpoint_texture(bool visible);

    engine::TextureRect* dot_image() const { return dot_; }
    engine::Label* count_label() const { return count_; }

protected:
    void _enter_tree() override;
    void _ready() override;
    void _exit_tree() override;

private:
    engine::TextureRect* dot_ = nullptr;
    engine::Label* count_ = nullptr;
};

// Registers the dot scene.
void register_red_point_scene(engine::SceneRegistry& scenes);

}  // namespace game
