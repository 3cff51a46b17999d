#pragma once
// The request and response envelopes of the runtime control API, as the
// client side writes and checks them: one JSON object per line.

#include <string>

#include <nlohmann/json.hpp>

#include "base/error.h"

namespace tivask::app {

inline constexpr const char* kRuntimeProtocol = "tivask.runtime";
inline constexpr int kRuntimeProtocolVersion = 1;

struct ApiRequest {
  std::string id;  // "<pid>-<n>", n from a process-wide counter starting at 1
  std::string token;
  std::string method;
  nlohmann::ordered_json params;

  static ApiRequest create(std::string token, std::string method, nlohmann::ordered_json params);
  // Members in the order protocol, version, id, token, method, params.
  nlohmann::ordered_json to_json() const;
  // The serialised object and one LF.
  std::string to_line() const;
};

// `cwd` when a directory is given; `shell` trimmed, when given and not blank.
nlohmann::ordered_json runtime_cwd_params(const std::optional<std::string>& cwd,
                                          const std::optional<std::string>& shell);

// The response to `request` in `line`, or a failure: the JSON reader's for a
// line that is not JSON, "invalid_response" "runtime response identity or
// envelope mismatch" for a wrong protocol, version or id, or members that do
// not agree with `ok`.
Result<nlohmann::json> parse_runtime_response(const ApiRequest& request, const std::string& line);

}  // namespace tivask::app
