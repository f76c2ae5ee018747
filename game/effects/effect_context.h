#pragma once

namespace engine {
class Log;
}

namespace game {

class ItemCatalogue;
class RunRules;
class StatReader;
class TextFormatter;
class WeaponScaling;

// What effects, weapon numbers and items are given to apply themselves and to write their
// texts, instead of finding the game's services: whoever applies or shows them passes it in.
// A part is null where the game has none; texts need `text`, applying needs `run`, and the
// other parts fall back as their users say.
struct EffectContext {
    const TextFormatter* text = nullptr;
    RunRules* run = nullptr;
    const WeaponScaling* weapons = nullptr;
    const StatReader* stats = nullptr;
    const ItemCatalogue* items = nullptr;
    engine::Log* log = nullptr;  // where content faults go
};

}  // namespace game
