#include "tivask_app/i18n/provider_test_message.h"

#include <gtest/gtest.h>

namespace tivask::i18n {
namespace {

TEST(ProviderTestMessageTest, TextsByOutcomeInEnglishAndChinese) {
  const struct {
    ProviderTestOutcome outcome;
    std::string_view english;
    std::string_view chinese;
  } cases[] = {
      {{ProviderTestTag::success, 200, ""}, "Connection succeeded (HTTP 200)",
       "连接成功（HTTP 200）"},
      {{ProviderTestTag::success, 0, ""}, "Connection succeeded (HTTP 0)", "连接成功（HTTP 0）"},
      {{ProviderTestTag::auth_failed, 401, ""},
       "Authentication failed (HTTP 401); check the API key",
       "认证失败（HTTP 401），请检查 API 密钥"},
      {{ProviderTestTag::rate_limited, 429, ""},
       "Service rate limited (HTTP 429); it is reachable but quota cannot be verified now",
       "服务限流（HTTP 429）：服务可达，但暂时无法验证额度"},
      {{ProviderTestTag::http_status, 503, ""}, "Service returned HTTP 503",
       "服务返回 HTTP 503"},
      {{ProviderTestTag::io_error, 0, ""}, "Network error: ", "网络错误："},
      {{ProviderTestTag::io_error, 0, "connection reset"}, "Network error: connection reset",
       "网络错误：connection reset"},
      {{ProviderTestTag::start_failed, 0, "no runtime"},
       "Could not start the provider test: no runtime", "无法开始测试服务商：no runtime"},
      {{ProviderTestTag::timeout, 0, ""}, "Connection timed out", "连接超时"},
      {{ProviderTestTag::invalid_endpoint, 0, ""},
       "The endpoint must start with http:// or https://",
       "接口地址必须以 http:// 或 https:// 开头"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(provider_test_message(UiLanguage::en_us, c.outcome), c.english);
    EXPECT_EQ(provider_test_message(UiLanguage::zh_cn, c.outcome), c.chinese);
  }
}

}  // namespace
}  // namespace tivask::i18n
