#pragma once

#include "engine/core/node.h"

namespace game {

class Item;

// What takes collected pickups back for use again (the run's loot): a pickup that knows its
// keeper goes back to it at the end of the frame it was collected in, instead of being freed.
class PickupKeeper : public engine::Node {
public:
    // False when it cannot take the pickup back, which is then freed.
    virtual bool keep_for_reuse(Item& pickup) = 0;

protected:
    explicit PickupKeeper(std::string name) : engine::Node(std::move(name)) {}
};

}  // namespace game
