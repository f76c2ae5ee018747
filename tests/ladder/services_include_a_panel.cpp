// A service reaching up to a panel: it must not build.
#include "game/assets/ui_res/panel_revive.h"
