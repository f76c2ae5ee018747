// A panel may use every layer below it: this builds.
#include "game/items/item_enums.h"
#include "game/scripts/gen/config_enums.h"
#include "game/singletons/panel_names.h"
