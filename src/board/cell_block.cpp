#include "board/cell_block.h"

#include <new>

#include "board/grid.h"

namespace orchard {
namespace {

// Just before every cell's memory: the block it lives in, none for a cell on its own.
struct alignas(std::max_align_t) RoomNote {
  CellBlock::Storage* block = nullptr;
};

struct Room {
  RoomNote note;
  alignas(Grid) std::byte cell[sizeof(Grid)];
};
static_assert(offsetof(Room, cell) == sizeof(RoomNote));
static_assert(alignof(Room) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);

}  // namespace

// The rooms follow this header. `owners` counts the block while it hands
// out rooms and every living cell in them.
struct CellBlock::Storage {
  std::size_t capacity;
  std::size_t used = 0;
  std::size_t owners = 1;

  static constexpr std::size_t kRoomsOffset = (sizeof(std::size_t) * 3 + alignof(Room) - 1) / alignof(Room) * alignof(Room);
  static std::size_t Bytes(std::size_t capacity) { return kRoomsOffset + capacity * sizeof(Room); }

  static Storage* Make(std::size_t capacity) { return ::new (::operator new(Bytes(capacity))) Storage{capacity}; }
  Room& RoomAt(std::size_t index) {
    return reinterpret_cast<Room*>(reinterpret_cast<std::byte*>(this) + kRoomsOffset)[index];
  }
  void Drop() {
    if (--owners > 0) return;
    const std::size_t bytes = Bytes(capacity);
    this->~Storage();
    ::operator delete(this, bytes);
  }
};

CellBlock::CellBlock(std::size_t capacity) : storage_(Storage::Make(capacity)) {}

CellBlock::~CellBlock() { storage_->Drop(); }

std::unique_ptr<Grid> CellBlock::NewGrid(Session& session, bool drawn) {
  if (storage_->used == storage_->capacity) return std::make_unique<Grid>(session, drawn);
  Room& room = *::new (&storage_->RoomAt(storage_->used)) Room;
  room.note.block = storage_;
  auto grid = std::unique_ptr<Grid>(::new (room.cell) Grid(session, drawn));
  ++storage_->used;
  ++storage_->owners;
  return grid;
}

// Kept out of line: inlined beside a delete, the compiler would take the
// offset pointer for one from the global allocation and warn.
[[gnu::noinline]] void* Grid::operator new(std::size_t size) {
  auto* note = ::new (::operator new(sizeof(RoomNote) + size)) RoomNote;
  return note + 1;
}

void Grid::operator delete(void* memory) {
  RoomNote* note = static_cast<RoomNote*>(memory) - 1;
  if (note->block != nullptr) {
    note->block->Drop();
    return;
  }
  ::operator delete(note);
}

}  // namespace orchard
