#pragma once
// The end popup of the level scene: the win dialog, the offer of extra moves
// when the moves run out, and the lose dialog. The dialogs themselves come
// later; for now opening one shows its node over the backdrop and records
// the request with its time.
#include "platform/scene_node.h"
#include "turn/call_recorder.h"

namespace orchard {

class Session;

class PopupGame {
 public:
  explicit PopupGame(Session& session);
  virtual ~PopupGame() = default;
  PopupGame(const PopupGame&) = delete;
  PopupGame& operator=(const PopupGame&) = delete;

  SceneNode panelPopup{"panelPopup"};  // the backdrop behind every dialog
  SceneNode dialogWin{"dialogWin"};
  SceneNode dialogLose{"dialogLose"};
  SceneNode dialogBuyMove{"dialogBuyMove"};

  // The popup starts with the scene: time runs at its normal rate and no end
  // flag is left from an earlier level.
  void Reset();

  virtual void Win();
  // The extra-moves offer.
  virtual void BeforeLose();
  virtual void Lose();

  // The extra-moves offer waits for the player's answer.
  bool IsBuyMoveOpen() const { return dialogBuyMove.active; }
  const CallRecorder& requests() const { return requests_; }

 protected:
  void Open(SceneNode& dialog, std::string_view name);

  Session& session_;
  CallRecorder requests_;
};

}  // namespace orchard
