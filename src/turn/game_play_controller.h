#pragma once
// The per-frame game loop of the level scene. While the board is idle it
// reads touches and counts down to the idle hint; while a turn is processed
// it steps the turn engine through its phases with fixed pauses between
// them. At each turn end it checks for the end of the level, and it runs the
// end-of-level bonus that turns the moves left into specials.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/grid_position.h"
#include "platform/random.h"
#include "platform/scene_node.h"
#include "turn/interface_panels.h"

namespace orchard {

class GameLoopServices;
class Grid;
class IInput;
class MapController;
class PopupGame;
class Session;
class Tile;
struct Camera;

class GamePlayController {
 public:
  // Registers as the session's game loop while it lives.
  explicit GamePlayController(Session& session);
  ~GamePlayController();
  GamePlayController(const GamePlayController&) = delete;
  GamePlayController& operator=(const GamePlayController&) = delete;

  // Scene references.
  MapController* mapController = nullptr;
  PopupGame* popupGame = nullptr;
  GameLoopServices* loopServices = nullptr;
  // The platform's keys, for the developer keys; none headless.
  const IInput* input = nullptr;
  // The view, for the interface scale; a 9:16 screen without one.
  const Camera* camera = nullptr;
  InterfacePanels panels;
  SceneNode introduce{"introduce"};  // the tutorial overlay of levels 1 and 4
  SceneNode textWin{"textWin"};
  SceneNode littleGirlske{"littleGirlske"};

  // A straight fall step, a diagonal step, a cascade check are due.
  bool dropFlag = false;
  bool dropDiagonalFlag = false;
  bool cascadeFlag = false;
  // A player move has just been resolved; the first pause of its phase is due.
  bool executeFlag = false;
  bool isReceivingInput = false;
  // Running animations that hold the loop (a rocket's flight, a reshuffle ...).
  int gameInterceptorCount = 0;
  // The pause before the next phase step; negative: none.
  float executionDelay = -1.0f;
  // Idle time left before the hint shows.
  float helpDelay = 10.0f;
  std::string moves;  // the moves counter's text
  // The colour-cell repaint has run for the current player action.
  bool isCheckColorGrid = false;
  // The idle hint is enabled.
  bool isTurnHelp = true;
  // The second pause before a cascade check, on levels with colour cells;
  // negative: none, so the level's first settle repaints nothing.
  float executionDelayTime = -1.0f;
  // The level's first settle has passed (it repaints nothing).
  bool isPassFirstTime = false;
  bool runLittleGirl = false;
  // The extra-moves offer has been made in this level.
  bool isShowBuyMove = false;
  bool isWinEffect = false;
  // The last reshuffle gave up without finding a board with a move.
  bool noAnyMove = false;
  // The developer test setting: F12 wins the level, F11 loses it.
  bool isGameTest = true;

  // The scene starts: tutorial levels, music, interface scale, flags, the
  // move budget; from then on the loop runs once a frame.
  void Start();
  // One frame of the loop.
  void FrameStep(float dt);
  // When the loop next needs a frame to go on: now while a step is due, the
  // end of a pause or of the idle countdown, or nothing while it waits for
  // moving pieces, a hold, the opening or the player.
  std::optional<double> NextWakeTime() const;
  // A touch can start a swap now: the board is idle, nothing holds it, and the
  // level is not ending.
  bool IsAcceptingInput() const;
  // An end-of-turn check is still to decide the level's fate.
  bool IsCheckingState() const { return pendingStateChecks_ > 0; }

  void UpdateGameFlow(float dt);
  // Runs a pending fall step; true while a refill is landing.
  bool UpdateDrop();
  void UpdateCascade();
  void GridColorEffect();
  // A pause of `time` + `_time`, unless a longer one is running.
  void SetExecutionDelay(float time, float _time);

  // A piece finished clearing at that cell.
  void OnTileCleared(GridPosition position);
  // A piece arrived at the end of a move (swaps excepted).
  void OnTileFinishedMoving();

  // The end-of-turn check for a won or lost level, 0.55 s after the turn end.
  void CheckStateGame();
  // The reshuffle gave up on a board without moves: the level is lost unless
  // it is already won (the bonus goes on without reshuffles).
  void GiveUpDeadBoard();
  void StateLoseCharacter();
  // Boss mode: the boss throws its blockers when its move count comes round.
  void BossDropBlocker();
  void UpdateMoveDisplay();
  // The board takes no touch (the interface does), or takes them again.
  void NoTouch();
  void YesTouch();
  // The tutorial of levels 1 and 4 can be dismissed.
  void TutorialButtonUsable();

  // The end-of-level bonus: the moves left become specials, every special
  // fires, and the win dialog opens once none is left.
  void SetTileType();
  void RandomTileType(Tile* tile);
  void AutoEatSpecial();
  void WinEffect();
  void HideTextwin();
  void ShowLittleGirl();

  Session& session() const { return session_; }

 private:
  struct AutoEatWalk;

  void DeveloperKeys();
  // After the 0.55 s wait: the level goes on, is won, or is lost. The wait
  // before the lose dialog, or none.
  std::optional<float> EvaluateEndOfTurn();
  void StoreLevelWon();
  void SendBonusStar(Tile* tile);
  // Step 2 of the walk: a rainbow or magnet fires with an ordinary neighbour
  // or on its own. True when it did.
  bool FireColorSpecial(Grid& cell);
  void FinishAutoEat(bool fired);
  void CloseTutorial();

  Session& session_;
  int pendingStateChecks_ = 0;
  bool autoEatRunning_ = false;
  bool autoEatAgain_ = false;
  bool winDialogAsked_ = false;
  // The win fireworks, each gone a second after it appeared.
  std::vector<std::unique_ptr<SceneNode>> bursts_;
  // Presentation draws its own numbers, so effects never change a game.
  Random effectRandom_;
};

}  // namespace orchard
