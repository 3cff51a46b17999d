#include "tivask_app/platform/process_elevation.h"

#include <gtest/gtest.h>

namespace tivask {
namespace {

TEST(ProcessElevation, OnlyRootReachedThroughSudoOrPkexecIsElevated) {
  struct Case {
    ElevationFacts facts;
    bool elevated;
  };
  for (const auto& c : std::vector<Case>{{{0, true, false}, true},
                                         {{0, false, true}, true},
                                         {{0, false, false}, false},
                                         {{1000, true, false}, false}}) {
    EXPECT_EQ(is_elevated(c.facts), c.elevated);
  }
}

}  // namespace
}  // namespace tivask
