#pragma once

#include "engine/core/variant.h"

namespace engine {
class BaseButton;
}  // namespace engine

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
// 4. A panel closes itself with UI.close on itself (or through a PanelClose widget, wherever
//    that sits in it), so that it closes on whichever layer it was opened; a few close with
//    UI.close2 so that no queued panel follows them.
// 5. The message keys are the panel's own.
// 6. A panel that stays until the player acts is a ClosablePanel: it names the control that
//    lets the player out without paying or watching an ad.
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

// A panel's way out for the player: its close widget's button, its Back, No or OK, or the tap
// anywhere of a notice; several taps for a notice that shows one page a tap. The control may
// not take taps yet (the revive offer's give-up shows after a few seconds). The pilot answers
// by it, and the tests close every panel by it. The panels that play out and close by
// themselves (the fade cover) and the toast, which never stands in the way, have none.
class ClosablePanel {
public:
    virtual ~ClosablePanel() = default;
    virtual engine::BaseButton* close_control() const = 0;
};

}  // namespace game
