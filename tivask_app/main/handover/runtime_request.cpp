#include "tivask_app/main/handover/runtime_request.h"

#include <unistd.h>

#include <atomic>

#include "base/ascii_text.h"

namespace tivask::app {

namespace {
std::atomic<std::uint64_t> g_request_counter{1};
}  // namespace

ApiRequest ApiRequest::create(std::string token, std::string method, nlohmann::ordered_json params) {
  ApiRequest r;
  r.id = std::to_string(::getpid()) + "-" + std::to_string(g_request_counter.fetch_add(1));
  r.token = std::move(token);
  r.method = std::move(method);
  r.params = std::move(params);
  return r;
}

nlohmann::ordered_json ApiRequest::to_json() const {
  nlohmann::ordered_json j;
  j["protocol"] = kRuntimeProtocol;
  j["version"] = kRuntimeProtocolVersion;
  j["id"] = id;
  j["token"] = token;
  j["method"] = method;
  j["params"] = params;
  return j;
}

std::string ApiRequest::to_line() const { return to_json().dump() + "\n"; }

nlohmann::ordered_json runtime_cwd_params(const std::optional<std::string>& cwd,
                                          const std::optional<std::string>& shell) {
  nlohmann::ordered_json params = nlohmann::ordered_json::object();
  if (cwd) params["cwd"] = *cwd;
  if (shell) {
    const auto trimmed = std::string(trim_ascii_space(*shell));
    if (!trimmed.empty()) params["shell"] = trimmed;
  }
  return params;
}

Result<nlohmann::json> parse_runtime_response(const ApiRequest& request, const std::string& line) {
  nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
  if (j.is_discarded()) return fail(Error::invalid_data("runtime response is not valid JSON"));
  const auto mismatch = [] {
    return fail(Error::with_code("invalid_response", "runtime response identity or envelope mismatch"));
  };
  if (!j.is_object()) return mismatch();
  const auto protocol = j.find("protocol");
  const auto version = j.find("version");
  const auto id = j.find("id");
  const auto ok = j.find("ok");
  if (protocol == j.end() || *protocol != kRuntimeProtocol) return mismatch();
  if (version == j.end() || !version->is_number_integer() || *version != kRuntimeProtocolVersion) return mismatch();
  if (id == j.end() || !id->is_string() || *id != request.id) return mismatch();
  if (ok == j.end() || !ok->is_boolean()) return mismatch();
  const bool has_result = j.contains("result") && !j["result"].is_null();
  const bool has_error = j.contains("error") && !j["error"].is_null();
  if (ok->get<bool>() ? (!has_result || has_error) : (has_result || !has_error)) return mismatch();
  return j;
}

}  // namespace tivask::app
