#include "tivask_terminal/side/osc_side_channel.h"

#include <algorithm>

#include "base/base64.h"
#include "base/decimal.h"
#include "base/hex_digit.h"
#include "base/percent_decode.h"
#include "base/unicode_whitespace.h"
#include "base/utf8.h"
#include "tivask_terminal/process/lossy_utf8.h"
#include "tivask_terminal/side/view_message.h"

namespace tivask::terminal {
namespace {

constexpr std::size_t kMaxAgentSequence = 4096;
constexpr std::size_t kMaxUserValue = 8192;
constexpr std::size_t kMaxHookPayload = 65536;

bool valid_utf8(std::string_view text) { return !utf8_error_offset(text); }

bool is_ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// A field up to the next ";" (or the end), trimmed; none when not UTF-8.
std::optional<std::string_view> trimmed_field(std::string_view text) {
  const auto field = text.substr(0, text.find(';'));
  if (!valid_utf8(field)) return std::nullopt;
  return trim_unicode_whitespace(field);
}

}  // namespace

std::optional<prescan::WorkingDirectory> parse_osc7_directory(std::string_view text) {
  if (!valid_utf8(text)) return std::nullopt;
  text = trim_unicode_whitespace(text);
  if (text.starts_with("file://")) text.remove_prefix(7);
  const auto slash = text.find('/');
  if (slash == std::string_view::npos) return std::nullopt;
  std::string path = process::lossy_utf8(percent_decode(text.substr(slash)));
  if (path.empty()) return std::nullopt;
  // "/C:/Users" names a drive path.
  if (path.size() >= 3 && path[0] == '/' && is_ascii_letter(path[1]) && path[2] == ':') path.erase(0, 1);
  return prescan::WorkingDirectory{std::move(path)};
}

std::optional<prescan::WorkingDirectory> parse_osc9_9_directory(std::string_view text) {
  const std::string lossy = process::lossy_utf8(text);
  auto path = trim_unicode_whitespace(lossy);
  while (!path.empty() && (path.back() == '/' || path.back() == '\\')) path.remove_suffix(1);
  if (path.empty()) return std::nullopt;
  return prescan::WorkingDirectory{std::string(path)};
}

std::optional<PrescanEventKind> parse_shell_mark(std::string_view text) {
  if (text.empty()) return std::nullopt;
  const char letter = text[0];
  const auto rest = text.substr(1);
  if (letter == 'D') {
    if (rest.empty()) return prescan::CommandFinished{};
    if (rest[0] != ';') return std::nullopt;
    const auto field = trimmed_field(rest.substr(1));
    return prescan::CommandFinished{field ? parse_decimal<int32_t>(*field) : std::nullopt};
  }
  if (!rest.empty() && rest[0] != ';') return std::nullopt;
  switch (letter) {
    case 'A':
      return prescan::PromptStart{};
    case 'B':
      return prescan::CommandStart{};
    case 'C':
      return prescan::CommandExecuted{};
    default:
      return std::nullopt;
  }
}

std::optional<prescan::UserVariable> parse_user_variable(std::string_view text) {
  const auto eq = text.find('=');
  if (eq == std::string_view::npos) return std::nullopt;
  const auto name = text.substr(0, eq);
  const bool name_ok = !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return is_ascii_letter(c) || (c >= '0' && c <= '9') || c == '_';
  });
  if (!name_ok) return std::nullopt;
  auto value = base64_decode(text.substr(eq + 1));
  if (!value || value->size() > kMaxUserValue || !valid_utf8(*value)) return std::nullopt;
  return prescan::UserVariable{std::string(name), std::move(*value)};
}

std::optional<PrescanEventKind> parse_osc9(std::string_view text) {
  if (text.size() >= 2 && text.starts_with("4;")) {
    const auto rest = text.substr(2);
    const auto state_field = trimmed_field(rest);
    const auto state = state_field ? parse_decimal<uint8_t>(*state_field) : std::nullopt;
    if (!state) return std::nullopt;
    prescan::Progress progress{*state, std::nullopt};
    const auto semicolon = rest.find(';');
    if (semicolon != std::string_view::npos) {
      const auto percent_field = trimmed_field(rest.substr(semicolon + 1));
      const auto percent = percent_field ? parse_decimal<uint8_t>(*percent_field) : std::nullopt;
      if (percent) progress.percent = std::min<uint8_t>(*percent, 100);
    }
    return progress;
  }
  const std::string lossy = process::lossy_utf8(text);
  const auto trimmed = trim_unicode_whitespace(lossy);
  if (trimmed.empty()) return std::nullopt;
  return prescan::Notification{std::string(trimmed)};
}

std::optional<prescan::HookMessage> parse_hook_message(std::string_view text) {
  const auto semicolon = text.find(';');
  if (semicolon == std::string_view::npos) return std::nullopt;
  const auto raw_token = text.substr(0, semicolon);
  if (!valid_utf8(raw_token)) return std::nullopt;
  const auto token = trim_unicode_whitespace(raw_token);
  if (token.size() != 32 || !std::all_of(token.begin(), token.end(), is_hex_digit)) {
    return std::nullopt;
  }
  auto payload = base64_decode(text.substr(semicolon + 1));
  if (!payload || payload->empty() || payload->size() > kMaxHookPayload) return std::nullopt;
  return prescan::HookMessage{std::string(token), std::move(*payload)};
}

std::optional<PrescanEventKind> parse_osc_side_channel(std::string_view body, bool complete,
                                                       std::size_t terminator_length) {
  const auto wrap = [](auto&& parsed) -> std::optional<PrescanEventKind> {
    if (!parsed) return std::nullopt;
    return PrescanEventKind(std::move(*parsed));
  };
  if (body.starts_with(view_message::kCollectPrefix)) {
    if (!complete) return std::nullopt;
    return wrap(parse_view_message(body));
  }
  if (body.starts_with("7501;")) {
    if (!complete || 2 + body.size() + terminator_length > kMaxAgentSequence) return std::nullopt;
    auto report = parse_agent_state(body.substr(5));
    if (!report) return std::nullopt;
    return prescan::AgentState{std::move(*report)};
  }
  if (body.starts_with("7;")) return wrap(parse_osc7_directory(body.substr(2)));
  if (body.starts_with("9;9;")) return wrap(parse_osc9_9_directory(body.substr(4)));
  if (body.starts_with("1337;")) {
    const auto rest = body.substr(5);
    if (rest.starts_with("SetUserVar=")) return wrap(parse_user_variable(rest.substr(11)));
    if (rest.starts_with("File=") && rest.size() > 5) return prescan::InlineImage{std::string(rest)};
    return std::nullopt;
  }
  if (body.size() >= 16 && body.starts_with("777;tivask-hook;")) return wrap(parse_hook_message(body.substr(16)));
  if (body.starts_with("133;")) return parse_shell_mark(body.substr(4));
  if (body.starts_with("9;")) return parse_osc9(body.substr(2));
  return std::nullopt;
}

}  // namespace tivask::terminal
