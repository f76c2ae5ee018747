#pragma once

namespace engine {
class Node;
}  // namespace engine

namespace game {

// The run's enemy speed scaling (`speed` of its accessibility settings): 1.0 in a normal run
// and without one.
double enemy_speed_scaling(const engine::Node& node);

}  // namespace game
