#pragma once

#include <vector>

#include "engine/core/object.h"

namespace engine {
class BaseButton;
class Node;
}  // namespace engine

namespace game {

class PanelShop;
class TutorialManager;
class UI;

// What the pilot presses next, as a player who takes the first offer everywhere and never
// watches an ad. Each answers the button to tap on what shows now, or null when nothing there
// asks for a tap (the game is busy, or it is time to walk).

// A tutorial hint or finger waiting for its tap, pointing: where it points.
engine::BaseButton* tutorial_tap(const TutorialManager& tutorials);

// The topmost panel opened by name: its answer, the control that lets a player out of it
// (ClosablePanel: decline the ad offers, close what only informs, give up at the revive offer
// once that shows), but for the power panel, where the pilot buys power for crystals when they
// pay for it. Null when the topmost panel passes by itself (the fade cover).
engine::BaseButton* panel_answer(const UI& ui);

// Power for a run (power.cpp): whether the power left pays for a normal run, and whether the
// crystals pay for the next refill while refills are left today. Short of power that crystals
// cannot buy, the pilot waits for it to come back.
bool power_pays_a_run(const engine::Node& in_game);
bool crystals_pay_for_power(const engine::Node& in_game);

// A cell's popup opened over the scene (the shop's weapons and items): cancel, keeping it.
engine::BaseButton* popup_answer(const engine::Node& root);

// What the pilot remembers between its looks at a screen.
struct ChoiceMemory {
    // The shop visit in which an item was bought already.
    engine::Handle<PanelShop> bought_in;
    // The shop visit whose taps `tapped_in_visit` holds.
    engine::Handle<PanelShop> visit;
    // The buttons tapped in that visit: a card still on sale after its buy was tapped was
    // refused (a weapon with no slot free), and is not tapped again.
    std::vector<engine::Handle<engine::BaseButton>> tapped_in_visit;
    // The button the pilot tapped last, until the scene's choice takes it in.
    engine::Handle<engine::BaseButton> last_tap;
};

// The scene's own choice: the first card of a level-up or start pick, the item box's item, the
// shop's first affordable offer and then the next wave, the weapon selection's first weapon,
// the home page's Start, the end-of-run claim.
engine::BaseButton* scene_choice(engine::Node& scene, ChoiceMemory& memory);

}  // namespace game
