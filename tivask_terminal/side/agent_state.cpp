#include "tivask_terminal/side/agent_state.h"

#include <algorithm>

#include "base/ascii_text.h"
#include "base/base64.h"
#include "base/utf8.h"

namespace tivask::terminal {
namespace {

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r'; }

std::string_view trim(std::string_view s) {
  while (!s.empty() && is_space(s.front())) s.remove_prefix(1);
  while (!s.empty() && is_space(s.back())) s.remove_suffix(1);
  return s;
}

bool all_of(std::string_view s, bool (*ok)(char)) { return std::all_of(s.begin(), s.end(), ok); }

bool is_name_byte(char c) { return is_ascii_alnum(c) || c == '+' || c == '-' || c == '.' || c == '_'; }
bool is_value_byte(char c) { return is_name_byte(c) || c == ',' || c == '/' || c == '='; }

bool valid_id(std::string_view id) {
  if (id.size() > 128) return false;
  std::size_t segments = 0;
  while (true) {
    const auto slash = id.find('/');
    const auto segment = id.substr(0, slash);
    if (++segments > 8 || segment.empty() || segment.size() > 32 || !all_of(segment, is_name_byte)) return false;
    if (slash == std::string_view::npos) return true;
    id.remove_prefix(slash + 1);
  }
}

bool has_control(std::string_view utf8) {
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    if (b < 0x20 || b == 0x7F) return true;
    // U+0080..U+009F are encoded C2 80..C2 9F.
    if (b == 0xC2 && i + 1 < utf8.size()) {
      const auto next = static_cast<unsigned char>(utf8[i + 1]);
      if (next >= 0x80 && next <= 0x9F) return true;
    }
  }
  return false;
}

std::optional<std::string> decode_text(std::string_view value, std::size_t max_bytes) {
  auto decoded = base64_decode(value, Base64Padding::Optional);
  if (!decoded || decoded->size() > max_bytes || utf8_error_offset(*decoded) || has_control(*decoded)) {
    return std::nullopt;
  }
  return decoded;
}

std::optional<uint8_t> parse_percent(std::string_view value) {
  if (value.empty() || value.size() > 3 || !all_of(value, [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  const int n = std::stoi(std::string(value));
  if (n > 100) return std::nullopt;
  return static_cast<uint8_t>(n);
}

std::optional<AgentRunState> run_state(std::string_view word) {
  if (word == "idle") return AgentRunState::Idle;
  if (word == "working") return AgentRunState::Working;
  if (word == "done") return AgentRunState::Done;
  if (word == "blocked") return AgentRunState::Blocked;
  if (word == "error") return AgentRunState::Error;
  return std::nullopt;
}

std::optional<AgentWaitKind> wait_kind(std::string_view word) {
  if (word == "permission") return AgentWaitKind::Permission;
  if (word == "question") return AgentWaitKind::Question;
  if (word == "auth") return AgentWaitKind::Auth;
  return std::nullopt;
}

}  // namespace

std::optional<AgentStateReport> parse_agent_state(std::string_view text) {
  const auto trimmed = trim(text);
  if (trimmed == "?") return AgentStateQuery{};
  if (!trimmed.empty() && trimmed.front() == '?') return std::nullopt;

  struct Field {
    std::string_view key, value;
  };
  std::vector<Field> fields;
  while (true) {
    const auto colon = text.find(':');
    const auto field = text.substr(0, colon);
    const auto eq = field.find('=');
    if (eq != std::string_view::npos) {
      const auto key = trim(field.substr(0, eq));
      const auto value = trim(field.substr(eq + 1));
      if (key.size() > 16) return std::nullopt;
      const bool key_ok = !key.empty() && all_of(key, [](char c) { return c >= 'a' && c <= 'z'; });
      if (key_ok) {
        if (key == "id" && !valid_id(value)) return std::nullopt;
        if ((key == "title" && value.size() > 256) || (key == "msg" && value.size() > 2732) ||
            (key == "app" && value.size() > 32)) {
          return std::nullopt;
        }
        if (all_of(value, is_value_byte)) fields.push_back({key, value});
      }
    }
    if (colon == std::string_view::npos) break;
    text.remove_prefix(colon + 1);
  }

  AgentStateSet set;
  std::optional<std::string_view> state;
  for (const auto& [key, value] : fields) {
    if (key == "id") {
      set.id = std::string(value);
    } else if (key == "title" || key == "msg") {
      auto decoded = decode_text(value, key == "title" ? 192 : 2048);
      if (!decoded) return std::nullopt;
      (key == "title" ? set.title : set.msg) = std::move(*decoded);
    } else if (key == "app") {
      set.app = !value.empty() && all_of(value, is_name_byte) ? std::optional<std::string>(value) : std::nullopt;
    } else if (key == "state") {
      state = value;
    } else if (key == "kind") {
      set.kind = wait_kind(value);
    } else if (key == "progress") {
      set.progress = parse_percent(value);
    }
  }

  if (!state) return std::nullopt;
  if (*state == "clear") return AgentStateClear{std::move(set.id)};
  const auto run = run_state(*state);
  if (!run) return std::nullopt;
  set.state = *run;
  if (set.state != AgentRunState::Blocked) set.kind.reset();
  if (set.state != AgentRunState::Working && set.state != AgentRunState::Blocked) set.progress.reset();
  return set;
}

}  // namespace tivask::terminal
