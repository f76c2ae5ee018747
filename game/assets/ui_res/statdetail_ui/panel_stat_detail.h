#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/box_container.h"
#include "engine/ui/control.h"
#include "game/singletons/panel_names.h"
#include "game/singletons/ui_panel.h"
#include "game/ui/menus/ingame/stat_container.h"

namespace engine {
class Button;
class Label;
class RichTextLabel;
class TextureRect;
class VBoxContainer;
}  // namespace engine

namespace game {

class PanelClose;

// One stat explained: its icon, its name and what it does; `show_item` puts in the run's own
// numbers, coloured by their sign.
class StatDetailItem : public engine::HBoxContainer {
public:
    explicit StatDetailItem(std::string key = "");

    std::string key;

    void show_item(const std::string& state_key, const std::string& desc);

    engine::TextureRect* icon() const { return icon_; }
    engine::Label* name_label() const { return name_; }
    engine::RichTextLabel* decs() const { return decs_; }

protected:
    void _ready() override;

private:
    void show_icon_and_name(const std::string& stat_key);

    engine::TextureRect* icon_ = nullptr;
    engine::Label* name_ = nullptr;
    engine::RichTextLabel* decs_ = nullptr;
};

// "PanelStatDetail": the sixteen stats, each with its explanation, in a list that scrolls.
class PanelStatDetail : public engine::Control, public MessagePanel, public ClosablePanel {
public:
    static constexpr const char* NAME = panel_names::STAT_DETAIL;
    static constexpr const auto& KEYS = PRIMARY_STAT_KEYS;

    PanelStatDetail();

    // Opening leaves the list as its layout holds it.
    void open(const engine::Dictionary& /*msg*/) override {}
    // Rows with the run's own numbers, one per stat, the spacer after them.
    void show_detail();

    std::function<std::unique_ptr<StatDetailItem>()> stat_detail_item;
    engine::VBoxContainer* rows() const { return rows_; }
    engine::Control* empty_space() const { return empty_space_; }
    // Back.
    engine::BaseButton* close_control() const override;

private:
    void on_close();

    engine::Button* close_ = nullptr;
    engine::VBoxContainer* rows_ = nullptr;
    engine::Control* empty_space_ = nullptr;
};

}  // namespace game
