// A table record reaching up to a content type: it must not build.
#include "game/items/item_data.h"
