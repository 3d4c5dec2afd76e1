#pragma once
#include <cmath>

namespace orchard {

// Positions, scales and steps in board units (one cell = 1 unit).
struct Vec3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend Vec3 operator-(Vec3 a) { return {-a.x, -a.y, -a.z}; }
  friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  friend bool operator==(Vec3 a, Vec3 b) = default;

  float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  // The zero vector stays zero rather than becoming NaN.
  Vec3 Normalized() const {
    const float length = Magnitude();
    return length > 1e-6f ? Vec3{x / length, y / length, z / length} : Vec3{};
  }
  static Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
};

}  // namespace orchard
