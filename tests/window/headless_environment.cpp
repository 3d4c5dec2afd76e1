// The window's tests draw without a display and play without a sound card:
// SDL's offscreen video, its software renderer (the same pixels every run)
// and its dummy audio, unless the caller asked for others.
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class HeadlessEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
  }
};

const auto* const kHeadless = ::testing::AddGlobalTestEnvironment(new HeadlessEnvironment);

}  // namespace
