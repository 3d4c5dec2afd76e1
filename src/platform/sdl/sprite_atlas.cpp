/*
 * Caches painted sprites by name and packs them into texture pages. Get paints a sprite on its
 * first request, and Pack copies it into the last page, row by row, opening a new page when that
 * one is full. Entries point into the pages, so both are dropped together when the cell size
 * changes.
 */
#include "platform/sdl/sprite_atlas.h"

#include <algorithm>

namespace orchard::sdl {
namespace {

constexpr int kPageSide = 1024;
// Keeps linear filtering from bleeding neighbours into a sprite.
constexpr int kGutter = 2;

}  // namespace

SpriteAtlas::SpriteAtlas(SDL_Renderer* renderer, Painter paint, Report report)
    : renderer_(renderer), paint_(std::move(paint)), report_(std::move(report)) {}

// References and textures obtained from Get end here when the size really changes. The names
// already reported are kept, so a resize does not report them again.
void SpriteAtlas::SetCellPixels(int cellPixels) {
  cellPixels = std::max(cellPixels, 1);
  if (cellPixels == cellPixels_) return;
  cellPixels_ = cellPixels;
  entries_.clear();
  pages_.clear();
}

// Painting ahead of time spares the first frame that needs these sprites the cost.
void SpriteAtlas::Prepare(const std::vector<std::string>& names) {
  for (const std::string& name : names) Get(name);
}

const SpriteAtlas::Entry& SpriteAtlas::Get(std::string_view name) {
  if (const auto found = entries_.find(name); found != entries_.end()) return found->second;
  PaintedSprite painted = paint_(name, std::max(cellPixels_, 1));
  Entry entry;
  if (painted.surface) {
    entry = Pack(*painted.surface);
    entry.extent = painted.extent;
  } else if (reported_.emplace(name).second) {
    report_(name);
  }
  // Names without art are stored too, as empty entries, so the painter is not asked again at this
  // size. Map nodes do not move, so the returned reference survives later calls to Get.
  return entries_.emplace(std::string(name), entry).first->second;
}

SpriteAtlas::Entry SpriteAtlas::Pack(SDL_Surface& picture) {
  const int width = picture.w + kGutter;
  const int height = picture.h + kGutter;
  if (width > kPageSide || height > kPageSide) return {};
  Page* page = pages_.empty() ? nullptr : &pages_.back();
  // Starts a new row below the tallest picture of this one. Pictures 62 pixels wide take 64 with
  // the gutter, so 16 fill a row of 1024.
  if (page != nullptr && page->shelfX + width > kPageSide) {
    page->shelfY += page->shelfHeight;
    page->shelfX = 0;
    page->shelfHeight = 0;
  }
  if (page == nullptr || page->shelfY + height > kPageSide) {
    Page fresh;
    fresh.texture.reset(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kPageSide, kPageSide));
    if (!fresh.texture) return {};
    SDL_SetTextureBlendMode(fresh.texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(fresh.texture.get(), SDL_ScaleModeLinear);
    // A new page starts fully transparent.
    const std::vector<Uint32> clear(static_cast<std::size_t>(kPageSide) * kPageSide, 0u);
    SDL_UpdateTexture(fresh.texture.get(), nullptr, clear.data(), kPageSide * 4);
    pages_.push_back(std::move(fresh));
    // Taken again after the push, which may have moved the pages; the textures themselves stay
    // where they are.
    page = &pages_.back();
  }
  const SDL_Rect place{page->shelfX, page->shelfY, picture.w, picture.h};
  // SDL copies the pixels without converting them, so the painter's surface must be ARGB8888 like
  // the page.
  SDL_UpdateTexture(page->texture.get(), &place, picture.pixels, picture.pitch);
  page->shelfX += width;
  page->shelfHeight = std::max(page->shelfHeight, height);
  return {page->texture.get(), place, 1.0f};
}

}  // namespace orchard::sdl
