#pragma once

#include <cstdint>
#include <vector>

// The fight of bench_run_fight done the plainest way: a few arrays and one loop a step, with no
// scene tree, signals or feedback. Enemies seek the player, shots fly and strike the enemies
// they overlap (found through a uniform grid rebuilt every step), piercing as long as they can,
// the dead are born again elsewhere and drop a bolt, bolts near the player fly to it and are
// collected, structures aim at the nearest enemy. What the real fight costs over this is the
// price of its structure.
class FlatFight {
public:
    struct Counts {
        int enemies = 0;
        int shots = 0;
        int pickups = 0;
        int structures = 0;
    };
    FlatFight(Counts counts, float arena_width, float arena_height);

    // One physics step of a 60th of a second.
    void step();
    // Hits landed so far (kept, so that the optimiser cannot drop the work).
    uint64_t hits() const { return hits_; }

private:
    struct Grid {
        float cell = 64;
        int columns = 1, rows = 1;
        std::vector<uint32_t> starts;  // per cell, then one past the last
        std::vector<uint32_t> items;   // enemy indices, cell by cell
        std::vector<uint32_t> next;    // where each cell's next index goes while filling
    };
    void seek_player(float delta);
    void fill_grid();
    void fly_shots();
    void strike(uint32_t shot, uint32_t enemy);
    void aim_structures();
    void draw_in_pickups(float delta);
    float random(float low, float high);
    void place_shot(uint32_t shot);
    int cell_of(float x, float y) const;

    float width_, height_, player_x_, player_y_;
    uint64_t state_ = 0x9E3779B97F4A7C15ull;
    uint64_t hits_ = 0;
    // Enemies.
    std::vector<float> ex_, ey_, eradius_, espeed_;
    std::vector<int32_t> ehealth_;
    // Shots.
    std::vector<float> sx_, sy_, svx_, svy_, srange_;
    std::vector<int32_t> spiercing_, slast_hit_;
    // Bolts and structures.
    std::vector<float> px_, py_;
    std::vector<float> tx_, ty_;
    std::vector<int32_t> ttarget_;
    uint32_t next_pickup_ = 0;
    Grid grid_;
};
