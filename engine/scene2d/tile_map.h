#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/vector2i.h"
#include "engine/scene2d/node2d.h"

namespace engine {

class TileSet;

// A grid of cells, each showing a tile of the tile set (or a sub-tile of an auto-tile),
// optionally mirrored or transposed. Cell (0, 0) has its top-left corner at the node's origin.
class TileMap : public Node2D {
public:
    static constexpr int INVALID_CELL = -1;

    struct Cell {
        int tile = INVALID_CELL;
        Vector2i subtile;
        bool flip_x = false;
        bool flip_y = false;
        bool transpose = false;
    };

    explicit TileMap(std::string name = "TileMap") : Node2D(std::move(name)) {}

    const std::shared_ptr<TileSet>& get_tile_set() const { return tile_set_; }
    void set_tile_set(std::shared_ptr<TileSet> tile_set);
    Vector2 get_cell_size() const { return cell_size_; }
    void set_cell_size(Vector2 size);

    // Places tile `tile` in a cell (INVALID_CELL empties it).
    void set_cell(int x, int y, int tile, bool flip_x = false, bool flip_y = false,
                  bool transpose = false, Vector2i subtile = {});
    int get_cell(int x, int y) const;
    const Cell* get_cell_data(int x, int y) const;
    Vector2i get_cell_subtile(int x, int y) const;
    // Cells in use, row by row.
    std::vector<Vector2i> get_used_cells() const;
    size_t get_used_cell_count() const { return cells_.size(); }
    // The smallest rectangle of cells holding every used cell.
    Rect2 get_used_rect() const;
    void clear();

    // The top-left corner of a cell, in the node's coordinates, and the cell at a point.
    Vector2 map_to_world(Vector2i cell) const;
    Vector2i world_to_map(Vector2 point) const;

protected:
    void _draw(DrawList& draw) override;

private:
    std::shared_ptr<TileSet> tile_set_;
    Vector2 cell_size_{64, 64};
    std::map<Vector2i, Cell> cells_;
};

}  // namespace engine
