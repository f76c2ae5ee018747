// The run reaching across to a panel beside it: it must not build.
#include "game/assets/ui_res/panel_revive.h"
