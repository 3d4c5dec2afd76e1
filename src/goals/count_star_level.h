#pragma once
// The level's score counter and the star bar above the board, with the score
// ribbon that counts the final score up once the level is won.
#include "goals/fill_display.h"
#include "platform/scene_node.h"
#include "platform/tween_runner.h"

namespace orchard {

class Session;

class CountStarLevel {
 public:
  // Registers as the session's counter while it lives (one per play scene).
  explicit CountStarLevel(Session& session);
  ~CountStarLevel();
  CountStarLevel(const CountStarLevel&) = delete;
  CountStarLevel& operator=(const CountStarLevel&) = delete;

  SceneNode star1{"star1"};
  SceneNode star2{"star2"};
  SceneNode star3{"star3"};
  FillDisplay ProgressStar;
  // The ribbon that shows the final score; hidden until points come after the win.
  SceneNode scoreRibbon{"scoreRibbon"};
  int countScore = 0;
  bool s1 = false;
  bool s2 = false;
  bool s3 = false;

  // Adds points to the level's score and advances the bar.
  void CountStar(int score);
  // Shows the ribbon, slides it to the middle and then counts the score up on it.
  void ShowScoreRibbon();
  // One frame of the ribbon's count-up.
  void callScore();
  bool IsCountingUp() const { return countingUp_; }

 private:
  void AdvanceBar(int score);
  void LightStar(SceneNode& star, bool& soundPlayed);
  void StartCountUp();
  void StopCountUp();

  enum class Ribbon { Hidden, Moving, Shown };

  Session& session_;
  Ribbon ribbon_ = Ribbon::Hidden;
  bool countingUp_ = false;
};

}  // namespace orchard
