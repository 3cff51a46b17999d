#pragma once
// The text of an AI provider connection test's outcome.

#include <cstdint>
#include <string>

#include "tivask_app/i18n/ui_language.h"

namespace tivask::i18n {

enum class ProviderTestTag : std::uint16_t {
  success = 0,
  invalid_endpoint = 1,
  missing_model = 2,
  missing_api_key = 3,
  credential_read_failed = 4,
  invalid_credential_encoding = 5,
  timeout = 6,
  host_not_found = 7,
  connection_failed = 8,
  io_error = 9,
  tls_failed = 10,
  request_failed = 11,
  auth_failed = 12,
  endpoint_not_found = 13,
  rate_limited = 14,
  http_status = 15,
  start_failed = 16,
};

struct ProviderTestOutcome {
  ProviderTestTag tag = ProviderTestTag::success;
  std::uint16_t status = 0;  // success, auth_failed, endpoint_not_found, rate_limited, http_status
  std::string text;          // io_error: the error kind; start_failed: the error
};

// Read from the catalogue in every language, Simplified Chinese included.
std::string provider_test_message(UiLanguage language, const ProviderTestOutcome& outcome);

}  // namespace tivask::i18n
