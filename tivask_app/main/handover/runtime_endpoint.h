#pragma once
// Where the running instance's runtime control API listens: a port on
// 127.0.0.1 and the 32-hex-digit token every line sent to it carries.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tivask::app {

struct RuntimeEndpoint {
  std::uint16_t port = 0;
  std::string token;
  bool operator==(const RuntimeEndpoint&) const = default;
};

// "<port> <token> [more words...]": the port decimal (one optional '+'),
// 1 to 65535; the token exactly 32 characters of 0-9, a-f, A-F; further words
// ignored. Anything else gives none.
std::optional<RuntimeEndpoint> parse_runtime_endpoint(std::string_view text);

// The endpoint in a port file. The file holds a secret, so it is read only
// when it is a regular file owned by this user that neither group nor others
// may write; a missing, foreign, unreadable, oversized or non-UTF-8 file
// gives none.
std::optional<RuntimeEndpoint> read_runtime_endpoint_file(const std::filesystem::path& path);

// This process's own endpoint while it is the runtime owner (set by the
// server when it starts listening, cleared when it stops).
std::optional<RuntimeEndpoint> registered_runtime_endpoint();
void set_registered_runtime_endpoint(std::optional<RuntimeEndpoint> endpoint);

// The registered endpoint, else by MIRVOL_RUNTIME_ENDPOINT: unset or
// "resident" reads runtime.port in the configuration directory; any other
// value is endpoint text.
std::optional<RuntimeEndpoint> resolve_runtime_endpoint();

}  // namespace tivask::app
