/*
 * Turns the level records held in the session into a board the turn engine can play. A level is
 * read in first, by LoadLevel, ReadMapData or UseLevel; Start then runs the build steps, which
 * share the map controller's row-by-row cell list and the built width and height. Records reach
 * their cells through RecordGrid, whose null result tells a step to skip the record. Pieces are
 * settled before layers and spawners go on, because placing a piece resets its cell's types.
 * Random colours are re-rolled in passes that do only as much work as the pieces need.
 */
#include "board/map_building.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string>

#include "board/border_painter.h"
#include "board/cell_block.h"
#include "board/grid.h"
#include "board/grid_spawner.h"
#include "board/map_utilities.h"
#include "board/pooling_manager.h"
#include "board/tile_manager_match3.h"
#include "board/tile_names.h"
#include "board/tile_pictures.h"
#include "board/tile_spawner.h"
#include "level/game_constants.h"
#include "level/read_json.h"
#include "platform/session.h"
#include "turn/map_controller.h"
#include "turn/touch_input_handler.h"

namespace orchard {
namespace {

using GridType = GridData::GridType;
using StaticType = GridData::GridStaticType;
using Layer = GridData::GridDynamicType;
using ColorMark = GridData::GridColorType;
using TileColor = TileData::TileColor;

// The section names serve only the warning in RecordGrid: a cracker record outside the board at
// column 9, row 2 is reported as layers["10"]["9_2"].
constexpr std::string_view kObjects = "objects";
constexpr std::string_view kAnyColor = "any";
constexpr std::string_view kIce = "layers[\"8\"]";
constexpr std::string_view kCrackers = "layers[\"10\"]";
constexpr std::string_view kHoney = "layers[\"12\"]";
constexpr std::string_view kColorMarks = "layers[\"19\"]";
constexpr std::string_view kSpawners = "layers[\"18\"]";

template <typename Record>
bool HasEntries(const LevelList<Record>& list) {
  return list.has_value() && !list->empty();
}

bool MakesHole(std::string_view type) {
  type = TrimBlanks(type);
  return type.empty() || type == TileTypeName(TileData::TileType::empty) ||
         type == TileTypeName(TileData::TileType::invisible_brick);
}

// The draw the spawner makes for "any", for each piece in turn; a colour that
// names none leaves the piece's. Made on a copy of the generator, handed back
// after: a pass makes dozens of draws, and the copy's state stays in registers.
void DrawAnyColors(Random& random, std::span<Tile* const> tiles, std::span<const std::optional<TileColor>> colors) {
  if (colors.empty()) return;
  Random draws = random;
  for (Tile* tile : tiles) {
    const std::optional<TileColor>& color = draws.Pick(colors);
    if (color) tile->tileData.tileColor = *color;
  }
  random = draws;
}

// Names are compared exactly, with no trimming or change of case, so "Red" or "red " gives NONE.
ColorMark ColorMarkOf(std::string_view name) {
  if (name == "red") return ColorMark::RED_GRID;
  if (name == "green") return ColorMark::GREEN_GRID;
  if (name == "blue") return ColorMark::BLUE_GRID;
  if (name == "orange") return ColorMark::ORANGE_GRID;
  if (name == "yellow") return ColorMark::YELLOW_GRID;
  if (name == "purple") return ColorMark::PURPLE_GRID;
  return ColorMark::NONE;
}

}  // namespace

void MapBuilding::LoadLevel() {
  level = session_.contance.NUMBER_LEVEL;
  const std::string name = LevelResourceName(level);
  const IResources* resources = session_.resources();
  const std::optional<std::string> text = resources != nullptr ? resources->LoadText(name) : std::nullopt;
  if (!text) {
    // The level stays empty.
    session_.log.LogError("MapBuilding: no level resource " + name);
    return;
  }
  ReadMapData(*text, level);
}

void MapBuilding::ReadMapData(std::string_view text, int levelNumber) {
  level = levelNumber;
  jsonParser->ReadMapData(text);
}

void MapBuilding::UseLevel(const Contance& read) {
  // Taken from the session before the copy, so it is the number being played and not one carried
  // by `read`.
  level = session_.contance.NUMBER_LEVEL;
  session_.contance.CopyLevelFrom(read);
}

// The order matters: cells must exist before records can name them, and FillTilesForGrids sets the
// static type and layer of its cells back to normal, so layers or spawners laid earlier would be
// lost. The spawner step follows the fittings because its fallback leaves alone a cell whose
// static type is already taken. Of the objects wired here, touchInputHandler may be null.
void MapBuilding::Start() {
  mapController->tileManager = tileManager;
  mapController->mapConditionChecker = mapConditionChecker;
  mapController->mapConditionCheckerMatch2x2 = mapConditionCheckerMatch2x2;
  mapController->gameInputProcessor = gameInputProcessor;
  mapController->gameInputControl = gameInputControl;
  mapController->touchInputHandler = touchInputHandler;
  if (touchInputHandler != nullptr) touchInputHandler->inputReceiver = gameInputControl;

  tileSpawner->ResetRandomColors();

  const Contance& store = session_.contance;
  CreateGridContainer(store.width, store.height);
  FillTilesForGrids();
  CheckValidFillTiles();
  FillIcesForGrids();
  FillCrackersForGrids();
  FillHoneyForGrids();
  FillColorForGrids();
  CreateConveyors();
  CreateConveyorBelts();
  CreatePortals();
  SetSpawnersForGrids();
  CreatePopsicles();
  // Cells made without pictures have no outline either.
  if (gridSpawner->drawsPictures) borderPainter->CreateBorders(mapController->gridList);

  tileSpawner->InitProcessData();
  poolingManager->InitPool();
  tileManager->InitData();
  mapController->GoPlay();
}

void MapBuilding::TestResetBoard() {
  tileSpawner->ResetBoard(MapUtilities::GetShuffleableGrids(mapController->gridList));
  for (const auto& grid : mapController->gridList) {
    if (grid->tile != nullptr) grid->SetTile(grid->tile, true);
  }
}

void MapBuilding::CreateGridContainer(int width, int height) {
  // Each side is checked by itself: 12 x 5 becomes 9 x 5, with only the width replaced.
  width_ = width >= 1 && width <= GameConstants::MAP_WIDTH ? width : GameConstants::MAP_WIDTH;
  height_ = height >= 1 && height <= GameConstants::MAP_HEIGHT ? height : GameConstants::MAP_HEIGHT;
  auto& gridList = mapController->gridList;
  gridList.clear();
  gridList.reserve(static_cast<std::size_t>(width_ * height_));
  std::vector<Grid*> gridArray(static_cast<std::size_t>(width_ * height_), nullptr);
  CellBlock block(static_cast<std::size_t>(width_ * height_));
  // Centres the cells on the container's origin: with 9 x 8 the centre is column 4, row 3.5, so
  // column 0 lies at x = -4 and row 7 at y = 3.5.
  const float centreColumn = static_cast<float>(width_ - 1) * 0.5f;
  const float centreRow = static_cast<float>(height_ - 1) * 0.5f;
  for (int row = 0; row < height_; ++row) {
    for (int column = 0; column < width_; ++column) {
      const Vec3 position{static_cast<float>(column) - centreColumn, static_cast<float>(row) - centreRow, 0.0f};
      std::unique_ptr<Grid> grid = gridSpawner->CreateNewGrid(block, &gridContainer, position, (row + column) % 2);
      grid->SetGridPosition({row, column});
      GridSpawner::CreateGridConnectedList(*grid, gridArray, width_, height_, column, row);
      // Cells are appended row by row, which is what lets PlayableGrid find one by row * width_ +
      // column.
      gridList.push_back(std::move(grid));
    }
  }
}

Grid* MapBuilding::PlayableGrid(int column, int row) const {
  // The column needs its own test: on a board 9 wide, column 9 of row 0 would otherwise give index
  // 9, which is column 0 of row 1.
  if (column < 0 || column >= width_ || row < 0 || row >= height_) return nullptr;
  Grid* grid = mapController->gridList[static_cast<std::size_t>(row * width_ + column)].get();
  return grid->IsHole() ? nullptr : grid;
}

Grid* MapBuilding::RecordGrid(std::string_view section, int column, int row) {
  if (column < 0 || column >= width_ || row < 0 || row >= height_) {
    session_.log.LogWarning(std::string(section) + "[\"" + std::to_string(column) + "_" + std::to_string(row) +
                     "\"]: cell " + std::to_string(column) + "," + std::to_string(row) + " is outside the " +
                     std::to_string(width_) + "x" + std::to_string(height_) + " board; ignored");
    return nullptr;
  }
  return PlayableGrid(column, row);
}

void MapBuilding::ReturnPiece(Grid& grid) {
  Tile* piece = grid.tile;
  if (piece == nullptr) return;
  // The cell lets go first, so it does not still point at a piece that is back in the pool.
  grid.SetTile(nullptr, false);
  poolingManager->AddTileToPool(piece);
}

void MapBuilding::FillTilesForGrids() {
  const auto& records = session_.contance.LIST_OBJECT;
  if (!records) return;
  for (const P_Object& record : *records) {
    Grid* grid = RecordGrid(kObjects, record.col_Object, record.row_Object);
    // Null also for a cell that is already a hole, so a later record cannot put a piece into it.
    if (grid == nullptr) continue;
    // A later record for the same cell replaces what an earlier one put there.
    ReturnPiece(*grid);
    if (MakesHole(record.type_Object)) {
      grid->SetGridData(GridType::NULL_GRID, StaticType::NORMAL_GRID, Layer::NORMAL_GRID);
      continue;
    }
    grid->SetGridData(GridType::NORMAL_GRID, StaticType::NORMAL_GRID, Layer::NORMAL_GRID);
    if (Tile* piece = tileSpawner->CreateNewTile(grid, record, Vec3{})) grid->SetTile(piece, true);
  }
}

void MapBuilding::CheckValidFillTiles() {
  rerollCount_ = 0;
  const auto& records = session_.contance.LIST_OBJECT;
  if (!HasEntries(records)) return;
  const std::vector<RerolledPiece> pieces = RerolledPieces();
  // The level's colours as pieces take them; one that names no colour leaves the piece's.
  std::vector<std::optional<TileColor>> levelColors;
  // Unknown names keep their place as empty entries, so the odds do not shift: one unknown name in
  // a list of four still takes one of the four places.
  if (const auto& colors = session_.contance.LIST_COLOR) {
    for (const P_Color& color : *colors) levelColors.push_back(ParseTileColor(color.color));
  }
  // Drawing "any" leaves the spawner's colour groups as they are: a pass that
  // draws only so needs them fresh only once, after the last pass, and walks
  // its pieces in a plain list.
  const bool drawsGroups = std::any_of(pieces.begin(), pieces.end(),
                                       [](const RerolledPiece& piece) { return piece.reroll != Reroll::AnyColor; });
  // These pointers hold for all the passes, since DrawAnyColors changes colours and never a cell's
  // piece. A board with no random pieces takes this way too, as any_of is false for an empty list.
  std::vector<Tile*> anyColorTiles;
  if (!drawsGroups) {
    for (const RerolledPiece& piece : pieces) anyColorTiles.push_back(piece.grid->tile);
  }
  // True from CheckInitialMatch asks for another pass. The count is tested first, so at most
  // MAX_RESET + 1 passes run, and the board left by the last of them is kept without another
  // check.
  while (rerollCount_ <= GameConstants::MAX_RESET && tileSpawner->CheckInitialMatch()) {
    ++rerollCount_;
    if (!drawsGroups) {
      DrawAnyColors(session_.random, anyColorTiles, levelColors);
      continue;
    }
    tileSpawner->ResetRandomColors();
    for (const RerolledPiece& piece : pieces) {
      switch (piece.reroll) {
        case Reroll::Record:
          tileSpawner->ReSetTileData(piece.grid, *piece.record);
          break;
        case Reroll::Color:
          piece.grid->tile->SetTileColor(tileSpawner->GetRandomTileColor(piece.record->color_Object));
          break;
        case Reroll::AnyColor:
          // A span of one piece, so that its draw falls at its own place in record order among the
          // other cases.
          DrawAnyColors(session_.random, std::span<Tile* const>(&piece.grid->tile, 1), levelColors);
          break;
      }
    }
  }
  if (rerollCount_ == 0) return;
  if (!drawsGroups) tileSpawner->ResetRandomColors();
  // DrawAnyColors writes only the colour, so the pictures are brought up to date here, once,
  // however many passes ran.
  for (const RerolledPiece& piece : pieces) {
    if (piece.reroll != Reroll::Record) SetTileMainRender(*piece.grid->tile);
  }
}

// Relies on CheckValidFillTiles having returned already when LIST_OBJECT is absent or empty. The
// result points at those records and at the cells, so neither list may be changed while it is in
// use.
std::vector<MapBuilding::RerolledPiece> MapBuilding::RerolledPieces() const {
  const Contance& store = session_.contance;
  // Applying a record again to the piece it made changes only the piece's colour
  // and the picture drawn from it, unless another record shares the cell, a
  // drawn colour is one no fruit picture shows, or the picture is a sugar
  // piece's, which draws more than its colour.
  bool colorOnly = true;
  // One flag serves the whole board: a single honey colour, or one cell named twice, sends every
  // piece to Reroll::Record.
  if (const auto& colors = store.LIST_COLOR) {
    for (const P_Color& color : *colors) colorOnly = colorOnly && ParseTileColor(color.color) != TileColor::honey;
  }
  std::vector<bool> named(static_cast<std::size_t>(width_ * height_), false);
  for (const P_Object& record : *store.LIST_OBJECT) {
    if (record.col_Object < 0 || record.col_Object >= width_ || record.row_Object < 0 || record.row_Object >= height_) {
      continue;
    }
    const auto cell = static_cast<std::size_t>(record.row_Object * width_ + record.col_Object);
    colorOnly = colorOnly && !named[cell];
    named[cell] = true;
  }

  std::vector<RerolledPiece> pieces;
  for (const P_Object& record : *store.LIST_OBJECT) {
    const std::string_view color = TrimBlanks(record.color_Object);
    if (!TileSpawner::IsRandomColorName(color)) continue;
    Grid* grid = PlayableGrid(record.col_Object, record.row_Object);
    // Nothing to apply the record to: no colour is drawn for it.
    if (grid == nullptr || grid->tile == nullptr || record.type_Object.empty()) continue;
    Reroll reroll = Reroll::Record;
    // Unlike colorOnly, the picture is judged piece by piece, so a sugar piece makes only itself a
    // Record case.
    if (colorOnly && PictureOf(grid->tile->tileData.tileType) != TilePicture::Sugar) {
      reroll = color.empty() || color == kAnyColor ? Reroll::AnyColor : Reroll::Color;
    }
    pieces.push_back({grid, &record, reroll});
  }
  return pieces;
}

// Only records whose trimmed type equals `layerName` count; others in the section are passed over
// without a warning. The cell's data is copied, changed and handed over whole, so fields not set
// here go along with their old values.
void MapBuilding::FillLayer(std::string_view section, const LevelList<P_Object>& records, std::string_view layerName,
                            Layer layer) {
  if (!records) return;
  for (const P_Object& record : *records) {
    if (TrimBlanks(record.type_Object) != layerName) continue;
    Grid* grid = RecordGrid(section, record.col_Object, record.row_Object);
    if (grid == nullptr) continue;
    GridData data = grid->gridData;
    data.gridDynamicType = layer;
    // The strength is at least 1: a record's 0 or -2 becomes 1, and 3 stays 3. Ice::UpdateGraphic
    // ignores hits on a cell without strength, so ice laid with 0 could not be broken by it. Honey
    // leaves the number as it was.
    if (layer != Layer::HONEY_GRID) data.gridDynamicData = std::max(record.data_Object, 1);
    gridSpawner->SetGridProperties(*grid, data);
  }
}

void MapBuilding::FillIcesForGrids() {
  FillLayer(kIce, session_.contance.LIST_OBJECT_ICE, GameConstants::ICE_LAYER_NAME, Layer::ICE_GRID);
}

void MapBuilding::FillCrackersForGrids() {
  FillLayer(kCrackers, session_.contance.LIST_OBJECT_CRACKER, GameConstants::CRACKER_LAYER_NAME, Layer::CRACKER_GRID);
}

// A cell has one layer type, so where sections overlap the later fill decides: ice of strength 2
// followed by honey hands over the honey type with the 2 still in place.
void MapBuilding::FillHoneyForGrids() {
  FillLayer(kHoney, session_.contance.LIST_OBJECT_HONEY, GameConstants::HONEY_LAYER_NAME, Layer::HONEY_GRID);
}

void MapBuilding::FillColorForGrids() {
  const auto& records = session_.contance.LIST_OBJECT_GRID_COLOR;
  if (!records) return;
  for (const P_Color_Grid& record : *records) {
    if (record.color_Color_Grid.empty()) continue;
    Grid* grid = RecordGrid(kColorMarks, record.column_Color_Grid, record.row_Color_Grid);
    if (grid == nullptr) continue;
    grid->gridData.gridColorType = ColorMarkOf(record.color_Color_Grid);
    gridSpawner->SetGridStaticRender(*grid);
    // A cell named twice takes the later colour but stays in the list once.
    if (std::find(listColorGrid.begin(), listColorGrid.end(), grid) == listColorGrid.end()) {
      listColorGrid.push_back(grid);
    }
  }
}

void MapBuilding::SetSpawnersForGrids() {
  const auto& records = session_.contance.LIST_OBJECT_18;
  // Any entry, even a null one or one of another type, rules out the fallback below.
  if (HasEntries(records)) {
    for (const auto& record : *records) {
      if (record == nullptr || TrimBlanks(record->type) != GameConstants::SPAWNER_NAME) continue;
      if (Grid* grid = RecordGrid(kSpawners, record->column, record->row)) {
        grid->gridData.gridStaticType = StaticType::SPAWNER_GRID;
      }
    }
    return;
  }
  // Without spawner records every column fills from its top playable cell.
  for (int column = 0; column < width_; ++column) {
    // Searches down from the highest row: with 8 rows and holes at 7 and 6 it ends at row 5. It
    // stops there even if that cell has another static type, and the column then gets no spawner
    // from this loop.
    for (int row = height_ - 1; row >= 0; --row) {
      Grid* grid = PlayableGrid(column, row);
      if (grid == nullptr) continue;
      if (grid->gridData.gridStaticType == StaticType::NORMAL_GRID) {
        grid->gridData.gridStaticType = StaticType::SPAWNER_GRID;
      }
      break;
    }
  }
}

}  // namespace orchard
