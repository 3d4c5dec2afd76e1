#pragma once
// The parts of the level scene the game loop calls that arrive later: the
// interstitial adverts, the moves-left banner, the modes' characters, the
// boss's throw and the tutorial overlay of the first levels. Each default
// records the call with its time.
#include <functional>

#include "level/game_manager.h"
#include "turn/call_recorder.h"

namespace orchard {

class Session;

class GameLoopServices {
 public:
  explicit GameLoopServices(Session& session);
  virtual ~GameLoopServices() = default;
  GameLoopServices(const GameLoopServices&) = delete;
  GameLoopServices& operator=(const GameLoopServices&) = delete;

  // One interstitial advert.
  virtual void ShowAds();
  // The banner that says few moves are left: in over 0.5 s, out again after 2 s.
  virtual void RunMoveLeftAlert();
  // A lost level: the boss cheers, the popsicles or the juice mourn.
  virtual void StateLoseCharacter(GameManager::GameMode mode);
  // The boss throws its blockers onto the board.
  virtual void BossDrop();
  // The tutorial's button can be pressed; `release` lets the player touch the
  // board. Without a tutorial the button is pressed at once.
  virtual void TutorialButtonUsable(const std::function<void()>& release);

  const CallRecorder& requests() const { return requests_; }

 protected:
  CallRecorder requests_;
};

}  // namespace orchard
