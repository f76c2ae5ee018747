#pragma once

#include <string>

#include "engine/ui/container.h"

namespace engine {

// Children in rows of `columns`, left to right and then down, `h_separation` and
// `v_separation` apart (theme constants). A column is as wide as its widest child's minimum and
// a row as tall as its tallest; columns holding a child with SIZE_EXPAND (horizontally) share
// the free width equally, rows likewise the free height.
class GridContainer : public Container {
public:
    explicit GridContainer(std::string name = "GridContainer");

    int get_columns() const { return columns_; }
    void set_columns(int columns);

protected:
    Vector2 _get_minimum_size() const override;
    void _sort_children() override;

private:
    int columns_ = 1;
};

}  // namespace engine
