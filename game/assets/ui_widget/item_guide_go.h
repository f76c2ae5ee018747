#pragma once

#include <functional>
#include <string>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "game/ui/menus/global/my_texture_button.h"

namespace engine {
class Label;
class TextureRect;
}  // namespace engine

namespace game {

// An entry of the guides that tell where to get something: a picture, a line of text and a
// press that leads to the screen where it is found. The press runs the callback given by
// `set_callback` while its owner lives, else the entry's own action named by `func_name`, then
// emits `pressed_item(dec_key)`.
class ItemGuideGo : public MyTextureButton {
public:
    // The entry's own actions.
    static constexpr const char* GO_CHALLENGE = "go_challenge_panel";
    static constexpr const char* GO_ACTIVITY = "go_activity_panel";
    static constexpr const char* GO_HOME = "go_home_panel";
    static constexpr const char* GO_ROLE = "go_role_panel";
    static constexpr const char* GO_SHOP = "go_shop_panel";
    static constexpr const char* GO_TALENT = "go_talent_panel";

    ItemGuideGo(std::string name, std::string dec_key, std::string func_name,
                std::string icon = "");

    std::string dec_key;
    std::string func_name;

    // `owner` bounds the callback's life: once it is freed the entry's own action runs again.
    void set_callback(engine::Object* owner, std::function<void()> callback);
    void on_press();

    engine::Signal<std::string> pressed_item;

    engine::Label* description() const { return description_; }

protected:
    void _enter_tree() override;

private:
    void run_own_action();

    std::string icon_path_;
    engine::Handle<engine::Object> callback_owner_;
    std::function<void()> btn_go_funcref;
    engine::TextureRect* icon_ = nullptr;
    engine::Label* description_ = nullptr;
};

}  // namespace game
