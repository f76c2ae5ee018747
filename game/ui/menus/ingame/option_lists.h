#pragma once

#include <string>

#include "engine/ui/option_button.h"

namespace game {

// The options' lists, each filled when it enters the screen; an item's index is the value the
// options store for it.

// The languages, in the order of the saved settings' language table ("LANGUAGE_EN", ...).
class LanguageButton : public engine::OptionButton {
public:
    explicit LanguageButton(std::string name = "LanguageButton");

protected:
    void _ready() override;
};

// "RANDOM", then the run's backgrounds by name, in their order; a chosen background lends the
// button its picture.
class BackgroundButton : public engine::OptionButton {
public:
    explicit BackgroundButton(std::string name = "BackgroundButton");

    // Shows the picture of item `index` (none for "RANDOM").
    void show_icon_of(int index);

protected:
    void _ready() override;
};

// What an endless run's record keeps: "HIGHEST_WAVE" or "HIGHEST_DIFFICULTY".
class ScoreStoringButton : public engine::OptionButton {
public:
    explicit ScoreStoringButton(std::string name = "ScoreButton");

protected:
    void _ready() override;
};

}  // namespace game
