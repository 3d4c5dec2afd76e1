#include "platform/callback.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace orchard {
namespace {

// A capture is kept exactly once whatever moves it goes through, is called
// where it ends up, and is let go when its last holder is cleared, replaced
// or destroyed: for captures held inline, and for those too big to be.
TEST(Callback, KeepsACaptureOnceThroughMovesAndLetsItGo) {
  struct Case {
    const char* what;
    std::function<Callback(std::shared_ptr<int>)> make;
  };
  const std::vector<Case> cases{
      {"inline", [](std::shared_ptr<int> count) { return Callback([count] { ++*count; }); }},
      {"held apart",
       [](std::shared_ptr<int> count) {
         std::array<char, Callback::kInlineSize> bulk{};
         return Callback([count, bulk] { *count += 1 + bulk[0]; });
       }},
      {"a std::function", [](std::shared_ptr<int> count) { return Callback(std::function<void()>([count] { ++*count; })); }},
  };
  for (const Case& c : cases) {
    auto count = std::make_shared<int>(0);
    Callback first = c.make(count);
    EXPECT_EQ(count.use_count(), 2) << c.what;
    Callback second = std::move(first);
    EXPECT_FALSE(first) << c.what;
    std::vector<Callback> moved;
    moved.push_back(std::move(second));
    for (int i = 0; i < 20; ++i) moved.emplace_back([] {});  // the vector grows and moves it
    EXPECT_EQ(count.use_count(), 2) << c.what;
    moved[0]();
    moved[0]();
    EXPECT_EQ(*count, 2) << c.what;

    Callback replaced = c.make(count);
    EXPECT_EQ(count.use_count(), 3) << c.what;
    replaced = std::move(moved[0]);
    EXPECT_EQ(count.use_count(), 2) << c.what << ": the replaced capture is let go";
    replaced = nullptr;
    EXPECT_EQ(count.use_count(), 1) << c.what;
    {
      Callback scoped = c.make(count);
    }
    EXPECT_EQ(count.use_count(), 1) << c.what;
  }
}

// Making a callable in place lets go of what was held, and what it holds next
// moves and goes like any other: from apart to plain bytes and back.
TEST(Callback, EmplaceLetsTheOldCaptureGoAndKeepsTheNew) {
  auto count = std::make_shared<int>(0);
  std::array<char, Callback::kInlineSize> bulk{};
  Callback call([count, bulk] { *count += 1 + bulk[0]; });
  int hits = 0;
  call.Emplace([&hits] { ++hits; });
  EXPECT_EQ(count.use_count(), 1) << "the capture held apart is let go";
  Callback moved = std::move(call);
  moved();
  EXPECT_EQ(hits, 1);
  moved.Emplace([count, bulk] { *count += 1 + bulk[0]; });
  EXPECT_EQ(count.use_count(), 2);
  call = std::move(moved);
  call();
  EXPECT_EQ(*count, 1);
  EXPECT_EQ(hits, 1);
  call = nullptr;
  EXPECT_EQ(count.use_count(), 1);
}

TEST(Callback, AnEmptyOneThrowsLikeStdFunction) {
  Callback empty;
  EXPECT_FALSE(empty);
  EXPECT_THROW(empty(), std::bad_function_call);
  Callback cleared([] {});
  cleared = nullptr;
  EXPECT_THROW(cleared(), std::bad_function_call);
}

}  // namespace
}  // namespace orchard
