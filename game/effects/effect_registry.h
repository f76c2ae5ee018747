#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/variant.h"
#include "engine/io/resource.h"
#include "game/effects/effect.h"

namespace game {

// One effect class: the resource type name its content files use, its effect id, and how to
// make a fresh instance with every field at its default.
struct EffectClass {
    std::string json_type;
    std::string id;
    std::function<std::shared_ptr<Effect>()> create;
};

// The effect classes in a fixed order, used to rebuild saved effects: a saved dictionary comes
// back as a fresh instance of the first class whose id it names. ItemService holds the game's.
class EffectRegistry {
public:
    EffectRegistry() = default;
    explicit EffectRegistry(std::vector<EffectClass> classes) : classes_(std::move(classes)) {}

    const std::vector<EffectClass>& classes() const { return classes_; }
    // The rebuilt effect, or null when no class has the saved "effect_id" (the effect is
    // dropped).
    std::shared_ptr<Effect> rebuild(const engine::Dictionary& saved) const;

private:
    std::vector<EffectClass> classes_;
};

// Every effect class of the game, in registry order.
std::vector<EffectClass> game_effect_classes();

// Lets content files name every effect class by its type ("type": "Effect").
void register_effect_types(engine::ResourceLoader& loader);

}  // namespace game
