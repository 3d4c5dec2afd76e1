/*
 * Maps game events to one-shot clips on one audio source, each with its own volume. Most events go
 * straight to Play, which skips empty names. Match, boom and thunder sounds can come in bursts, so
 * they pass through PlayThrottled, where a flag per sound is held until the session's scheduler
 * clears it.
 */
#include "services/sound_controller.h"

#include "platform/session.h"

namespace orchard {

SoundController::SoundController(Session& session, IAudioSource& source) : session_(session), source_(source) {
  if (session_.services.soundController == nullptr) session_.services.soundController = this;
}

SoundController::~SoundController() {
  // Pending callbacks write to flags inside this object, so they are cancelled before it goes. The
  // session must therefore outlive the controller.
  session_.scheduler.CancelAll(this);
  if (session_.services.soundController == this) session_.services.soundController = nullptr;
}

// Returns a reference, so the empty name for an index past the end is a static that outlives the
// call.
const std::string& SoundController::ClipAt(const std::vector<std::string>& clips, std::size_t index) {
  static const std::string kNone;
  return index < clips.size() ? clips[index] : kNone;
}

void SoundController::Play(const std::string& clip, float volume) {
  if (!clip.empty()) source_.PlayOneShot(clip, volume);
}

// With a time of 0.1, further calls in the next 0.1 seconds are dropped, not queued. The flag is
// captured by reference, so it has to be a member and not a local of the caller.
void SoundController::PlayThrottled(bool& busy, float time, const std::string& clip, float volume) {
  if (busy) return;
  busy = true;
  Play(clip, volume);
  session_.scheduler.After(time, [&busy] { busy = false; }, this);
}

void SoundController::Click() { Play(ClipAt(soundClips, 0), click_Volume); }
void SoundController::Swap_Move() { Play(swap_Sound, swap_Volume); }
void SoundController::EatSoundPlay() { Play(eat_Sound, eat_Volume); }
// Uses the same clip as EatSoundPlay, but only this path is throttled.
void SoundController::MatchSwap(float time) { PlayThrottled(isPlayMatchSwap, time, eat_Sound, eat_Volume); }
void SoundController::WrongSwap() { Play(wrong_Sound, wrong_Volume); }
void SoundController::IceSoundPlay() { Play(ice_Sound, ice_Volume); }
void SoundController::WinStarSoundPlay() { Play(winStar_Sound, winStar_Volume); }
void SoundController::StarSoundPlay() { Play(starSound, star_Volume); }
void SoundController::effStarPlay() { Play(effStarSound, effStar_Volume); }
void SoundController::dropSoundPlay() { Play(dropSound, drop_Volume); }
void SoundController::glassSoundPlay() { Play(glassSound, glass_Volume); }
void SoundController::rewardedPlay() { Play(rewardedSound, rewarded_Volume); }
void SoundController::iceCreamPlay() { Play(iceCreamSound, iceCream_Volume); }
void SoundController::OrderSound() { Play(orderSound, order_Volume); }
void SoundController::BlendedSound() { Play(blendedSound, blended_Volume); }
void SoundController::CowSound() { Play(cowSound, cow_Volume); }
void SoundController::rocket_Sound() { Play(rocketSound, rocket_Volume); }
// eatItemSoundClips is read by position: 0 for the hammer, 1 for the boom, 2 for the thunder.
// Reordering the list swaps the sounds, and a shorter one leaves the later ones silent.
void SoundController::Hammer() { Play(ClipAt(eatItemSoundClips, 0), boostitem_Volume); }

void SoundController::ExplodeBoom(float time) {
  PlayThrottled(isPlayExplodeBoom, time, ClipAt(eatItemSoundClips, 1), boom_Volume);
}

void SoundController::ExplodeThunder(float time) {
  PlayThrottled(isPlayExplodeThunder, time, ClipAt(eatItemSoundClips, 2), special_Volume);
}

void SoundController::SoundOn() { source_.SetMute(false); }
void SoundController::SoundOff() { source_.SetMute(true); }

}  // namespace orchard
