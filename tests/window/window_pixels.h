#pragma once
// Pixel comparisons for the window's pictures.
#include <SDL.h>

#include <cstdint>
#include <cstdlib>

namespace orchard::sdl::testing {

inline Uint32 PixelAt(const SDL_Surface& surface, int x, int y) {
  return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) + y * surface.pitch)[x];
}

// The largest difference of one channel between two ARGB pixels.
inline int ChannelDistance(Uint32 a, Uint32 b) {
  int largest = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    largest = std::max(largest, std::abs(static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF)));
  }
  return largest;
}

// Pixels of a rectangle that differ from the same pixels of `other` (or from
// one colour) by more than `tolerance` in some channel. Both surfaces ARGB8888.
inline int DifferentPixels(const SDL_Surface& a, const SDL_Surface& b, SDL_Rect area, SDL_Point offset,
                           int tolerance) {
  int count = 0;
  for (int y = area.y; y < area.y + area.h; ++y) {
    for (int x = area.x; x < area.x + area.w; ++x) {
      if (ChannelDistance(PixelAt(a, x, y), PixelAt(b, x + offset.x, y + offset.y)) > tolerance) ++count;
    }
  }
  return count;
}

}  // namespace orchard::sdl::testing
