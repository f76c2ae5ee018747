#pragma once

#include "engine/core/node.h"
#include "engine/core/task.h"

namespace engine {

// Waits in a routine, following `owner`'s process mode (a pausable owner's wait stops while the
// tree is paused). Outside a tree they do not wait at all.
Task<> wait_seconds(Node* owner, double seconds);
Task<> wait_idle_frame(Node* owner);
Task<> wait_physics_frame(Node* owner);

}  // namespace engine
