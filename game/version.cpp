#include "game/version.h"

namespace game {

const char* version() { return "0.1.0"; }

}  // namespace game
