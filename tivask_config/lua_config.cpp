#include "tivask_config/lua_config.h"

#include <fmt/format.h>

#include "tivask_config/text_form.h"

namespace tivask::config {

namespace {

class UnavailableRunner final : public LuaConfigRunner {
 public:
  std::expected<LuaScriptValue, LuauConfigError> run(const std::filesystem::path&, std::string_view) override {
    return std::unexpected(LuauConfigError::of(LuauConfigError::Kind::Message, std::string(kLuaUnavailable)));
  }
};

std::string_view kind_name(LuauConfigError::Kind kind) {
  switch (kind) {
    case LuauConfigError::Kind::Io: return "Io";
    case LuauConfigError::Kind::Lua: return "Lua";
    case LuauConfigError::Kind::Value: return "Value";
    case LuauConfigError::Kind::Diagnostics: return "Diagnostics";
    case LuauConfigError::Kind::Message: return "Message";
  }
  return "Message";
}

}  // namespace

std::string LuauConfigError::text() const {
  if (kind != Kind::Diagnostics) return message;
  std::string out;
  for (std::size_t i = 0; i < diagnostics.size(); ++i) {
    if (i) out += '\n';
    out += diagnostics[i].message;
  }
  return out;
}

std::string LuauConfigError::debug_text() const {
  std::string payload = kind == Kind::Diagnostics ? config::debug_text(diagnostics) : quoted_text(message);
  return fmt::format("{}({})", kind_name(kind), payload);
}

LuaConfigRunner& unavailable_lua_config_runner() {
  static UnavailableRunner runner;
  return runner;
}

}  // namespace tivask::config
