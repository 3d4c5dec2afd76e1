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

// The cosine and sine of a turn. Most nodes never turn: an angle of (signed)
// zero gives exactly what std::cos and std::sin would, without calling them.
inline void CosSin(float radians, float& c, float& s) {
  if (radians == 0.0f) {
    c = 1.0f;
    s = radians;
    return;
  }
  c = std::cos(radians);
  s = std::sin(radians);
}

}  // namespace orchard
