#include "tivask_config/diagnostics.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tivask_config/log_capture_for_tests.h"

namespace tivask::config {
namespace {

TEST(Diagnostics, WithoutCollectionReportsGoToTheLogAtTheirLevels) {
  testing::LogCapture capture;
  report_config_error(kDeriveTarget, "history", "  bad value\n ");
  report_unused_config_key(kDeriveTarget, "foo");
  report_config_deprecation(kDeriveTarget, "old", "Config warning: old is gone");
  auto records = capture.take();
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].level, LogLevel::error);
  EXPECT_EQ(records[0].target, "tivask_config_derive");
  EXPECT_EQ(records[0].message, "Config error: history: bad value");
  EXPECT_EQ(records[1].level, LogLevel::warn);
  EXPECT_EQ(records[1].message, "Unused config key: foo");
  EXPECT_EQ(records[2].level, LogLevel::warn);
  EXPECT_EQ(records[2].message, "Config warning: old is gone");
}

TEST(Diagnostics, CollectionKeepsReportsAndLogsNothing) {
  testing::LogCapture capture;
  for (bool strict : {true, false}) {
    auto [value, diagnostics] = collect_config_diagnostics(strict, [] {
      report_config_error(kDeriveTarget, "x", "oops\xE3\x80\x80");
      report_unused_config_key(kDeriveTarget, "zeta");
      report_config_deprecation(kDeriveTarget, "old", "gone");
      return 7;
    });
    EXPECT_EQ(value, 7);
    std::vector<ConfigDiagnostic> expected = {
        {DiagnosticKind::InvalidValue, "x", "Config error: x: oops", true},
        {DiagnosticKind::UnknownField, "zeta", "Unused config key: zeta", strict},
        {DiagnosticKind::DeprecatedField, "old", "gone", false},
    };
    EXPECT_EQ(diagnostics, expected) << debug_text(diagnostics);
  }
  EXPECT_TRUE(capture.take().empty());
}

TEST(Diagnostics, NestedCollectionsReceiveOnlyTheirOwnReports) {
  auto [outer_value, outer] = collect_config_diagnostics(false, [] {
    report_unused_config_key(kDeriveTarget, "before");
    auto [inner_value, inner] = collect_config_diagnostics(true, [] {
      report_unused_config_key(kDeriveTarget, "inner");
      return 0;
    });
    EXPECT_EQ(inner.size(), 1u);
    EXPECT_EQ(inner[0].field, "inner");
    EXPECT_TRUE(inner[0].error);
    report_unused_config_key(kDeriveTarget, "after");
    return inner_value;
  });
  ASSERT_EQ(outer.size(), 2u);
  EXPECT_EQ(outer[0].field, "before");
  EXPECT_EQ(outer[1].field, "after");
}

TEST(Diagnostics, UnwindingReadLeavesNoFrameBehind) {
  testing::LogCapture capture;
  EXPECT_THROW(collect_config_diagnostics(true,
                                          []() -> int {
                                            report_unused_config_key(kDeriveTarget, "lost");
                                            throw std::runtime_error("boom");
                                          }),
               std::runtime_error);
  report_unused_config_key(kDeriveTarget, "logged");
  EXPECT_EQ(capture.messages(), std::vector<std::string>{"Unused config key: logged"});
}

TEST(Diagnostics, DebugTextNamesTheKindAndFields) {
  ConfigDiagnostic d{DiagnosticKind::UnknownField, "foo", "Unused config key: foo", false};
  EXPECT_EQ(debug_text(d),
            "ConfigDiagnostic { kind: UnknownField, field: Some(\"foo\"), message: \"Unused config key: foo\", "
            "error: false }");
  EXPECT_EQ(debug_text(std::vector<ConfigDiagnostic>{}), "[]");
}

}  // namespace
}  // namespace tivask::config
