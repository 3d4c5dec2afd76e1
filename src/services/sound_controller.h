#pragma once
// The game's sound effects, all on one audio source. Clips are named and a
// missing (empty) clip is skipped; clips and volumes are scene settings.
#include <string>
#include <vector>

#include "platform/audio_source.h"

namespace orchard {

class Session;

class SoundController {
 public:
  // The first controller of a session is the one the game reaches; later ones
  // stay unregistered.
  SoundController(Session& session, IAudioSource& source);
  ~SoundController();
  SoundController(const SoundController&) = delete;
  SoundController& operator=(const SoundController&) = delete;

  std::vector<std::string> soundClips{"click"};  // entry 0 is the click
  float click_Volume = 0.8f;
  std::string swap_Sound = "swap";
  float swap_Volume = 0.6f;
  std::string eat_Sound = "eat";
  float eat_Volume = 0.7f;
  std::string wrong_Sound = "wrong";
  float wrong_Volume = 0.6f;
  std::string ice_Sound = "ice";
  float ice_Volume = 0.7f;
  std::string winStar_Sound = "win_star";
  float winStar_Volume = 0.8f;
  std::string starSound = "star";
  float star_Volume = 0.8f;
  std::string effStarSound = "eff_star";
  float effStar_Volume = 0.8f;
  std::string dropSound = "drop";
  float drop_Volume = 0.5f;
  std::string glassSound = "glass";
  float glass_Volume = 0.7f;
  std::string rewardedSound = "rewarded";
  float rewarded_Volume = 0.8f;
  std::string iceCreamSound = "ice_cream";
  float iceCream_Volume = 0.7f;
  std::string orderSound = "order";
  float order_Volume = 0.8f;
  std::string blendedSound = "blended";
  float blended_Volume = 0.7f;
  std::string cowSound = "cow";
  float cow_Volume = 0.7f;
  std::string rocketSound = "rocket";
  float rocket_Volume = 0.7f;
  std::vector<std::string> eatItemSoundClips{"hammer", "boom", "thunder"};  // hammer, bomb, thunder
  float boostitem_Volume = 0.8f;
  float boom_Volume = 0.7f;
  float special_Volume = 0.7f;

  // Set while a throttled effect waits out its interval.
  bool isPlayMatchSwap = false;
  bool isPlayExplodeBoom = false;
  bool isPlayExplodeThunder = false;

  void Click();
  void Swap_Move();
  void EatSoundPlay();
  // The eat sound at most once per `time` seconds.
  void MatchSwap(float time);
  void WrongSwap();
  void IceSoundPlay();
  void WinStarSoundPlay();
  void StarSoundPlay();
  void effStarPlay();
  void dropSoundPlay();
  void glassSoundPlay();
  void rewardedPlay();
  void iceCreamPlay();
  void OrderSound();
  void BlendedSound();
  void CowSound();
  void rocket_Sound();
  void Hammer();
  // The bomb sound at most once per `time` seconds.
  void ExplodeBoom(float time);
  // The thunder sound at most once per `time` seconds.
  void ExplodeThunder(float time);
  void SoundOn();
  void SoundOff();

  IAudioSource& source() { return source_; }

 private:
  void Play(const std::string& clip, float volume);
  void PlayThrottled(bool& busy, float time, const std::string& clip, float volume);
  // The clip at an index of a list; empty when the list is shorter.
  static const std::string& ClipAt(const std::vector<std::string>& clips, std::size_t index);

  Session& session_;
  IAudioSource& source_;
};

}  // namespace orchard
