#pragma once

#include <string>

#include "engine/ui/container.h"

namespace engine {

// Its children at their minimum size in its middle (or at its top-left corner, with
// `use_top_left`, centred on that corner).
class CenterContainer : public Container {
public:
    explicit CenterContainer(std::string name = "CenterContainer");
    void set_use_top_left(bool use);

protected:
    Vector2 _get_minimum_size() const override;
    void _sort_children() override;

private:
    bool use_top_left_ = false;
};

}  // namespace engine
