#pragma once
// The orthographic view of the world: which world point sits at the middle of
// the viewport and how many pixels one world unit takes. Screen positions are
// pixels from the top-left of the window, y down; world y goes up.
#include "platform/vec3.h"

namespace orchard {

struct Camera {
  Vec3 center;
  float pixelsPerUnit = 1.0f;
  // The viewport inside the window, in pixels.
  float viewportX = 0.0f;
  float viewportY = 0.0f;
  float viewportWidth = 1.0f;
  float viewportHeight = 1.0f;

  float aspect() const { return viewportHeight > 0.0f ? viewportWidth / viewportHeight : 1.0f; }

  Vec3 WorldToScreen(Vec3 world) const {
    return {viewportX + viewportWidth * 0.5f + (world.x - center.x) * pixelsPerUnit,
            viewportY + viewportHeight * 0.5f - (world.y - center.y) * pixelsPerUnit, 0.0f};
  }
  Vec3 ScreenToWorld(Vec3 screen) const {
    return {center.x + (screen.x - viewportX - viewportWidth * 0.5f) / pixelsPerUnit,
            center.y - (screen.y - viewportY - viewportHeight * 0.5f) / pixelsPerUnit, 0.0f};
  }
};

}  // namespace orchard
