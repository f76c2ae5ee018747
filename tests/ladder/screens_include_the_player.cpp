// A panel reaching across to the run's player beside it: it must not build.
#include "game/entities/units/player.h"
