// The interface fitted to the screen when the level starts.
#include <gtest/gtest.h>

#include "turn/interface_panels.h"

namespace orchard {
namespace {

// The aspect is width over height: 0.46 is narrower than 9:16 (0.5625) and scales up to 1.12,
// while 0.71 is wider and scales down to 0.82.
TEST(InterfaceScale, IsOneAtNineBySixteenAndGrowsOnTallerScreens) {
  const struct {
    float aspect;
    float scale;
  } cases[] = {{9.0f / 16.0f, 1.0f}, {0.46f, 1.12f}, {0.71f, 0.82f}};
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(InterfacePanels::InterfaceScale(c.aspect), c.scale) << c.aspect;
  }
}

TEST(InterfaceScale, PanelsScaleCountersAndBarsGrowAndMoveWithIt) {
  for (const int level : {1, 2}) {
    SCOPED_TRACE(level);
    InterfacePanels panels;
    SceneNode part;
    // This node stands for the content of the level 1 panel: its height goes from 2 to 3 on level
    // 1 and stays at 2 on level 2.
    part.SetParent(&panels.lv1);
    part.SetLocalPosition({0.0f, 2.0f, 0.0f});
    panels._moves.SetLocalPosition({1.0f, 4.0f, 0.0f});
    panels.top.SetLocalPosition({0.0f, 5.0f, 0.0f});
    // A factor of 1.5 has an exact float value, as do the products 4 * 1.5 = 6 and 5 * 1.5 = 7.5,
    // so the checks can compare without a tolerance.
    panels.Apply(1.5f, level);
    EXPECT_EQ(panels.winPanle.localScale(), (Vec3{1.5f, 1.5f, 1.5f}));
    EXPECT_EQ(panels._moves.localScale(), (Vec3{1.5f, 1.5f, 1.5f}));
    EXPECT_EQ(panels._moves.localPosition(), (Vec3{1.0f, 6.0f, 0.0f})) << "only the height moves";
    EXPECT_EQ(panels.top.localScale(), (Vec3{1.0f, 1.5f, 1.0f})) << "a bar grows in height";
    EXPECT_EQ(panels.top.localPosition().y, 7.5f);
    EXPECT_EQ(part.localPosition().y, level == 1 ? 3.0f : 2.0f) << "level 1's tutorial panel only on level 1";
  }
}

}  // namespace
}  // namespace orchard
