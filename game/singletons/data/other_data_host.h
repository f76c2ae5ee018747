#pragma once

#include <cstdint>

namespace game {

// What the records of the other-data file ask of the service that keeps them: to save the
// whole file after an operation that changes a record, and the meta clock's current reading.
// A record made without a host (a record on its own, in a test) saves nothing and reads 0.
class OtherDataHost {
public:
    virtual void save() = 0;
    virtual int64_t now() const = 0;

protected:
    ~OtherDataHost() = default;
};

}  // namespace game
