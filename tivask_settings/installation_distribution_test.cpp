#include "tivask_settings/installation_distribution.h"

#include <gtest/gtest.h>

#include "testing/test_support.h"

namespace tivask::settings {
namespace {

namespace fs = std::filesystem;
using Answer = PackageIdentity::Answer;

constexpr PackageIdentity kNoPackage{Answer::no_package, 0};

class DistributionTest : public ::testing::Test {
 protected:
  testing::TempDir tmp;
  fs::path exe = tmp / "mirvol";
  void SetUp() override { testing::write_file(exe, "binary"); }
};

TEST_F(DistributionTest, MarkerFileContent) {
  const std::vector<std::pair<std::string, Distribution>> cases = {
      {"scoop", Distribution::scoop},
      {"scoop\r\n", Distribution::scoop},
      {" \tscoop\f", Distribution::scoop},
      {"Scoop", Distribution::undetermined},
      {"scoop\v", Distribution::undetermined},
      {"", Distribution::undetermined},
      {"  \n", Distribution::undetermined},
      {"scoop" + std::string(27, ' '), Distribution::scoop},         // 32 bytes
      {"scoop" + std::string(35, ' '), Distribution::undetermined},  // 40 bytes
  };
  for (const auto& [content, expected] : cases) {
    testing::write_file(tmp / "mirvol-distribution", content);
    EXPECT_EQ(detect_distribution_for(kNoPackage, exe), expected) << "'" << content << "'";
  }
}

TEST_F(DistributionTest, UninstallerBesideTheExecutable) {
  EXPECT_EQ(detect_distribution_for(kNoPackage, exe), Distribution::portable);
  fs::create_directory(tmp / "unins000.exe");
  EXPECT_EQ(detect_distribution_for(kNoPackage, exe), Distribution::portable);
  fs::remove(tmp / "unins000.exe");
  testing::write_file(tmp / "unins000.exe", "");
  EXPECT_EQ(detect_distribution_for(kNoPackage, exe), Distribution::installer);
  // A marker wins over the uninstaller.
  testing::write_file(tmp / "mirvol-distribution", "other");
  EXPECT_EQ(detect_distribution_for(kNoPackage, exe), Distribution::undetermined);
}

TEST_F(DistributionTest, LinkedExecutableIsJudgedByItsTarget) {
  fs::create_directory(tmp / "bin");
  fs::create_symlink(exe, tmp / "bin" / "mirvol");
  testing::write_file(tmp / "bin" / "unins000.exe", "");
  testing::write_file(tmp / "mirvol-distribution", "scoop\n");
  EXPECT_EQ(detect_distribution_for(kNoPackage, tmp / "bin" / "mirvol"), Distribution::scoop);
}

TEST_F(DistributionTest, PackageIdentityAndFailures) {
  EXPECT_EQ(detect_distribution_for({Answer::has_identity, 0}, exe), Distribution::msix);
  EXPECT_EQ(detect_distribution_for({Answer::failed, 87}, exe), Distribution::undetermined);
  EXPECT_EQ(detect_distribution_for(kNoPackage, tmp / "missing"), Distribution::undetermined);
  fs::create_directory(tmp / "mirvol-distribution");
  EXPECT_EQ(detect_distribution_for(kNoPackage, exe), Distribution::undetermined);
  EXPECT_EQ(detect_distribution(), detect_distribution());
}

}  // namespace
}  // namespace tivask::settings
