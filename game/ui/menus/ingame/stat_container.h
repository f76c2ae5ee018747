#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "engine/ui/box_container.h"
#include "game/singletons/panel_look.h"

namespace engine {
class Button;
class Label;
class TextureRect;
}  // namespace engine

namespace game {

// The sixteen primary stats, in the order every stats screen lists them.
inline constexpr std::array<std::string_view, 16> PRIMARY_STAT_KEYS = {"STAT_MAX_HP",
                                                                       "STAT_HP_REGENERATION",
                                                                       "STAT_LIFESTEAL",
                                                                       "STAT_PERCENT_DAMAGE",
                                                                       "STAT_MELEE_DAMAGE",
                                                                       "STAT_RANGED_DAMAGE",
                                                                       "STAT_ELEMENTAL_DAMAGE",
                                                                       "STAT_ATTACK_SPEED",
                                                                       "STAT_CRIT_CHANCE",
                                                                       "STAT_ENGINEERING",
                                                                       "STAT_RANGE",
                                                                       "STAT_ARMOR",
                                                                       "STAT_DODGE",
                                                                       "STAT_SPEED",
                                                                       "STAT_LUCK",
                                                                       "STAT_HARVESTING"};

// One stat of the run: its icon, its name and its value, green above 0, red below, white at
// 0; dodge and max HP add " | " and their cap when a cap holds them. Focus and the pointer on
// its name tell with the row, the stat's key and its value.
class StatContainer : public engine::HBoxContainer {
public:
    static constexpr double ICON_SIZE = 44;
    static constexpr int FONT_SIZE = text_size::SMALL_BODY;
    static constexpr double NO_HP_CAP = 9999;

    explicit StatContainer(std::string key = "");

    std::string key;  // upper case, as in the translation table: "STAT_ARMOR"

    void update_stat();
    void enable_focus();
    void disable_focus();
    void disable_focus_except_mouse();
    void set_neighbour_right(engine::Control* node);

    engine::Signal<engine::Control*, std::string, double> focused;
    engine::Signal<> unfocused;
    engine::Signal<engine::Control*, std::string, double> hovered;
    engine::Signal<> unhovered;

    engine::Button* label() const { return label_; }
    engine::Label* title() const { return title_; }
    engine::Label* value() const { return value_; }
    engine::TextureRect* icon() const { return icon_; }
    double current_value() const;

protected:
    void _enter_tree() override { update_stat(); }

private:
    engine::TextureRect* icon_ = nullptr;
    engine::Button* label_ = nullptr;
    engine::Label* title_ = nullptr;
    engine::Label* value_ = nullptr;
};

// A column of stat rows that relays their focus and hover.
class StatsContainer : public engine::VBoxContainer {
public:
    explicit StatsContainer(std::string name = "StatsContainer");

    // Adds a row for each key, in order.
    void add_rows(const std::vector<std::string>& keys);
    void update_stats();
    void enable_focus();
    void disable_focus();
    void disable_focus_except_mouse();
    void set_neighbour_right(engine::Control* node);

    std::vector<StatContainer*> all_stats;

    engine::Signal<engine::Control*, std::string, double> stat_focused;
    engine::Signal<> stat_unfocused;
    engine::Signal<engine::Control*, std::string, double> stat_hovered;
    engine::Signal<> stat_unhovered;

protected:
    void _ready() override;
};

// The shop's stats page: two columns of rows, refreshed whenever it is shown or hidden, and an
// info button that opens the full list of explanations.
class DoubleStatsContainer : public engine::VBoxContainer {
public:
    explicit DoubleStatsContainer(std::string name = "DoubleStatsContainer");

    void add_rows(const std::vector<std::string>& left, const std::vector<std::string>& right);
    void update_stats();
    void enable_focus();
    void disable_focus();
    void disable_focus_except_mouse();
    void set_neighbour_right(engine::Control* node);
    void on_info_pressed();

    std::vector<StatContainer*> all_stats;

    engine::Signal<engine::Control*, std::string, double> stat_focused;
    engine::Signal<> stat_unfocused;
    engine::Signal<engine::Control*, std::string, double> stat_hovered;
    engine::Signal<> stat_unhovered;

    engine::Button* info_button() const { return info_; }

private:
    engine::VBoxContainer* columns_[2] = {nullptr, nullptr};
    engine::Button* info_ = nullptr;
};

}  // namespace game
