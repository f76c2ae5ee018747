/*
 * Value arithmetic for 2D reals: the operators and helpers return new vectors, and only the
 * compound assignments change the vector they are called on. Distances, angles and directions
 * between two points are all taken from the difference o - *this, so they run from this point to
 * the other.
 */
#pragma once

#include <cmath>

namespace engine {

// A 2D vector of reals: positions in pixels (y grows downward), velocities, sizes.
struct Vector2 {
    double x = 0.0;
    double y = 0.0;

    constexpr Vector2() = default;
    constexpr Vector2(double x_, double y_) : x(x_), y(y_) {}

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(double s) const { return {x * s, y * s}; }
    // Multiplies axis by axis, as a 2D scale does; dot gives the scalar product.
    constexpr Vector2 operator*(Vector2 o) const { return {x * o.x, y * o.y}; }
    // Has no check for zero, unlike normalized, so the caller must rule it out.
    constexpr Vector2 operator/(double s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(Vector2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vector2& operator-=(Vector2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vector2& operator*=(double s) {
        x *= s;
        y *= s;
        return *this;
    }
    constexpr bool operator==(const Vector2&) const = default;

    constexpr double dot(Vector2 o) const { return x * o.x + y * o.y; }
    // Positive when o lies clockwise from this vector on screen: (1, 0) cross (0, 1) is 1.
    constexpr double cross(Vector2 o) const { return x * o.y - y * o.x; }
    constexpr double length_squared() const { return x * x + y * y; }
    double length() const { return std::sqrt(length_squared()); }
    double distance_to(Vector2 o) const { return (o - *this).length(); }
    constexpr double distance_squared_to(Vector2 o) const { return (o - *this).length_squared(); }
    // Angle of the vector in radians, 0 pointing right, growing clockwise on screen.
    double angle() const { return std::atan2(y, x); }
    // The direction of the line to o, not the angle between the two vectors.
    double angle_to_point(Vector2 o) const { return (o - *this).angle(); }
    // The unit vector in the same direction, or zero for the zero vector.
    Vector2 normalized() const {
        double l = length();
        return l == 0.0 ? Vector2{} : Vector2{x / l, y / l};
    }
    // Positive radians turn clockwise on screen: a quarter turn takes (1, 0) to about (0, 1).
    Vector2 rotated(double radians) const {
        double c = std::cos(radians), s = std::sin(radians);
        return {x * c - y * s, x * s + y * c};
    }
    Vector2 direction_to(Vector2 o) const { return (o - *this).normalized(); }
    // With max 5, (6, 8) has length 10 and is scaled by 0.5 to (3, 4). The l > 0 test keeps a
    // negative max from dividing by the zero vector's length.
    Vector2 limit_length(double max) const {
        double l = length();
        return l > max && l > 0.0 ? *this * (max / l) : *this;
    }
    // t is not clamped, so values outside 0 to 1 go past the ends.
    Vector2 lerp(Vector2 to, double t) const { return *this + (to - *this) * t; }
    Vector2 abs() const { return {std::fabs(x), std::fabs(y)}; }
    static Vector2 from_angle(double radians) { return {std::cos(radians), std::sin(radians)}; }
};

constexpr Vector2 operator*(double s, Vector2 v) { return v * s; }

}  // namespace engine
