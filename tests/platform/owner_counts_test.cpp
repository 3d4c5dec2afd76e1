#include "platform/owner_counts.h"

#include <gtest/gtest.h>

#include <vector>

namespace orchard {
namespace {

// Owners are addresses of live objects; many share their low bits. Handles
// taken while the table was small still count down the right owner after it grew.
TEST(OwnerCounts, CountsEachOwnerApartThroughGrowth) {
  // More owners than the table starts with room for.
  std::vector<int> owners(1200);
  const std::size_t last = owners.size() - 1;
  std::vector<OwnerCounts::Handle> handles;
  OwnerCounts counts;
  EXPECT_EQ(counts.Count(&owners[0]), 0u) << "an empty table";
  for (std::size_t i = 0; i < owners.size(); ++i) {
    handles.push_back(counts.Add(&owners[i]));
    for (std::size_t n = 0; n < i % 3; ++n) EXPECT_EQ(counts.Add(&owners[i]), handles[i]) << i;
  }
  // An owner seen again after the table grew keeps its handle.
  EXPECT_EQ(counts.Add(&owners[7]), handles[7]);
  EXPECT_EQ(counts.Add(&owners[last]), handles[last]);
  counts.Remove(handles[7]);
  counts.Remove(handles[last]);
  for (std::size_t i = 0; i < owners.size(); ++i) EXPECT_EQ(counts.Count(&owners[i]), i % 3 + 1) << i;
  int stranger = 0;
  EXPECT_EQ(counts.Count(&stranger), 0u);

  for (std::size_t i = 0; i < owners.size(); i += 2) counts.Remove(handles[i]);
  for (std::size_t i = 0; i < owners.size(); ++i) {
    EXPECT_EQ(counts.Count(&owners[i]), i % 3 + 1 - (i % 2 == 0 ? 1 : 0)) << i;
  }
}

}  // namespace
}  // namespace orchard
