#include "tivask_app/main/env_twins.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tivask::app {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;
using ::testing::UnorderedElementsAre;

TEST(EnvTwins, MirvolValueWinsAndLegacyFillsOnlyWhatIsMissing) {
  EXPECT_THAT(mirrored_env_pairs({{"MIRVOL_FOO", "1"}, {"TIVASK_FOO", "2"}}), ElementsAre(Pair("TIVASK_FOO", "1")));
  EXPECT_THAT(mirrored_env_pairs({{"TIVASK_FOO", "2"}}), ElementsAre(Pair("MIRVOL_FOO", "2")));
  // Prefixes compare without case; twins are named in upper case.
  EXPECT_THAT(mirrored_env_pairs({{"mirvol_log", "x"}}), ElementsAre(Pair("TIVASK_LOG", "x")));
  EXPECT_THAT(mirrored_env_pairs({{"Tivask_Bar", "y"}, {"mirvol_bar", "z"}}),
              UnorderedElementsAre(Pair("TIVASK_BAR", "z")));
}

TEST(EnvTwins, EmptyPathVariablesAreNeverMirroredAndCountAsAbsent) {
  EXPECT_THAT(mirrored_env_pairs({{"MIRVOL_CONFIG_DIR", ""}, {"TIVASK_CONFIG_DIR", "/cfg"}}),
              ElementsAre(Pair("MIRVOL_CONFIG_DIR", "/cfg")));
  EXPECT_THAT(mirrored_env_pairs({{"TIVASK_CONFIG_DIR", ""}}), IsEmpty());
  EXPECT_THAT(mirrored_env_pairs({{"MIRVOL_CONFIG_FILE", ""}}), IsEmpty());
  // Other variables are mirrored even when empty.
  EXPECT_THAT(mirrored_env_pairs({{"MIRVOL_BOOT", ""}}), ElementsAre(Pair("TIVASK_BOOT", "")));
}

TEST(EnvTwins, ShortOrForeignNamesTakeNoPart) {
  EXPECT_THAT(mirrored_env_pairs({{"MIRVOL", "1"}, {"PATH", "/bin"}, {"MIRVOL_\xff", "1"}}), IsEmpty());
}

}  // namespace
}  // namespace tivask::app
