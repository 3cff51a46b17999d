#include "tivask_app/main/handover/handover.h"

#include <cstdio>

#include "base/ascii_text.h"
#include "base/config_dir.h"
#include "base/env.h"
#include "base/log.h"
#include "tivask_app/main/handover/loopback_connection.h"
#include "tivask_app/main/handover/runtime_request.h"
#include "tivask_app/i18n/catalogue.h"

namespace tivask::app {

namespace {

constexpr std::size_t kProbeReplyLimit = 8192;

std::optional<RuntimeEndpoint> answering(std::optional<RuntimeEndpoint> endpoint, const HandoverTimeouts& timeouts) {
  if (endpoint && probe_runtime_endpoint("ATTACH", *endpoint, timeouts)) return endpoint;
  return std::nullopt;
}

}  // namespace

bool probe_runtime_endpoint(const std::string& word, const RuntimeEndpoint& endpoint, const HandoverTimeouts& timeouts) {
  auto connection = LoopbackConnection::open(endpoint.port, timeouts.connect, timeouts.io);
  if (!connection) return false;
  if (!connection->send_all(word + " " + endpoint.token + "\n")) return false;
  // A reply without its LF still counts when the owner closes after it.
  auto reply = connection->read_line(kProbeReplyLimit, /*require_lf=*/false);
  return reply && trim_ascii_space(*reply) == "OK";
}

std::optional<RuntimeEndpoint> find_handover_endpoint(const HandoverTimeouts& timeouts) {
  if (auto registered = registered_runtime_endpoint()) return answering(registered, timeouts);
  if (env_var("MIRVOL_RUNTIME_ENDPOINT")) return answering(resolve_runtime_endpoint(), timeouts);
  if (auto endpoint = answering(resolve_runtime_endpoint(), timeouts)) return endpoint;
  return answering(read_runtime_endpoint_file(config_dir() / "mux.port"), timeouts);
}

std::string unconfirmed_handover_text() {
  return std::string(
      i18n::catalogue_text(i18n::current_ui_language(), i18n::catalogue_entry("startup.handover_unconfirmed")));
}

void report_unconfirmed_handover(const std::string& message) {
  log::warn("mirvol::runtime_api::handover", "{}", message);
  std::fprintf(stderr, "%s\n", message.c_str());
  std::fflush(stderr);
}

bool handover_to_owner(const std::string& method, nlohmann::ordered_json params, const UnconfirmedNotice& notice,
                       const HandoverTimeouts& timeouts) {
  const auto endpoint = find_handover_endpoint(timeouts);
  if (!endpoint) return false;
  const ApiRequest request = ApiRequest::create(endpoint->token, method, std::move(params));
  const std::string line = request.to_line();
  auto connection = LoopbackConnection::open(endpoint->port, timeouts.connect, timeouts.io);
  if (!connection) return false;
  bool confirmed = false;
  if (connection->send_all(line)) {
    if (auto reply = connection->read_line(kHandoverReplyLimit + 1)) {
      if (reply->size() <= kHandoverReplyLimit)
        if (auto response = parse_runtime_response(request, *reply)) confirmed = (*response)["ok"].get<bool>();
    }
  }
  if (!confirmed) notice(unconfirmed_handover_text());
  return true;
}

bool handover_window_create(const std::optional<std::string>& cwd, const std::optional<std::string>& shell,
                            const UnconfirmedNotice& notice) {
  return handover_to_owner("window.create", runtime_cwd_params(cwd, shell), notice);
}

bool handover_new_tab(const std::optional<std::string>& cwd, const std::optional<std::string>& shell,
                      const UnconfirmedNotice& notice) {
  return handover_to_owner("tab.new", runtime_cwd_params(cwd, shell), notice);
}

}  // namespace tivask::app
