#include "goals/count_star_level.h"

#include <algorithm>

#include "platform/session.h"
#include "progress/level_progress.h"
#include "services/sound_controller.h"

namespace orchard {
namespace {

constexpr float kRibbonMoveSeconds = 1.0f;
// The ribbon counts fast while far from the score, then slowly.
constexpr int kFarFromScore = 500;
constexpr int kFastStep = 99;
constexpr int kSlowStep = 9;

// The share of the bar that `score` points earn within a band of thresholds.
// A band without width earns nothing, rather than an endless fill.
float BandShare(int score, int low, int high, float bandPart) {
  if (high <= low) return 0.0f;
  return static_cast<float>(score) / static_cast<float>(high - low) * bandPart;
}

}  // namespace

CountStarLevel::CountStarLevel(Session& session) : session_(session) {
  star1.active = false;
  star2.active = false;
  star3.active = false;
  scoreRibbon.active = false;
  if (session_.services.countStarLevel == nullptr) session_.services.countStarLevel = this;
}

CountStarLevel::~CountStarLevel() {
  StopCountUp();
  session_.tweens.CancelAll(scoreRibbon);
  if (session_.services.countStarLevel == this) session_.services.countStarLevel = nullptr;
}

void CountStarLevel::CountStar(int score) {
  Contance& level = session_.contance;
  level.SCORE += score;
  session_.trace.Emit("score", [&](Json& line) {
    line["added"] = score;
    line["total"] = level.SCORE;
  });
  if (level.GAME_WIN) {
    // Points of the end-of-level bonus.
    RaiseHighestLevel(session_.settings.store(), level.NUMBER_LEVEL);
    ShowScoreRibbon();
  }
  AdvanceBar(score);
}

void CountStarLevel::AdvanceBar(int score) {
  const auto& thresholds = session_.contance.SCORES;
  const int total = session_.contance.SCORE;
  // The bar grows by each award's share; it is never recomputed from the total.
  if (total < thresholds[0]) {
    ProgressStar.SetFill(ProgressStar.fillAmount + BandShare(score, 0, thresholds[0], 0.35f));
  } else if (total <= thresholds[1]) {
    LightStar(star1, s1);
    ProgressStar.SetFill(ProgressStar.fillAmount + BandShare(score, thresholds[0], thresholds[1], 0.35f));
  } else if (total <= thresholds[2]) {
    // One award can pass a threshold without stopping in its band: the stars below light too.
    LightStar(star1, s1);
    LightStar(star2, s2);
    ProgressStar.SetFill(ProgressStar.fillAmount + BandShare(score, thresholds[1], thresholds[2], 0.30f));
  } else {
    ProgressStar.SetFill(1.0f);
    LightStar(star1, s1);
    LightStar(star2, s2);
    LightStar(star3, s3);
  }
}

void CountStarLevel::LightStar(SceneNode& star, bool& soundPlayed) {
  star.active = true;
  if (soundPlayed) return;
  soundPlayed = true;
  if (SoundController* sound = session_.services.soundController) sound->effStarPlay();
}

void CountStarLevel::ShowScoreRibbon() {
  switch (ribbon_) {
    case Ribbon::Hidden: {
      scoreRibbon.active = true;
      ribbon_ = Ribbon::Moving;
      const Vec3 centre{0.0f, scoreRibbon.localPosition().y, scoreRibbon.localPosition().z};
      session_.tweens.MoveLocal(scoreRibbon, centre, kRibbonMoveSeconds,
                                {.ease = Ease::InBack, .onComplete = [this] {
                                   ribbon_ = Ribbon::Shown;
                                   StartCountUp();
                                 }});
      break;
    }
    case Ribbon::Moving:
      break;  // the count-up starts when the ribbon arrives
    case Ribbon::Shown:
      StartCountUp();
      break;
  }
}

void CountStarLevel::StartCountUp() {
  if (countingUp_) return;
  countingUp_ = true;
  session_.frameUpdates.Add(this, [this](float) { callScore(); });
}

void CountStarLevel::StopCountUp() {
  if (!countingUp_) return;
  countingUp_ = false;
  session_.frameUpdates.Remove(this);
}

void CountStarLevel::callScore() {
  const int score = session_.contance.SCORE;
  if (countScore < score) {
    countScore += countScore < score - kFarFromScore ? kFastStep : kSlowStep;
    countScore = std::min(countScore, score);
  }
  if (countScore >= score) StopCountUp();
}

}  // namespace orchard
