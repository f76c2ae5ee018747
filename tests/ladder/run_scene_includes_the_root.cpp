// The run scene reaching up to the game root: it must not build.
#include "game/game_root.h"
