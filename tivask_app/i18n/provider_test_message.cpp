#include "tivask_app/i18n/provider_test_message.h"

#include "tivask_app/i18n/catalogue.h"
#include "tivask_app/i18n/format.h"

namespace tivask::i18n {
namespace {

// By tag.
constexpr std::string_view kKeys[] = {
    "provider.test.success",
    "provider.test.invalid_endpoint",
    "provider.test.missing_model",
    "provider.test.missing_api_key",
    "provider.test.credential_read_failed",
    "provider.test.invalid_credential_encoding",
    "provider.test.timeout",
    "provider.test.host_not_found",
    "provider.test.connection_failed",
    "provider.test.io_error",
    "provider.test.tls_failed",
    "provider.test.request_failed",
    "provider.test.auth_failed",
    "provider.test.endpoint_not_found",
    "provider.test.rate_limited",
    "provider.test.http_status",
    "provider.test.start_failed",
};

}  // namespace

std::string provider_test_message(UiLanguage language, const ProviderTestOutcome& outcome) {
  const std::string_view key = kKeys[static_cast<std::size_t>(outcome.tag)];
  switch (outcome.tag) {
    case ProviderTestTag::success:
    case ProviderTestTag::auth_failed:
    case ProviderTestTag::endpoint_not_found:
    case ProviderTestTag::rate_limited:
    case ProviderTestTag::http_status:
      return translate_key_with_status(language, key, outcome.status);
    case ProviderTestTag::io_error:
      return format_i18n_template(translate_key(language, key), {{"kind", outcome.text}});
    case ProviderTestTag::start_failed:
      return format_i18n_template(translate_key(language, key), {{"error", outcome.text}});
    default:
      return std::string(translate_key(language, key));
  }
}

}  // namespace tivask::i18n
