/*
 * Shows the end dialogs over one shared backdrop and records each request by name. Nothing here
 * hides a dialog again once it is open.
 */
#include "goals/popup_game.h"

#include "platform/session.h"

namespace orchard {

PopupGame::PopupGame(Session& session) : session_(session), requests_(session, "dialog") {
  for (SceneNode* node : {&panelPopup, &dialogWin, &dialogLose, &dialogBuyMove}) node->active = false;
}

// Resets only the clock and the flags: a dialog that is already showing stays active.
void PopupGame::Reset() {
  session_.clock.timeScale = 1.0f;
  Contance& level = session_.contance;
  level.GAME_LOSE = false;
  level.GAME_PAUSE = false;
  level.GAME_WIN = false;
}

void PopupGame::Open(SceneNode& dialog, std::string_view name) {
  panelPopup.active = true;
  dialog.active = true;
  requests_.Record(name);
}

void PopupGame::Win() { Open(dialogWin, "Win"); }

void PopupGame::BeforeLose() { Open(dialogBuyMove, "BeforeLose"); }

void PopupGame::Lose() { Open(dialogLose, "Lose"); }

}  // namespace orchard
