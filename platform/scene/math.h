/*
 * Plain float aggregates passed by value, with vector arithmetic done component by component;
 * default vectors are zero and the default colour is opaque white.
 */
#pragma once
// Small value types shared by the scene, rendering, UI and networking.

#include <cmath>
#include <cstdint>

namespace platform {

struct Vec2 {
  float x = 0, y = 0;
  // Compares exactly, with no tolerance: 0 equals -0, a NaN component makes a value unequal even
  // to itself, and values that differ by rounding do not match.
  friend bool operator==(const Vec2&, const Vec2&) = default;
  Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  Vec2 operator*(float s) const { return {x * s, y * s}; }
  float length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  friend bool operator==(const Vec3&, const Vec3&) = default;
  Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  float length() const { return std::sqrt(x * x + y * y + z * z); }
  Vec2 xy() const { return {x, y}; }
};

// RGBA, each channel 0..1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace platform
