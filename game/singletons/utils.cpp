/*
 * Gathers stateless helpers and a few that reach into other services: stat totals, random picks,
 * positions near the edges of an area, dictionary merging and display text. Random draws come from
 * two generators, one used by get_random_int and the other by the weighted pick and the edge
 * positions, so the first does not disturb the sequence of the second. The project's logical size
 * and the physics rate are filled in when the node becomes ready, so read them after that.
 */
#include "game/singletons/utils.h"

#include <cmath>

#include "engine/core/number_format.h"
#include "engine/engine.h"
#include "engine/math/rounding.h"
#include "game/singletons/item_service.h"
#include "game/singletons/linked_stats.h"
#include "game/singletons/run_data.h"
#include "game/singletons/temp_stats.h"

namespace game {

namespace {

// The search goes on behind the inserted text, so a replacement that contains `from` is not
// replaced again. `from` must not be empty, as an empty text matches at every position.
void replace_all(std::string& text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace

void Utils::_ready() {
    // Rounded because the division can land just below a whole number, which a plain cast would
    // cut to one less.
    physics_fps = static_cast<int>(std::lround(1.0 / engine::SceneTree::PHYSICS_DELTA));
    std::shared_ptr<const engine::Variant> project;
    if (engine_of(*this).files().read_json("res://project.json", project) == engine::Error::OK) {
        // The present value serves as the fallback, so a missing key, like an unreadable file,
        // leaves the width as it was.
        project_width = static_cast<int>(project->get("logical_width", project_width).to_int());
        project_height = static_cast<int>(project->get("logical_height", project_height).to_int());
    }
}

engine::RandomNumberGenerator& Utils::own_rng() const { return engine_of(*this).second_rng(); }

engine::RandomNumberGenerator& Utils::shared_rng() const { return engine_of(*this).rng(); }

// Adds up the sources that exist; a missing one counts as 0, so this can be called when no run is
// present.
double Utils::get_stat(std::string_view stat_name) const {
    double sum = 0.0;
    if (const RunData* r = run_.get(*this)) sum += r->get_stat(stat_name);
    if (const TempStats* t = temp_.get(*this)) sum += static_cast<double>(t->get_stat(stat_name));
    if (const LinkedStats* l = linked_.get(*this))
        sum += static_cast<double>(l->get_stat(stat_name));
    return sum;
}

int64_t Utils::get_random_int(int64_t from, int64_t to) const {
    return own_rng().randi_range(from, to);
}

size_t Utils::get_rand_index(const std::vector<double>& weights) const {
    double sum = 0.0;
    for (double w : weights) sum += w;
    // Picks a point along the weights laid end to end. With weights 1 and 3 and a draw of 0.5, r
    // is 2: the running sum 1 is not above it, 4 is, so index 1 is chosen. The strict comparison
    // keeps the loop from choosing a weight of 0.
    const double r = shared_rng().randf() * sum;
    double running = 0.0;
    for (size_t i = 0; i < weights.size(); ++i) {
        running += weights[i];
        if (running > r) return i;
    }
    // Reached when the list is empty, the weights are all 0, or r equals the full sum. For an
    // empty list 0 is no valid index, so callers check that first.
    return 0;
}

// All three values become whole numbers before they are compared, so fractions do not decide. With
// `including` false, bounds of 3 and 4 match nothing.
bool Utils::is_between(double number, double min_value, double max_value, bool including) {
    const int64_t n = engine::to_whole(number);
    const int64_t lo = engine::to_whole(min_value);
    const int64_t hi = engine::to_whole(max_value);
    return including ? (n >= lo && n <= hi) : (n > lo && n < hi);
}

Direction Utils::get_direction_from_pos(engine::Vector2 pos, engine::Vector2 min_pos,
                                        engine::Vector2 max_pos, int distance) const {
    const bool near_top = pos.y <= min_pos.y + distance;
    const bool near_bottom = pos.y >= max_pos.y - distance;
    auto side_or_corner = [&](Direction side) {
        // In a corner both sides apply and a draw settles it: with a minimum of (0, 0) and
        // distance 100, (50, 40) gives TOP above 0.5 and LEFT otherwise. Away from corners no
        // number is drawn, so the shared sequence does not advance.
        if ((near_top || near_bottom) && shared_rng().randf() > 0.5) {
            return near_top ? Direction::TOP : Direction::BOTTOM;
        }
        return side;
    };
    if (pos.x <= min_pos.x + distance) return side_or_corner(Direction::LEFT);
    if (pos.x >= max_pos.x - distance) return side_or_corner(Direction::RIGHT);
    if (near_top) return Direction::TOP;
    if (near_bottom) return Direction::BOTTOM;
    return Direction::NONE;
}

engine::Vector2 Utils::get_rand_pos_from_direction_at_distance(Direction direction,
                                                               engine::Vector2 min_pos,
                                                               engine::Vector2 max_pos,
                                                               int distance) const {
    auto& rng = shared_rng();
    // The point lies exactly `distance` inside the chosen side, and the free coordinate keeps that
    // far from both corners. The area must be at least twice `distance` wide and high, or the
    // range turns round.
    const double d = distance;
    switch (direction) {
        case Direction::TOP: return {rng.randf_range(min_pos.x + d, max_pos.x - d), min_pos.y + d};
        case Direction::BOTTOM:
            return {rng.randf_range(min_pos.x + d, max_pos.x - d), max_pos.y - d};
        case Direction::RIGHT:
            return {max_pos.x - d, rng.randf_range(min_pos.y + d, max_pos.y - d)};
        case Direction::LEFT: return {min_pos.x + d, rng.randf_range(min_pos.y + d, max_pos.y - d)};
        case Direction::NONE: break;
    }
    return {};
}

engine::Vector2 Utils::get_rand_pos_from_direction_within_distance(Direction direction,
                                                                   engine::Vector2 min_pos,
                                                                   engine::Vector2 max_pos,
                                                                   int distance) const {
    auto& rng = shared_rng();
    const double edge = EDGE_MAP_DIST;
    const double d = distance;
    // These draw only when called, so each side takes two numbers, x before y. Keeping that order
    // keeps positions the same for a given seed. `distance` must not be below EDGE_MAP_DIST, or
    // the band between them is reversed.
    auto along_x = [&] { return rng.randf_range(min_pos.x + edge, max_pos.x - edge); };
    auto along_y = [&] { return rng.randf_range(min_pos.y + edge, max_pos.y - edge); };
    switch (direction) {
        case Direction::TOP: {
            double x = along_x();
            return {x, rng.randf_range(min_pos.y + edge, min_pos.y + d)};
        }
        case Direction::BOTTOM: {
            double x = along_x();
            return {x, rng.randf_range(max_pos.y - d, max_pos.y - edge)};
        }
        case Direction::RIGHT: {
            double x = rng.randf_range(max_pos.x - d, max_pos.x - edge);
            return {x, along_y()};
        }
        case Direction::LEFT: {
            double x = rng.randf_range(min_pos.x + edge, min_pos.x + d);
            return {x, along_y()};
        }
        case Direction::NONE: break;
    }
    return {};
}

// The children leave the parent and the returned vector owns them; dropping the result deletes
// them at once.
std::vector<std::unique_ptr<engine::Node>> Utils::remove_all_children(engine::Node& parent) {
    std::vector<std::unique_ptr<engine::Node>> out;
    for (engine::Node* child : parent.get_children()) out.push_back(parent.remove_child(child));
    return out;
}

// Values of `b` win, but where both sides hold a dictionary the two are merged level by level: {x:
// {p: 1, q: 2}} with {x: {q: 3}} gives {x: {p: 1, q: 3}}.
engine::Dictionary Utils::merge_dictionaries(const engine::Dictionary& a,
                                             const engine::Dictionary& b) {
    engine::Dictionary out = a;
    for (const auto& [key, value] : b) {
        engine::Variant* mine = out.find(key);
        if (mine && mine->is_dictionary() && value.is_dictionary()) {
            *mine = merge_dictionaries(mine->as_dict(), value.as_dict());
        } else {
            out.set(key, value);
        }
    }
    return out;
}

std::string Utils::get_lang_key(std::string_view lang) {
    std::string key = "LANGUAGE_";
    // toupper is undefined for negative values, hence the cast to unsigned char. "en" gives
    // "LANGUAGE_EN".
    for (char c : lang) key += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return key;
}

std::string Utils::get_enemy_scaling_text(double enemy_health, double enemy_damage,
                                          double enemy_speed, bool with_hyphen) {
    const int64_t h = engine::to_whole(enemy_health * 100);
    const int64_t d = engine::to_whole(enemy_damage * 100);
    const int64_t s = engine::to_whole(enemy_speed * 100);
    // The cube root of the product is the geometric mean of the three percentages: 150, 120 and
    // 100 give 122. Factors can cancel out, as 200, 50 and 100 do, and then the text is empty as
    // for an unscaled enemy.
    const int64_t v = engine::round_to_whole(std::cbrt(static_cast<double>(h * d * s)));
    if ((h == 100 && d == 100 && s == 100) || v == 100) return {};
    return std::string(with_hyphen ? " - " : "") + std::to_string(v) + "%";
}

std::string Utils::get_scaling_stat_text(std::string_view stat, double) const {
    const auto* items = service<ItemService>(*this);
    const std::string icon = items ? items->get_stat_small_icon(stat) : std::string();
    return "[img=40x40]" + icon + "[/img]";
}

std::string Utils::task_text_format(std::string tr_text, int64_t condition_num) {
    // Singular forms are made by plain, case-sensitive text replacement, inside longer words too:
    // "Kill {0} enemies" with 1 becomes "Kill 1 enemy". Any other number, 0 included, keeps the
    // plural.
    if (condition_num == 1) {
        replace_all(tr_text, "times", "time");
        replace_all(tr_text, "enemies", "enemy");
        replace_all(tr_text, "days", "day");
    }
    replace_all(tr_text, "{0}", std::to_string(condition_num));
    return tr_text;
}

std::string Utils::formatCash(double n) {
    if (n < 10000) return engine::format_number(n);
    static constexpr char LETTERS[] = {'K', 'M', 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j'};
    double band = 1000.0;  // K runs from 10^4, then each letter from its own power of 1000
    for (size_t i = 0; i < sizeof LETTERS; ++i, band *= 1000.0) {
        // Cut, not rounded, so 999999 reads 999K and never 1000K, and a price is not shown as more
        // than it is; 12345 gives 12K. Numbers from 10^39 up pass the last letter and are written
        // without one.
        if (n < band * 1000.0) return engine::format_number(std::trunc(n / band)) + LETTERS[i];
    }
    return engine::format_number(n);
}

std::string Utils::get_currency_text(double origin_value) {
    // formatCash would take a negative number for a small one and leave it unshortened, so the
    // sign is set aside first: -12345 gives -12K.
    return origin_value < 0 ? "-" + formatCash(-origin_value) : formatCash(origin_value);
}

}  // namespace game
