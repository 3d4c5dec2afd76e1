/*
 * Runs the game window: it opens SDL, plays levels frame by frame and, for a scripted run, prints
 * a JSON report. RunGameWindow checks the level and the script before any window opens, then
 * builds WindowParts and a GameWindow that borrows them. In each pass of Run, SDL events and
 * script events meet in the same pointer and key methods, which either work the buttons or fill
 * the input queue; then the level plays one step and Draw paints it. StartLevel replaces the level
 * whole, and it can run in the middle of event handling, so later events of that frame already
 * meet the new level.
 */
#include "app/window_app.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>

#include "app/file_text.h"
#include "app/hud.h"
#include "app/level_play.h"
#include "app/play_report.h"
#include "app/play_script.h"
#include "level/read_json.h"
#include "platform/directory_resources.h"
#include "platform/sdl/baked_pictures.h"
#include "platform/sdl/emoji_font.h"
#include "platform/sdl/scene_renderer.h"
#include "platform/sdl/screen_layout.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_runtime.h"
#include "platform/sdl/sdl_window.h"
#include "platform/sdl/sprite_atlas.h"
#include "platform/sdl/sprite_artist.h"
#include "platform/sdl/text_painter.h"

namespace orchard::app {
namespace {

// The step of a scripted run, independent of the clock, so the same script meets the same frame
// times on a slow machine and a fast one.
constexpr float kFixedFrame = 1.0f / 60.0f;
// A stall longer than this plays as this much time, so animations do not jump.
constexpr float kLongestFrame = 1.0f / 20.0f;
// A scripted run goes on this long after its last event.
constexpr double kScriptTail = 1.0;
// Both pointers may share number 0 because they do not meet: a scripted run ignores the mouse, and
// a person's run feeds no script.
constexpr int kMouseFinger = 0;
constexpr int kScriptFinger = 0;

// The assets next to the executable, or where ORCHARD_ASSETS says.
std::filesystem::path AssetRoot() {
  std::filesystem::path folder;
  // SDL hands over the string, so it is freed with SDL_free once copied. Without a base path the
  // folder stays empty and the search starts from the relative path "orchard".
  if (char* base = SDL_GetBasePath(); base != nullptr) {
    folder = base;
    SDL_free(base);
  }
  return DirectoryResources::FindAssetRoot(folder / "orchard");
}

DebugLog StderrLog() {
  DebugLog log;
  log.SetSink(DebugLog::StderrSink());
  return log;
}

// Everything SDL, made in the order it depends on itself.
struct WindowParts {
  // Members are built in the order they are declared below, whatever this list says, and destroyed
  // in reverse: the runtime comes first and goes last, and the log exists before the audio that
  // takes it. Keep that order when adding a part. The atlas callbacks hold `this`, so the struct
  // must stay where it was built.
  explicit WindowParts(const sdl::WindowOptions& options)
      : window(options),
        audio(log),
        effects(audio),
        music(audio),
        artist(emoji),
        atlas(
            window.renderer(), [this](std::string_view name, int cell) { return artist.Paint(name, cell); },
            [this](std::string_view name) {
              log.LogWarning("No picture for the sprite \"" + std::string(name) + "\".");
            }),
        scene(window.renderer(), atlas),
        text(window.renderer()),
        pictures(window.renderer()),
        hud(window.renderer(), text, pictures) {}

  sdl::SdlRuntime runtime;
  sdl::SdlWindow window;
  DebugLog log = StderrLog();
  sdl::AudioDevice audio;
  sdl::SdlAudioSource effects;
  sdl::SdlAudioSource music;
  sdl::EmojiFont emoji;
  sdl::SpriteArtist artist;
  sdl::SpriteAtlas atlas;
  sdl::SceneRenderer scene;
  sdl::TextPainter text;
  sdl::BakedPictures pictures;
  Hud hud;
};

class GameWindow {
 public:
  GameWindow(const PlayOptions& options, PlayScript script, const DirectoryResources& resources, WindowParts& parts)
      : options_(options), script_(std::move(script)), resources_(resources), parts_(parts), level_(options.level) {
    frameLimit_ = options.frames;
    // A scripted run without a frame count gets one from its script: if the last event is at 2.0
    // s, the limit is ceil(3.0 * 60) = 180 frames. A person's run keeps 0, which Run takes as no
    // limit.
    if (frameLimit_ <= 0 && options.Scripted()) {
      frameLimit_ = static_cast<int>(std::ceil((script_.EndTime() + kScriptTail) / kFixedFrame));
    }
    StartLevel(options.level);
  }

  // The exit status.
  int Run(std::ostream& out, std::ostream& err);

 private:
  void StartLevel(int level);
  void PollEvents();
  void FeedScript(double frameEnd);
  void PointerDown(int finger, Vec3 screen);
  void PointerMove(int finger, Vec3 screen);
  void PointerUp(int finger, Vec3 screen);
  void KeyPressed(Key key);
  void Press(HudButton button);
  void Draw();
  Vec3 Pixels(float pointsX, float pointsY) const;
  int FingerNumber(SDL_FingerID finger);

  // Held by reference, like the resources and the parts: the caller keeps them alive as long as
  // the game.
  const PlayOptions& options_;
  const PlayScript script_;
  const DirectoryResources& resources_;
  WindowParts& parts_;
  InputQueue input_;
  std::unique_ptr<LevelPlay> play_;
  int level_;
  // Levels started so far, replays included; added to the seed, so with seed 1 the first play gets
  // 1 and a replay gets 2.
  int plays_ = 0;
  sdl::ScreenLayout layout_;
  std::optional<HudButton> pressed_;
  // Means something only while `pressed_` holds a button.
  int pressedBy_ = -1;
  std::map<SDL_FingerID, int> fingers_;
  // The first script event not yet fed. It runs on across level changes, as do the frame count and
  // the run time.
  std::size_t nextEvent_ = 0;
  int frameLimit_ = 0;
  int frames_ = 0;
  // The sum of the steps played, which falls behind the clock when a stall is cut short.
  double runTime_ = 0.0;
  bool running_ = true;
  PlayReport report_;
};

// The old level goes before its successor is made, and touches and a held button are dropped with
// it, so a press begun on one board cannot end on the next. The first level asked for skips the
// lookup because RunGameWindow has already made it.
void GameWindow::StartLevel(int level) {
  // Past the last level the game starts again from the first.
  if (level != options_.level && !resources_.LoadText(LevelResourceName(level))) level = 1;
  play_.reset();
  input_.CancelAll();
  pressed_.reset();
  level_ = level;
  // The camera's shape is the window's, whatever the board: the level starts
  // with it, and the layout (the same camera object) follows each resize.
  const SDL_Point size = parts_.window.OutputSize();
  layout_ = sdl::ComputeLayout(size.x, size.y, 1, 1, {});
  play_ = std::make_unique<LevelPlay>(resources_, level, options_.seed + static_cast<std::uint64_t>(plays_++),
                                      parts_.effects, parts_.music, input_, layout_.camera);
  layout_ = sdl::ComputeLayout(size.x, size.y, play_->columns(), play_->rows(), play_->BoardCentre());
  parts_.atlas.SetCellPixels(layout_.cellPixels);
  parts_.atlas.Prepare(sdl::SceneRenderer::SpriteNames(play_->boardRoot()));
}

// Mouse events come in window points while the layout is in output pixels: at a density of 2, the
// point (100, 50) is the pixel (200, 100).
Vec3 GameWindow::Pixels(float pointsX, float pointsY) const {
  const float density = parts_.window.PixelDensity();
  return {pointsX * density, pointsY * density, 0.0f};
}

int GameWindow::FingerNumber(SDL_FingerID finger) {
  // Finger 0 is the mouse's.
  return fingers_.try_emplace(finger, static_cast<int>(fingers_.size()) + 1).first->second;
}

// Events are drained in a scripted run too, so the window can still be closed, but the person's
// mouse, touch and keys are ignored.
void GameWindow::PollEvents() {
  const bool person = !options_.Scripted();
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    switch (event.type) {
      case SDL_QUIT:
        running_ = false;
        break;
      case SDL_WINDOWEVENT:
        // A release outside the window may not arrive after the focus is lost, so whatever is held
        // is let go here.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && person) {
          input_.CancelAll();
          pressed_.reset();
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (person && event.button.button == SDL_BUTTON_LEFT) {
          PointerDown(kMouseFinger, Pixels(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
        }
        break;
      case SDL_MOUSEMOTION:
        if (person && (event.motion.state & SDL_BUTTON_LMASK) != 0) {
          PointerMove(kMouseFinger, Pixels(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
        }
        break;
      case SDL_MOUSEBUTTONUP:
        if (person && event.button.button == SDL_BUTTON_LEFT) {
          PointerUp(kMouseFinger, Pixels(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
        }
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        if (!person) break;
        const SDL_Point size = parts_.window.OutputSize();
        // SDL gives touches as fractions of the window, so they are scaled by the output size
        // without the density: 0.5 across 1080 pixels is 540.
        const Vec3 at{event.tfinger.x * static_cast<float>(size.x), event.tfinger.y * static_cast<float>(size.y), 0};
        const int finger = FingerNumber(event.tfinger.fingerId);
        if (event.type == SDL_FINGERDOWN) PointerDown(finger, at);
        if (event.type == SDL_FINGERMOTION) PointerMove(finger, at);
        if (event.type == SDL_FINGERUP) {
          PointerUp(finger, at);
          fingers_.erase(event.tfinger.fingerId);
        }
        break;
      }
      case SDL_KEYDOWN:
        // Repeats from a held key are dropped; otherwise holding N would run through level after
        // level.
        if (!person || event.key.repeat != 0) break;
        switch (event.key.keysym.sym) {
          case SDLK_n: KeyPressed(Key::N); break;
          case SDLK_r: KeyPressed(Key::R); break;
          case SDLK_F11: KeyPressed(Key::F11); break;
          case SDLK_F12: KeyPressed(Key::F12); break;
          case SDLK_ESCAPE: KeyPressed(Key::Escape); break;
          default: break;
        }
        break;
      default:
        break;
    }
  }
}

// Feeds the events due by the end of this frame, in list order, stopping at the first that is not
// due; the list must therefore be sorted by time. An event at 0.05 s goes in with the third frame,
// which ends at about 0.05. The small margin absorbs rounding in the summed frame times.
void GameWindow::FeedScript(double frameEnd) {
  while (nextEvent_ < script_.events.size() && script_.events[nextEvent_].time <= frameEnd + 1e-9) {
    const ScriptEvent& event = script_.events[nextEvent_++];
    // Positions not in pixels are board cells, converted with the level and camera of this moment,
    // so an event after a level change lands on the new board.
    const Vec3 at = event.pixels ? Vec3{event.x, event.y, 0.0f}
                                 : layout_.camera.WorldToScreen(play_->CellToWorld(event.x, event.y));
    switch (event.kind) {
      case ScriptEvent::Kind::Down: PointerDown(kScriptFinger, at); break;
      case ScriptEvent::Kind::Move: PointerMove(kScriptFinger, at); break;
      case ScriptEvent::Kind::Up: PointerUp(kScriptFinger, at); break;
      case ScriptEvent::Kind::Key: KeyPressed(event.key); break;
      case ScriptEvent::Kind::Resize: parts_.window.Resize(event.width, event.height); break;
    }
  }
}

// The buttons take the pointers that go down on them; the board gets the rest.
void GameWindow::PointerDown(int finger, Vec3 screen) {
  if (const auto button = Hud::ButtonAt(layout_, screen.x, screen.y)) {
    pressed_ = button;
    pressedBy_ = finger;
    return;
  }
  input_.Press(finger, layout_.camera.ScreenToWorld(screen), screen);
}

void GameWindow::PointerMove(int finger, Vec3 screen) {
  // A finger that went down on a button stays the button's, even when it slides onto the board.
  if (pressed_ && pressedBy_ == finger) return;
  input_.Move(finger, layout_.camera.ScreenToWorld(screen), screen);
}

// A button acts on release, and only if the finger is still over it, so sliding off cancels the
// press. The button is copied first because the reset empties `pressed_`.
void GameWindow::PointerUp(int finger, Vec3 screen) {
  if (pressed_ && pressedBy_ == finger) {
    const HudButton button = *pressed_;
    pressed_.reset();
    if (Hud::ButtonAt(layout_, screen.x, screen.y) == button) Press(button);
    return;
  }
  input_.Release(finger, layout_.camera.ScreenToWorld(screen), screen);
}

void GameWindow::KeyPressed(Key key) {
  // Every key goes to the input queue; N, R and Escape also act on the window here.
  input_.PressKey(key);
  if (key == Key::N) Press(HudButton::Next);
  if (key == Key::R) Press(HudButton::Replay);
  if (key == Key::Escape) running_ = false;
}

void GameWindow::Press(HudButton button) { StartLevel(button == HudButton::Next ? level_ + 1 : level_); }

void GameWindow::Draw() {
  const HudState state = play_->Hud();
  parts_.hud.DrawBackground(layout_);
  parts_.hud.DrawBoardShadow(layout_, play_->columns(), play_->rows(), play_->Holes());
  // Set each frame because a resize changes the size of a cell.
  parts_.atlas.SetCellPixels(layout_.cellPixels);
  const SDL_Rect clip{static_cast<int>(layout_.canvas.x), static_cast<int>(layout_.canvas.y),
                      static_cast<int>(layout_.canvas.width), static_cast<int>(layout_.canvas.height)};
  // The background and the board's shadow are drawn before the clip, the scene, bars and banner
  // within it. The clip is lifted afterwards, or it would also cut the next frame's background.
  SDL_RenderSetClipRect(parts_.window.renderer(), &clip);
  parts_.scene.Draw(play_->boardRoot(), layout_.camera);
  parts_.hud.DrawBars(layout_, state, pressed_);
  parts_.hud.DrawBanner(layout_, state);
  SDL_RenderSetClipRect(parts_.window.renderer(), nullptr);
  parts_.text.EndFrame();
  parts_.pictures.EndFrame();
}

int GameWindow::Run(std::ostream& out, std::ostream& err) {
  const bool scripted = options_.Scripted();
  // A person's window draws no faster than the display shows, whether or not
  // presenting waits for it (the software renderer and offscreen video never do).
  const double budget = 1.0 / parts_.window.RefreshRate();
  const double ticks = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  while (running_) {
    const Uint64 frameStart = SDL_GetPerformanceCounter();
    PollEvents();
    const SDL_Point size = parts_.window.OutputSize();
    layout_ = sdl::ComputeLayout(size.x, size.y, play_->columns(), play_->rows(), play_->BoardCentre());
    float dt = kFixedFrame;
    if (!scripted) {
      const Uint64 now = SDL_GetPerformanceCounter();
      // `last` moves to the real time even when the step is capped, so the rest of a stall is
      // dropped, not made up later: 0.4 s away plays as 0.05 s.
      dt = std::min(static_cast<float>(static_cast<double>(now - last) / ticks), kLongestFrame);
      last = now;
    }
    if (scripted) FeedScript(runTime_ + dt);
    // Quitting or Escape leaves before the step, so this frame is neither played nor counted.
    if (!running_) break;
    input_.NextFrame();
    // Recorded before the level moves and before the time advances, so the touches go with the
    // state and time at the frame's start.
    report_.RecordTouches(input_, *play_, runTime_);
    play_->Frame(dt);
    runTime_ += dt;
    ++frames_;
    Draw();
    if (frameLimit_ > 0 && frames_ >= frameLimit_) {
      // Taken before presenting, since SDL does not promise the drawn picture afterwards. If
      // saving fails, the run ends with status 1 and no report.
      if (!options_.screenshot.empty()) {
        std::string error;
        if (!parts_.window.SavePng(options_.screenshot, error)) {
          err << "orchard play: " << options_.screenshot << ": " << error << "\n";
          return 1;
        }
      }
      running_ = false;
    }
    SDL_RenderPresent(parts_.window.renderer());
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / ticks;
    // Whole milliseconds, rounded down: at 60 Hz, a frame that took 4 ms waits 12 ms of the 12.67
    // left.
    if (!scripted && spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
  }
  if (scripted) out << report_.ToJson(*play_, frames_, runTime_).dump(2) << "\n";
  return 0;
}

}  // namespace

int RunGameWindow(const PlayOptions& options, std::ostream& out, std::ostream& err) {
  const std::filesystem::path assets = AssetRoot();
  const DirectoryResources resources = DirectoryResources::ForAssetRoot(assets);
  if (!resources.LoadText(LevelResourceName(options.level))) {
    err << "orchard play: level " << options.level << ": no " << LevelResourceName(options.level) << " under "
        << assets.string() << "\n";
    return 1;
  }
  PlayScript script;
  if (!options.scriptFile.empty()) {
    std::string error;
    const auto text = ReadFileText(options.scriptFile, error);
    if (!text) {
      err << "orchard play: " << options.scriptFile << ": " << error << "\n";
      return 1;
    }
    auto parsed = ParsePlayScript(*text, options.scriptFile, error);
    if (!parsed) {
      err << "orchard play: " << error << "\n";
      return 1;
    }
    script = std::move(*parsed);
  }
  // SDL parts and the level are built inside the try, so an exception from either becomes one line
  // on `err` and status 1. The game is declared after the parts it refers to, so it is destroyed
  // first.
  try {
    WindowParts parts({"Orchard", options.width, options.height, !options.Scripted()});
    GameWindow game(options, std::move(script), resources, parts);
    return game.Run(out, err);
  } catch (const std::exception& problem) {
    err << "orchard play: " << problem.what() << "\n";
    return 1;
  }
}

}  // namespace orchard::app
