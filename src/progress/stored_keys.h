#pragma once
// Every key the game keeps in the settings store, with its form and default.
// Screens reach their keys through here and never spell a key themselves.
// Per-level keys are the prefix followed by the level number in decimal.
#include <string>

#include "progress/key_forms.h"

namespace orchard {

struct StoredKeys {
  // Level progress and results.
  // Level N has been won; "Level0" keeps level 1 open.
  static FinishMarkKey Level(int level);
  // The highest level won so far.
  static IntKey hlevel();
  // Best star count 0-3 of a level.
  static IntKey NumberStar(int level);
  static IntKey BestScore(int level);
  // The one-time win coins of a level have been paid.
  static FlagKey NUMBER_LEVEL(int level);
  // The mode name of a level, kept under the number one above the level's.
  static StringKey ModeLevel(int level);
  static IntKey LevelStart();
  static IntKey LevelEnd();
  static IntKey LevelFinish();

  // Economy.
  static IntKey coins();
  // Booster stock, booster 1 to 3.
  static IntKey numberitem(int booster);
  static IntKey totalStars();

  // Audio.
  static OnOffKey MUSIC();
  static OnOffKey SOUND();
  // The framework audio manager's switches, 1 or 0.
  static IntKey tMusic();
  static IntKey tSound();
  // The remembered state of an on/off button; the key is the button's setting.
  static FlagKey OnOffButton(std::string key);

  // Lives.
  static IntKey string_life(int maxLives);
  // Seconds until the next life.
  static FloatKey string_timer();
  static TextTimeKey string_exit_date_time();
  // End of the unlimited-lives period; the key is the timer's setting.
  static BinaryTimeKey UnlimitedLivesEnd(std::string key);

  // Daily rewards and the login calendar.
  static TextTimeKey PlayDate();
  static IntKey datecount();
  // Drawn reward of day 0-4: type * 10 + quantity.
  static IntKey day(int index);
  static IntKey setreward();
  static StringKey isFTSetReward();
  static StringKey setrd();
  static IntKey dayLogin();
  static BinaryTimeKey ClaimTimeOut();
  // When the next calendar claim opens; the key is the countdown's setting.
  static BinaryTimeKey CalendarCountdown(std::string key);

  // Online profile and leaderboard.
  static StringKey facebooID();
  static StringKey userID();
  static StringKey userName();
  static FlagKey isFristLogin();
  static IntKey NStage(int level);
  static IntKey allScore();
  static IntKey loginfb();

  // Prompts, notifications and ads.
  static IntKey rate();
  static IntKey counterShow();
  // A tick count (UTC).
  static Int64Key timerShow();
  static FlagKey isReview();
  static BinaryTimeKey Nnofi();
  static IntKey RT();
};

}  // namespace orchard
