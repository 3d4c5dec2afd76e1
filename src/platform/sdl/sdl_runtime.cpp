#include "platform/sdl/sdl_runtime.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <stdexcept>
#include <string>

namespace orchard::sdl {

SdlRuntime::SdlRuntime() {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  // A mouse is a finger and a finger is a mouse only where we say so.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    throw std::runtime_error(std::string("cannot start SDL video: ") + SDL_GetError());
  }
  if (TTF_Init() != 0) {
    const std::string error = TTF_GetError();
    SDL_Quit();
    throw std::runtime_error("cannot start SDL_ttf: " + error);
  }
  if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
    const std::string error = IMG_GetError();
    TTF_Quit();
    SDL_Quit();
    throw std::runtime_error("cannot start SDL_image: " + error);
  }
}

SdlRuntime::~SdlRuntime() {
  IMG_Quit();
  TTF_Quit();
  SDL_Quit();
}

}  // namespace orchard::sdl
