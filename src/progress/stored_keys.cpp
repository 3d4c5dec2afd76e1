/*
 * Builds a small key object for each stored setting on request, fixing its name, its form and the
 * value read before the first write. Nothing here touches the store; the caller passes it to the
 * returned key's Get or Set. The braces fill the key's fields in order, name first and fallback
 * second, and a key without a second value takes the default of its type.
 */
#include "progress/stored_keys.h"

namespace orchard {
namespace {

// Numbered("Level", 12) gives "Level12". The prefixes are part of the saved data, so a changed one
// no longer finds values already stored.
std::string Numbered(const char* prefix, int level) { return prefix + std::to_string(level); }

}  // namespace

FinishMarkKey StoredKeys::Level(int level) { return {Numbered("Level", level)}; }
IntKey StoredKeys::hlevel() { return {"hlevel"}; }
IntKey StoredKeys::NumberStar(int level) { return {Numbered("NumberStar", level)}; }
IntKey StoredKeys::BestScore(int level) { return {Numbered("BestScore", level)}; }
FlagKey StoredKeys::NUMBER_LEVEL(int level) { return {Numbered("NUMBER_LEVEL", level)}; }
// Shifted by one: level 4 is kept under "ModeLevel5", for reading and writing alike.
StringKey StoredKeys::ModeLevel(int level) { return {Numbered("ModeLevel", level + 1)}; }
IntKey StoredKeys::LevelStart() { return {"LevelStart"}; }
IntKey StoredKeys::LevelEnd() { return {"LevelEnd"}; }
IntKey StoredKeys::LevelFinish() { return {"LevelFinish"}; }

IntKey StoredKeys::coins() { return {"coins"}; }
IntKey StoredKeys::numberitem(int booster) { return {Numbered("numberitem", booster)}; }
IntKey StoredKeys::totalStars() { return {"totalStars"}; }

OnOffKey StoredKeys::MUSIC() { return {"MUSIC"}; }
OnOffKey StoredKeys::SOUND() { return {"SOUND"}; }
IntKey StoredKeys::tMusic() { return {"tMusic", 1}; }
IntKey StoredKeys::tSound() { return {"tSound", 1}; }
FlagKey StoredKeys::OnOffButton(std::string key) { return {std::move(key), true}; }

// The caller's maximum is only the fallback, so an unset count reads as full lives without being
// written.
IntKey StoredKeys::string_life(int maxLives) { return {"string_life", maxLives}; }
FloatKey StoredKeys::string_timer() { return {"string_timer"}; }
// The default is the earliest moment in text form, so an unset key still parses to a time.
TextTimeKey StoredKeys::string_exit_date_time() { return {"string_exit_date_time", FormatText(DateTime{})}; }
BinaryTimeKey StoredKeys::UnlimitedLivesEnd(std::string key) { return {std::move(key)}; }

TextTimeKey StoredKeys::PlayDate() { return {"PlayDate"}; }
IntKey StoredKeys::datecount() { return {"datecount"}; }
IntKey StoredKeys::day(int index) { return {Numbered("day", index)}; }
IntKey StoredKeys::setreward() { return {"setreward"}; }
StringKey StoredKeys::isFTSetReward() { return {"isFTSetReward", "first"}; }
// This is the text "false", not a flag, so callers compare strings.
StringKey StoredKeys::setrd() { return {"setrd", "false"}; }
IntKey StoredKeys::dayLogin() { return {"dayLogin", 1}; }
BinaryTimeKey StoredKeys::ClaimTimeOut() { return {"ClaimTimeOut"}; }
BinaryTimeKey StoredKeys::CalendarCountdown(std::string key) { return {std::move(key)}; }

StringKey StoredKeys::facebooID() { return {"facebooID"}; }
StringKey StoredKeys::userID() { return {"userID"}; }
StringKey StoredKeys::userName() { return {"userName"}; }
FlagKey StoredKeys::isFristLogin() { return {"isFristLogin"}; }
IntKey StoredKeys::NStage(int level) { return {Numbered("NStage", level)}; }
IntKey StoredKeys::allScore() { return {"allScore"}; }
IntKey StoredKeys::loginfb() { return {"loginfb"}; }

IntKey StoredKeys::rate() { return {"rate"}; }
IntKey StoredKeys::counterShow() { return {"counterShow"}; }
// Stored under "timerShow_lowBits" and "timerShow_highBits"; the plain name is never written.
Int64Key StoredKeys::timerShow() { return {"timerShow"}; }
FlagKey StoredKeys::isReview() { return {"isReview"}; }
BinaryTimeKey StoredKeys::Nnofi() { return {"Nnofi"}; }
IntKey StoredKeys::RT() { return {"RT"}; }

}  // namespace orchard
