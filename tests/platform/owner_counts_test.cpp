#include "platform/owner_counts.h"

#include <gtest/gtest.h>

#include <vector>

namespace orchard {
namespace {

// Owners are addresses of live objects; many share their low bits.
TEST(OwnerCounts, CountsEachOwnerApartThroughGrowth) {
  std::vector<int> owners(300);
  OwnerCounts counts;
  EXPECT_EQ(counts.Count(&owners[0]), 0u) << "an empty table";
  for (std::size_t i = 0; i < owners.size(); ++i) {
    for (std::size_t n = 0; n <= i % 3; ++n) counts.Add(&owners[i]);
  }
  for (std::size_t i = 0; i < owners.size(); ++i) EXPECT_EQ(counts.Count(&owners[i]), i % 3 + 1) << i;
  int stranger = 0;
  EXPECT_EQ(counts.Count(&stranger), 0u);

  for (std::size_t i = 0; i < owners.size(); i += 2) counts.Remove(&owners[i]);
  for (std::size_t i = 0; i < owners.size(); ++i) {
    EXPECT_EQ(counts.Count(&owners[i]), i % 3 + 1 - (i % 2 == 0 ? 1 : 0)) << i;
  }
}

}  // namespace
}  // namespace orchard
