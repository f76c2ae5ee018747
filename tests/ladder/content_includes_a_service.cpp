// A content type reaching up to a service: it must not build.
#include "game/singletons/run_data.h"
