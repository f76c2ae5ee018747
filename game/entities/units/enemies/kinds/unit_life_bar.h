#pragma once

namespace game {

class Unit;
class UIProgressBar;

// A "LifeBar" over a unit's picture of side `size`, filled by its health at every
// `health_updated`.
UIProgressBar* add_unit_life_bar(Unit& unit, double size);

}  // namespace game
