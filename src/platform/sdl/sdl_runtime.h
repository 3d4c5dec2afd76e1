#pragma once
// SDL with its font and picture libraries, for as long as a window lives.
// Audio opens separately (see AudioDevice): a game goes on without it.
namespace orchard::sdl {

class SdlRuntime {
 public:
  // Throws std::runtime_error with SDL's one-line reason.
  SdlRuntime();
  ~SdlRuntime();
  SdlRuntime(const SdlRuntime&) = delete;
  SdlRuntime& operator=(const SdlRuntime&) = delete;
};

}  // namespace orchard::sdl
