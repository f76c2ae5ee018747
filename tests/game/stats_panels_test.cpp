// The run's stats on screen: a row's value with its cap and colour, the stat explanations,
// the stat popup's side of the row, the synergy highlights and the stat detail list.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/canvas_layer.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rich_text_label.h"
#include "game/assets/ui_res/statdetail_ui/panel_stat_detail.h"
#include "game/items/set_data.h"
#include "game/singletons/item_service.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/text.h"
#include "game/singletons/ui.h"
#include "game/ui/menus/ingame/stat_container.h"
#include "game/ui/menus/ingame/stat_explanation.h"
#include "game/ui/menus/ingame/stat_popup.h"
#include "game/ui/menus/ingame/synergy.h"
#include "support/game_fixture.h"
#include "support/signal_spy.h"

namespace {

using engine::Color;
using engine::Variant;

// Each test hangs its widgets under one canvas layer, writes stat values into the run's effects
// through set(), lets the widget refresh, and reads back its text, colour or position. Since the
// widgets take their numbers from the run, a value has to be set before the call that refreshes
// the widget.
class StatsPanels : public test_support::GameTest {
protected:
    // The tree owns the layer; layer_ only points at it.
    StatsPanels() { layer_ = root()->add_child(std::make_unique<engine::CanvasLayer>("Ui", 1)); }
    // The key goes in unchanged and the run's stat keys are lower case, so a test holding a title
    // such as "STAT_ARMOR" lowers it first.
    void set(const std::string& key, double v) { run().effects.set(key, Variant(v)); }
    engine::CanvasLayer* layer_ = nullptr;
};

TEST_F(StatsPanels, ARowShowsTheWholeValueInTheColourOfItsSignAndTheCapThatHoldsIt) {
    struct Case {
        const char* key = nullptr;
        double value = 0;
        double cap = 0;  // "dodge_cap" or "hp_cap", by the key
        const char* shown = nullptr;
        Color colour;
    };
    const Color green(0, 1, 0), red(1, 0, 0), white = engine::colors::WHITE;
    // Values are cut toward zero, neither rounded nor floored: 2.7 shows "2" and -2.7 shows "-2".
    // The cap appears only when the value is above it: dodge 75 under a cap of 60 shows "75 | 60",
    // while 40 shows just "40".
    const Case cases[] = {
        {"STAT_ARMOR", 0, 0, "0", white},          {"STAT_ARMOR", -3, 0, "-3", red},
        {"STAT_ARMOR", 2.7, 0, "2", green},        {"STAT_ARMOR", -2.7, 0, "-2", red},
        {"STAT_DODGE", 75, 60, "75 | 60", green},  {"STAT_DODGE", 40, 60, "40", green},
        {"STAT_MAX_HP", 80, 50, "80 | 50", green}, {"STAT_MAX_HP", 80, 9999, "80", green},
    };
    auto* row = layer_->add_child(std::make_unique<game::StatContainer>("STAT_ARMOR"));
    // One row serves all the cases, so update_stat() must also replace what the case before left
    // behind, such as the red of -3 before the green of 2.7.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.key << " " << c.value);
        // The row keeps the upper-case key, while the run is written under its lower-case form.
        // Every key but STAT_DODGE writes hp_cap, which the armour rows don't show even though it
        // is 0 there.
        row->key = c.key;
        set(game::Text::lower(c.key), c.value);
        set(std::string(c.key) == "STAT_DODGE" ? "dodge_cap" : "hp_cap", c.cap);
        row->update_stat();
        EXPECT_EQ(row->value()->get_text(), c.shown);
        EXPECT_EQ(row->value()->get_theme_color("font_color"), c.colour);
        EXPECT_EQ(row->title()->get_theme_color("font_color"), c.colour);
        // get_text() gives the key itself, not the words displayed for it.
        EXPECT_EQ(row->title()->get_text(), c.key);
    }
}

TEST_F(StatsPanels, TheExplanationPicksItsSignsTextAndWorksOutTheStatsNumbers) {
    struct Case {
        const char* title;
        double value;
        const char* text;
    };
    // The sign picks the sentence and the number is then printed without it: -6 gives "29% more",
    // 6 gives "29% less". The armour figures fit n / (n + 15): 6 / 21 is 0.286, hence 29%. The
    // regeneration rate is one over the interval: 1 / 5 s is 0.2 HP a second.
    const Case cases[] = {
        {"STAT_ARMOR", -6, "Hits do 29% more damage to you."},
        {"STAT_ARMOR", 6, "Hits do 29% less damage to you."},
        {"STAT_HP_REGENERATION", 0, "Repairs 1 HP every 99 s (0.01 HP a second)."},
        {"STAT_HP_REGENERATION", 1, "Repairs 1 HP every 5 s (0.2 HP a second)."},
        {"STAT_SPEED", -5, "You drive 5% slower."},
        {"STAT_LIFESTEAL", 4, "4% chance to repair 1 HP on a hit (at most 10 times a second)."},
    };
    for (const Case& c : cases) {
        // With false as the last argument the numbers come out plain; true wraps them in colour
        // tags.
        EXPECT_EQ(game::stat_explanation(*root(), c.title, c.value, false), c.text) << c.title;
    }
    set("dodge_cap", 60);
    // The cap in the sentence is read from the run's effects, so it has to be set before this
    // call.
    EXPECT_EQ(game::stat_explanation(*root(), "STAT_DODGE", 20, false),
              "20% chance to dodge a hit (at most 60%).");
    // The detail rows colour the numbers by the sign, and max HP keeps its own.
    EXPECT_EQ(game::stat_explanation(*root(), "STAT_MAX_HP", -4.5, true),
              "You can take [color=red]-4[/color] damage.");
}

TEST_F(StatsPanels, TheStatPopupStandsOnTheScreensMiddleSideOfItsRow) {
    auto* popup = layer_->add_child(std::make_unique<game::StatPopup>());
    auto* row = layer_->add_new<engine::Control>("Row");
    row->set_size({300, 50});
    step();
    struct Case {
        engine::Vector2 row_at;
        bool right = false;
        bool lower = false;
    };
    // The four cases put the row in each quarter of the screen; one popup is moved through them
    // all, so nothing may stick from the side it took before.
    const Case cases[] = {{{100, 300}, false, false},
                          {{800, 1500}, true, true},
                          {{800, 300}, true, false},
                          {{100, 1500}, false, true}};
    for (const Case& c : cases) {
        row->set_position(c.row_at);
        popup->display_stat(row, "STAT_ARMOR", 3);
        // The expected place depends on the panel's size, which follows its text, so the layout
        // gets two frames before either is read.
        step(2);
        const engine::Vector2 size = popup->panel()->get_size();
        const engine::Vector2 at = popup->get_global_position();
        // On the right half the popup ends where the row begins; on the left half both start at
        // the same x.
        EXPECT_DOUBLE_EQ(at.x, c.right ? c.row_at.x - size.x : c.row_at.x);
        // For a row at y 300 the popup's top is at 340, overlapping the last 10 of the row's 50
        // units. For a row at y 1500 its bottom edge is at 1490, 10 above the row.
        EXPECT_DOUBLE_EQ(at.y, c.lower ? c.row_at.y - size.y - 10 : c.row_at.y + 40);
    }
    EXPECT_TRUE(popup->is_visible());
    // Armour 3 by the same rule as above: 3 / 18 is 0.167, shown as 17%.
    EXPECT_EQ(popup->description()->get_text(), "Hits do 17% less damage to you.");
}

TEST_F(StatsPanels, AStatsListRelaysItsRowsFocusAndHover) {
    // The rows are added before the list enters the tree. After the move, made is empty and only
    // the returned pointer may be used.
    auto made = std::make_unique<game::StatsContainer>();
    made->add_rows({"STAT_ARMOR", "STAT_LUCK"});
    auto* list = layer_->add_child(std::move(made));
    set("stat_luck", 12.6);
    test_support::SignalSpy focused(list->stat_focused);
    test_support::SignalSpy unhovered(list->stat_unhovered);
    ASSERT_EQ(list->all_stats.size(), 2u);
    // Emitting the labels' own signals stands in for real focus and mouse input; the list must
    // pass them on with the key and value of the row they came from.
    list->all_stats[1]->label()->focus_entered.emit();
    list->all_stats[0]->label()->mouse_exited.emit();
    ASSERT_EQ(focused.count(), 1u);
    EXPECT_EQ(std::get<1>(focused.last()), "STAT_LUCK");
    // The signal carries the full 12.6, not the whole number that a row displays.
    EXPECT_DOUBLE_EQ(std::get<2>(focused.last()), 12.6);
    EXPECT_EQ(unhovered.count(), 1u);
}

TEST_F(StatsPanels, TheSynergyLineInForceIsTheOneTheHeldWeaponsReach) {
    auto& items = get<game::ItemService>();
    auto set_data = std::make_shared<game::SetData>();
    set_data->weapon_class = game::WeaponClass::BLADE;
    // Four bonuses of its own make the number of lines independent of the shipped set.
    set_data->set_bonuses.clear();
    for (int i = 0; i < 4; ++i)
        set_data->set_bonuses.push_back({test_support::make_effect("stat_armor", i + 1)});
    items.sets.insert(items.sets.begin(), set_data);  // found before the shipped one
    auto* panel = layer_->add_child(std::make_unique<game::SynergyPanel>());
    // Splits the text at line breaks. The part after the last break is added too, so text without
    // a break still gives one line.
    auto lines = [&] {
        std::vector<std::string> out;
        std::string text = panel->synergy_effects()->get_text();
        size_t from = 0;
        for (size_t at; (at = text.find('\n', from)) != std::string::npos; from = at + 1)
            out.push_back(text.substr(from, at - from));
        out.push_back(text.substr(from));
        return out;
    };
    struct Case {
        int64_t held;
        int highlighted;  // the line's index, -1 for none
    };
    for (const Case& c : {Case{3, 1}, Case{7, 3}, Case{1, -1}, Case{0, -1}}) {
        SCOPED_TRACE(c.held);
        run().active_sets = {{game::WeaponClass::BLADE, c.held}};
        panel->set_data(game::WeaponClass::BLADE);
        const auto shown = lines();
        ASSERT_EQ(shown.size(), 4u);
        for (int i = 0; i < 4; ++i) {
            // rfind with position 0 tests whether the line starts with the prefix. Lines that are
            // not in force open with the white tag, so exactly the highlighted one must lack it.
            EXPECT_EQ(shown[static_cast<size_t>(i)].rfind("[color=#ffffff](", 0) == 0,
                      i != c.highlighted);
            // The number in brackets is the count of weapons needed: index 0 shows "(2) ".
            EXPECT_NE(shown[static_cast<size_t>(i)].find("(" + std::to_string(i + 2) + ") "),
                      std::string::npos);
        }
    }
    EXPECT_EQ(panel->get_custom_minimum_size().x, 350);
}

TEST_F(StatsPanels, TheSynergyListShowsAPanelPerClassOfAWeaponAndNoneOtherwise) {
    auto* list = layer_->add_child(std::make_unique<game::SynergyContainer>());
    list->set_synergies_text(
        test_support::make_weapon("w", "w", {game::WeaponClass::GUN, game::WeaponClass::PRECISE}));
    // Panels are filled from the front, one per class; two classes leave the third hidden.
    EXPECT_TRUE(list->synergy_panels[0]->is_visible());
    EXPECT_TRUE(list->synergy_panels[1]->is_visible());
    EXPECT_FALSE(list->synergy_panels[2]->is_visible());
    // Read on a phone: no smaller than the body text of the other panels.
    for (auto* p : list->synergy_panels) {
        EXPECT_GE(p->synergy_effects()->get_theme_font_size(), game::panel_look::SMALL_BODY_FONT);
        EXPECT_GE(p->synergy_name()->get_theme_font_size(), game::panel_look::SMALL_BODY_FONT);
    }
    // A plain item has no weapon class, so the panels shown for the weapon before it must be
    // hidden again.
    list->set_synergies_text(test_support::make_item("i"));
    for (auto* p : list->synergy_panels) EXPECT_FALSE(p->is_visible());

    auto* card = layer_->add_new<engine::Control>("Card");
    card->set_position({600, 400});
    card->set_size({300, 500});
    list->set_size({350, 200});
    // Side 2 is the left of the card: the list's right edge touches the card's left edge at 600,
    // without a gap. The list's actual size is used here, as it may differ from the 350 asked for.
    list->set_pos_from(*card, 2);
    EXPECT_DOUBLE_EQ(list->get_global_position().x, 600 - list->get_size().x);
    list->set_pos_from(*card, 0);
    // Side 0 is the right of the card with a gap of 5: 600 + 300 + 5. The tops line up at 400.
    EXPECT_DOUBLE_EQ(list->get_global_position().x, 905);
    EXPECT_DOUBLE_EQ(list->get_global_position().y, 400);
}

TEST_F(StatsPanels, TheStatDetailPanelOpensByNameAndListsTheSixteenStatsWithTheRunsNumbers) {
    auto* panel = get<game::UI>().open_as<game::PanelStatDetail>("PanelStatDetail");
    ASSERT_TRUE(panel);
    step();
    ASSERT_EQ(panel->rows()->get_child_count(), 16u);
    // The cast is unchecked, so it relies on a stat row being the first child.
    auto* first = static_cast<game::StatDetailItem*>(panel->rows()->get_child(0));
    EXPECT_EQ(first->name_label()->get_displayed_text(), "Max HP");
    panel->show_detail();
    // The detail adds 17 children to the 16: the last, at index 32, is the empty space, which has
    // to stay below every row.
    EXPECT_EQ(panel->rows()->get_child_count(), 33u);
    EXPECT_EQ(panel->rows()->get_child(32), panel->empty_space());
    EXPECT_TRUE(panel->empty_space()->is_visible());
}

}  // namespace
