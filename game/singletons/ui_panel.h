#pragma once

#include "engine/core/variant.h"

namespace game {

// The panel contract. Every screen that UI opens by name follows it:
//
// 1. A panel is a scene registered at UI's panel folder + sub-folder + name + suffix; its root
//    node bears the panel's name in the scene.
// 2. When UI instances it, the panel enters the tree first (its own start-up runs then, before
//    any message); UI then renames the root to the name it was opened by and, when the root is
//    a MessagePanel, hands it the message through `open`.
// 3. `open` runs again, with the new message, each time UI names a panel that is already
//    open on that layer: a panel must take a second message while it shows.
// 4. A panel closes itself with UI.close and its own node name (or through a PanelClose
//    widget); a few close with UI.close2 so that no queued panel follows them.
// 5. The message keys are the panel's own.
//
// Opening can fail: a panel whose scene is not registered (or cannot be instanced) comes back
// as null. Every caller that connects to a panel's signal, or waits on one, handles null by
// taking its no-panel road at once; a caller that waits also handles the wait waking "gone"
// (the panel was freed before it answered) the same way.
class MessagePanel {
public:
    virtual ~MessagePanel() = default;
    virtual void open(const engine::Dictionary& msg) = 0;
};

}  // namespace game
