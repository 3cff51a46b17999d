#pragma once
// Handing a launch over to the instance that already runs: find the owner of
// the runtime control API, check that it answers, send it one request to open
// a window or a tab, and judge the reply.

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "tivask_app/main/handover/runtime_endpoint.h"

namespace tivask::app {

struct HandoverTimeouts {
  std::chrono::milliseconds connect{500};
  std::chrono::milliseconds io{5000};
};

// Longest reply line, LF included; one byte more is read to tell "too long".
inline constexpr std::size_t kHandoverReplyLimit = 131072;

// The owner's answer to "<word> <token>\n" is exactly "OK" (white space
// around it allowed). Every failure is false.
bool probe_runtime_endpoint(const std::string& word, const RuntimeEndpoint& endpoint,
                            const HandoverTimeouts& timeouts = {});

// The endpoint of an owner that answers "ATTACH": the registered endpoint
// alone when there is one; else by MIRVOL_RUNTIME_ENDPOINT when it is set;
// else runtime.port, then mux.port in the configuration directory.
std::optional<RuntimeEndpoint> find_handover_endpoint(const HandoverTimeouts& timeouts = {});

// Told when a request went out without a confirming reply.
using UnconfirmedNotice = std::function<void(const std::string& message)>;

// The notice: the log at warning level and standard error.
void report_unconfirmed_handover(const std::string& message);

// The notice's text in the interface language of the settings file (or of
// the system when the settings follow it).
std::string unconfirmed_handover_text();

// True: the launch is finished (the owner confirmed, or the request went out
// and the user was told it was not confirmed). False: no owner could be
// reached before anything was sent.
bool handover_to_owner(const std::string& method, nlohmann::ordered_json params,
                       const UnconfirmedNotice& notice = report_unconfirmed_handover,
                       const HandoverTimeouts& timeouts = {});

bool handover_window_create(const std::optional<std::string>& cwd, const std::optional<std::string>& shell,
                            const UnconfirmedNotice& notice = report_unconfirmed_handover);
bool handover_new_tab(const std::optional<std::string>& cwd, const std::optional<std::string>& shell,
                      const UnconfirmedNotice& notice = report_unconfirmed_handover);

}  // namespace tivask::app
