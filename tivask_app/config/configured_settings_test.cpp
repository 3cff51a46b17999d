#include "tivask_app/config/configured_settings.h"

#include <gtest/gtest.h>

#include "testing/test_support.h"

namespace tivask::config {
namespace {

using tivask::testing::TempDir;
using tivask::testing::write_file;

TEST(ConfiguredSettings, PublishedOverridesWinOverTheFile) {
  TempDir dir;
  write_file(dir / "mirvol_settings.txt", "sidebar_w=300\nfont_size=20\n");
  DesktopConfigSlots slots;
  EXPECT_FLOAT_EQ(load_configured_settings(dir / "mirvol_settings.txt", slots).sidebar_w, 300.0f);
  slots.publish_setting_overrides({{"sidebar_w", "260"}, {"background_effect_grain", "true"}});
  auto record = load_configured_settings(dir / "mirvol_settings.txt", slots);
  EXPECT_FLOAT_EQ(record.sidebar_w, 260.0f);
  EXPECT_TRUE(record.background_effect.grain);
  EXPECT_EQ(record.font_size, 20.0f);
}

}  // namespace
}  // namespace tivask::config
