/*
 * Runs a fight between enemies, shots, structures and pickups held in parallel arrays, where one
 * index across a group of arrays is one object. The constructor fills the arrays and sizes the
 * grid, and step then advances everything by a sixtieth of a second. Enemies move first and are
 * sorted into grid cells, which shots and structures then search instead of testing every enemy.
 * Spent shots, killed enemies and collected pickups are set up again in their own slots, so array
 * sizes hold and indices stay valid.
 */
#include "flat_fight.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float ENEMY_RADIUS = 24, SHOT_RADIUS = 8, SHOT_SPEED = 3000 / 60.0F;
constexpr float SHOT_RANGE = 600, ENEMY_SPEED = 300, REACH = 150, COLLECT = 20;
constexpr float STRUCTURE_RANGE = 400;
// At 6 damage against 40 health an enemy dies on the seventh hit. PIERCING 1 gives a shot two
// hits: its count goes 1, 0, -1, and below zero it is spent.
constexpr int32_t ENEMY_HEALTH = 40, SHOT_DAMAGE = 6, PIERCING = 1;

}  // namespace

// Members initialise in declaration order, so width_ and height_ have to be declared ahead of the
// player position halved from them.
FlatFight::FlatFight(Counts counts, float arena_width, float arena_height)
    : width_(arena_width), height_(arena_height), player_x_(width_ / 2), player_y_(height_ / 2) {
    for (int i = 0; i < counts.enemies; ++i) {
        ex_.push_back(random(64, width_ - 64));
        ey_.push_back(random(64, height_ - 64));
        eradius_.push_back(ENEMY_RADIUS);
        espeed_.push_back(ENEMY_SPEED * random(0.8F, 1.2F));
        ehealth_.push_back(ENEMY_HEALTH);
    }
    const auto shots = static_cast<size_t>(counts.shots);
    sx_.resize(shots), sy_.resize(shots), svx_.resize(shots), svy_.resize(shots);
    srange_.resize(shots), spiercing_.resize(shots), slast_hit_.resize(shots);
    for (uint32_t s = 0; s < shots; ++s) place_shot(s);
    for (int i = 0; i < counts.pickups; ++i) {
        const float angle = random(-std::numbers::pi_v<float>, std::numbers::pi_v<float>);
        px_.push_back(player_x_ + std::cos(angle) * random(500, 1000));
        py_.push_back(player_y_ + std::sin(angle) * random(500, 1000));
    }
    for (int i = 0; i < counts.structures; ++i) {
        tx_.push_back(random(64, width_ - 64));
        ty_.push_back(random(64, height_ - 64));
        ttarget_.push_back(-1);
    }
    grid_.columns = static_cast<int>(width_ / grid_.cell) + 1;
    grid_.rows = static_cast<int>(height_ / grid_.cell) + 1;
    // One entry more than there are cells, so that starts[cell + 1] also ends the last cell's
    // range.
    grid_.starts.resize(static_cast<size_t>(grid_.columns * grid_.rows) + 1);
    grid_.items.resize(ex_.size());
}

// An xorshift step: a state_ of zero would stay zero and give low each time. All draws share
// state_, so adding or reordering a call changes what later ones get.
float FlatFight::random(float low, float high) {
    state_ ^= state_ << 13, state_ ^= state_ >> 7, state_ ^= state_ << 17;
    return low + (high - low) * static_cast<float>(state_ >> 40) / static_cast<float>(1 << 24);
}

void FlatFight::place_shot(uint32_t shot) {
    const float angle = random(-std::numbers::pi_v<float>, std::numbers::pi_v<float>);
    sx_[shot] = player_x_ + std::cos(angle) * 60;
    sy_[shot] = player_y_ + std::sin(angle) * 60;
    // The minus sends the shot inward: it starts 60 from the player, passes over that point and
    // flies out the other side.
    svx_[shot] = -std::cos(angle) * SHOT_SPEED;
    svy_[shot] = -std::sin(angle) * SHOT_SPEED;
    srange_[shot] = SHOT_RANGE;
    spiercing_[shot] = PIERCING;
    slast_hit_[shot] = -1;
}

// Clamping puts a position beyond the edge into the nearest border cell, so the index stays within
// the grid.
int FlatFight::cell_of(float x, float y) const {
    const int column = std::clamp(static_cast<int>(x / grid_.cell), 0, grid_.columns - 1);
    const int row = std::clamp(static_cast<int>(y / grid_.cell), 0, grid_.rows - 1);
    return row * grid_.columns + column;
}

void FlatFight::step() {
    constexpr float DELTA = 1.0F / 60;
    seek_player(DELTA);
    fill_grid();
    fly_shots();
    aim_structures();
    draw_in_pickups(DELTA);
}

void FlatFight::seek_player(float delta) {
    for (size_t e = 0; e < ex_.size(); ++e) {
        const float dx = player_x_ - ex_[e], dy = player_y_ - ey_[e];
        const float length = std::sqrt(dx * dx + dy * dy);
        // An enemy on top of the player stays put, as its length could be zero in the divisions
        // below.
        if (length < 1) continue;
        ex_[e] += dx / length * espeed_[e] * delta;
        ey_[e] += dy / length * espeed_[e] * delta;
    }
}

// A counting sort of enemy indices by cell. Counts of 2, 0 and 1 turn starts into 0, 2, 2, 3: cell
// 0 owns items 0 and 1, cell 1 none, cell 2 item 2.
void FlatFight::fill_grid() {
    std::fill(grid_.starts.begin(), grid_.starts.end(), 0);
    for (size_t e = 0; e < ex_.size(); ++e)
        ++grid_.starts[static_cast<size_t>(cell_of(ex_[e], ey_[e])) + 1];
    for (size_t c = 1; c < grid_.starts.size(); ++c) grid_.starts[c] += grid_.starts[c - 1];
    // These cursors advance as items are written, leaving starts intact for the searches.
    grid_.next.assign(grid_.starts.begin(), grid_.starts.end() - 1);
    for (uint32_t e = 0; e < ex_.size(); ++e)
        grid_.items[grid_.next[static_cast<size_t>(cell_of(ex_[e], ey_[e]))]++] = e;
}

void FlatFight::fly_shots() {
    for (uint32_t s = 0; s < sx_.size(); ++s) {
        sx_[s] += svx_[s], sy_[s] += svy_[s];
        srange_[s] -= SHOT_SPEED;
        // Losing 50 of its 600 a step, a shot is placed anew on its twelfth, before any hit test.
        if (srange_[s] <= 0) {
            place_shot(s);
            continue;
        }
        const int column = static_cast<int>(sx_[s] / grid_.cell);
        const int row = static_cast<int>(sy_[s] / grid_.cell);
        // The neighbouring cells suffice while a cell is at least 32 wide, the 24 + 8 at which
        // shot and enemy touch.
        for (int r = std::max(row - 1, 0); r <= std::min(row + 1, grid_.rows - 1); ++r) {
            for (int c = std::max(column - 1, 0); c <= std::min(column + 1, grid_.columns - 1);
                 ++c) {
                const auto cell = static_cast<size_t>(r * grid_.columns + c);
                for (uint32_t i = grid_.starts[cell]; i < grid_.starts[cell + 1]; ++i) {
                    const uint32_t e = grid_.items[i];
                    const float dx = ex_[e] - sx_[s], dy = ey_[e] - sy_[s];
                    const float reach = eradius_[e] + SHOT_RADIUS;
                    if (dx * dx + dy * dy > reach * reach) continue;
                    // A shot moves 50 a step but can overlap an enemy along 64, so without
                    // slast_hit_ one enemy could take both hits.
                    if (slast_hit_[s] == static_cast<int32_t>(e) || spiercing_[s] < 0) continue;
                    strike(s, e);
                }
            }
        }
        // Placed anew only after the scan, so the shot's position holds still while its cells are
        // searched.
        if (spiercing_[s] < 0) place_shot(s);
    }
}

void FlatFight::strike(uint32_t shot, uint32_t enemy) {
    ++hits_;
    slast_hit_[shot] = static_cast<int32_t>(enemy);
    --spiercing_[shot];
    ehealth_[enemy] -= SHOT_DAMAGE;
    if (ehealth_[enemy] > 0) return;
    // This comes before the enemy is moved, since the bolt lands where it died. With no pickups
    // the remainder would divide by zero.
    if (!px_.empty()) {  // the bolt it drops takes the place of the oldest one
        px_[next_pickup_] = ex_[enemy], py_[next_pickup_] = ey_[enemy];
        next_pickup_ = (next_pickup_ + 1) % static_cast<uint32_t>(px_.size());
    }
    ex_[enemy] = random(64, width_ - 64), ey_[enemy] = random(64, height_ - 64);
    ehealth_[enemy] = ENEMY_HEALTH;
}

void FlatFight::aim_structures() {
    for (size_t t = 0; t < tx_.size(); ++t) {
        // Starting at the squared range makes one test serve for both range and nearest; on a tie
        // the enemy found first stays.
        float best = STRUCTURE_RANGE * STRUCTURE_RANGE;
        ttarget_[t] = -1;
        const int column = static_cast<int>(tx_[t] / grid_.cell);
        const int row = static_cast<int>(ty_[t] / grid_.cell);
        const int span = static_cast<int>(STRUCTURE_RANGE / grid_.cell);
        for (int r = std::max(row - span, 0); r <= std::min(row + span, grid_.rows - 1); ++r) {
            for (int c = std::max(column - span, 0);
                 c <= std::min(column + span, grid_.columns - 1); ++c) {
                const auto cell = static_cast<size_t>(r * grid_.columns + c);
                for (uint32_t i = grid_.starts[cell]; i < grid_.starts[cell + 1]; ++i) {
                    const uint32_t e = grid_.items[i];
                    const float dx = ex_[e] - tx_[t], dy = ey_[e] - ty_[t];
                    if (dx * dx + dy * dy >= best) continue;
                    best = dx * dx + dy * dy;
                    ttarget_[t] = static_cast<int32_t>(e);
                }
            }
        }
    }
}

void FlatFight::draw_in_pickups(float delta) {
    for (size_t p = 0; p < px_.size(); ++p) {
        const float dx = player_x_ - px_[p], dy = player_y_ - py_[p];
        const float distance = std::sqrt(dx * dx + dy * dy);
        if (distance > REACH) continue;
        // A pull is 10 a step, so a pickup at 20 or more cannot overshoot the player, and distance
        // is never zero in the division below.
        if (distance < COLLECT) {
            const float angle = random(-std::numbers::pi_v<float>, std::numbers::pi_v<float>);
            px_[p] = player_x_ + std::cos(angle) * random(500, 1000);
            py_[p] = player_y_ + std::sin(angle) * random(500, 1000);
            continue;
        }
        px_[p] += dx / distance * 600 * delta, py_[p] += dy / distance * 600 * delta;
    }
}
