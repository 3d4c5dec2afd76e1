#pragma once
// One piece on the board: an ordinary fruit, a special or a blocker. Its kind
// is a TileData record; the capability flags come from the kind, and the
// kind's handler does what is particular to it. Pieces are pooled: a cleared
// piece goes back to its pool and is reused, so nothing may outlive a use.
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "board/move_action.h"
#include "board/tile_data.h"
#include "platform/scene_node.h"

namespace orchard {

class Grid;
class Session;
class TilePool;
class sugarColor;
struct P_Object;

class Tile {
  // Declared before the node, so the node goes first: its pictures need not leave it one by one.
  struct Pictures {
    SceneNode main{"mainRender"};
    SceneNode overlay{"enhanceRender"};
  };
  std::unique_ptr<Pictures> pictures_;

 public:
  enum class MoveFinishType : int { NO_ACTION = 0, NO_ACTION_DIAGONAL = 1, SWAP = 2, BOUNCE = 3, GROW = 4 };

  ~Tile();
  Tile(const Tile&) = delete;
  Tile& operator=(const Tile&) = delete;

  // The pictures a window draws, children of the piece's node: the main image
  // and the overlay. None on a piece of a game no window shows.
  SceneNode* mainRender = nullptr;
  SceneNode* enhanceRender = nullptr;
  SceneNode node{"Tile"};

  TileData tileData;
  Grid* grid = nullptr;

  bool isColored = false;           // the colour counts for matching
  bool isDroppable = false;         // falls with gravity
  bool isSwappable = false;         // the player may swap it
  bool isHit = false;               // can take part in a match
  bool isDestroyable = false;       // loses data when hit, cleared at 0
  bool isSensitive = false;         // reacts when a neighbour is cleared
  bool isSpecialActivable = false;  // fires when cleared or swapped

  bool isMoving = false;
  MoveAction moveAction;
  bool isOnClearingProcess = false;
  bool isTransforming = false;
  Tile* combinedTarget = nullptr;  // being merged into that piece
  bool isRocket = false;           // a rocket's target: its change of kind counts for no order
  bool isMatch = false;
  Tile* watermelon_Org = nullptr;
  std::vector<Tile*> watermelon_I;
  std::unique_ptr<sugarColor> sugar_scr;
  bool isSame = false;
  // Visual children made by the kinds that have them.
  SceneNode* _ft = nullptr;
  SceneNode* leavesEffect = nullptr;
  SceneNode* sugarsEffet = nullptr;

  // Setting the kind.
  void SetTileData(const TileData& data);
  // Type, then modifier (which takes back falling and swapping), colour, data.
  void SetTileData(const P_Object& pObject);
  // The record with its colour drawn already.
  void SetTileData(const P_Object& pObject, std::string_view color);
  void SetTileType(std::string_view name);
  void SetTileType(TileData::TileType type);
  void SetTileModifierType(std::string_view name);
  void SetTileColor(std::string_view name);
  void SetData(int data);
  void ResetProperties();
  void SetProperties(TileData::TileType type, TileData::TileColor color, int data);

  // Display.
  void UpdateTileDisplay(std::string_view color = {});
  void SetTileActive(bool enable);
  void SetMainRender(std::string_view sprite);
  // A name kept as a string is copied in whole, which is cheaper than a
  // replace: most pieces are drawn from such names.
  void SetMainRender(const std::string& sprite) {
    if (mainRender != nullptr) mainRender->sprite = sprite;
  }
  // The parts joined by "_", written over the old name without a new string:
  // the starting board's re-roll names pictures thousands of times a game.
  void SetMainRender(std::initializer_list<std::string_view> parts);
  void SetEnhanceRender(std::string_view sprite);
  void SetEnableSpriteRender(bool enable);

  // Game operations.
  // One hit; true only when it cleared the piece. `color` names the colour of
  // the neighbour whose clear caused the hit, empty for a direct hit.
  bool Damage(std::string_view color = {});
  void Clear();
  void OnClear() { Clear(); }
  void TransformInto(const TileData& newData);
  void OnNearbyTileCleared(Tile* tileHandle, std::string_view color);
  void OnUpgrade();
  // Inline: every cell is asked at the end of every phase, and only jam answers.
  bool OnTurnEnded(float& timeRef, bool isFinishTurn) {
    const bool jam = tileData.tileType == TileData::TileType::yogurt_cup || tileData.tileType == TileData::TileType::yogurt;
    if (jam && isFinishTurn) return SpreadJam(timeRef);
    timeRef = 0.0f;
    return false;
  }
  void ExtraCount();
  void CowIdle();
  void ShrinkToNothing(float seconds);

  // Absent pieces never compare equal.
  // Inline: match searches ask these millions of times a second.
  static bool CheckSameColor(const Tile* a, const Tile* b) {
    return a != nullptr && b != nullptr && a->isColored && b->isColored &&
           a->tileData.tileColor == b->tileData.tileColor;
  }
  static bool CheckSameColor(const Tile* a, const Tile* b, const Tile* c);
  static bool CheckSameHit(const Tile* a, const Tile* b) {
    if (a == nullptr || b == nullptr || !a->isHit || !b->isHit) return false;
    return a->isColored ? CheckSameColor(a, b) : a->tileData.tileType == b->tileData.tileType;
  }
  static bool CheckSameHit(const Tile* a, const Tile* b, const Tile* c);
  static bool CheckSameHit(const Tile* a, const Tile* b, const Tile* c, const Tile* d);

  // Stops every tween and timed call of the piece, its move included. The
  // pictures are never animated on their own: only the piece's node is.
  void CancelAnimations();

  Session& session() const { return session_; }
  TilePool& pool() const { return pool_; }

 private:
  friend class TilePool;
  // Without pictures when not `drawn`.
  Tile(Session& session, TilePool& pool, bool drawn);

  // A blank piece again, parked under `parent`; used when the pool takes it back.
  void ResetForReuse(SceneNode& parent);
  // Stops the piece's timed calls and its move's landing. The move's tweens
  // are the node's, which stop with the node or with CancelAnimations.
  void CancelMoveAndCalls();
  void ResetKindState();
  void ApplyTypeFlags();
  void ClearWatermelonGroup();
  void FinishClear();
  bool SpreadJam(float& timeRef);

  Session& session_;
  TilePool& pool_;
  // Waiting in the pool's idle list.
  bool idle_ = false;
  // The tween that takes the piece off at its clear: most often its last,
  // so stopping it by name spares the search of every running tween.
  TweenId clearTween_ = 0;
};

}  // namespace orchard
