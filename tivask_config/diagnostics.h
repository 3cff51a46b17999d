#pragma once
// Reports of a configuration read. A bad field, an unknown key or a deprecated
// key is reported here; with a collection open on the thread the report is
// kept for the caller, otherwise it becomes a log record.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tivask::config {

// The log target every generated section reader reports under.
inline constexpr std::string_view kDeriveTarget = "tivask_config_derive";

enum class DiagnosticKind : std::uint8_t { UnknownField = 0, DeprecatedField = 1, InvalidValue = 2 };

struct ConfigDiagnostic {
  DiagnosticKind kind = DiagnosticKind::InvalidValue;
  std::optional<std::string> field;
  std::string message;
  bool error = false;  // the caller must reject the configuration

  bool operator==(const ConfigDiagnostic&) const = default;
};

std::string_view to_string(DiagnosticKind kind);
// `ConfigDiagnostic { kind: InvalidValue, field: Some("history"), message: "...", error: true }`
std::string debug_text(const ConfigDiagnostic& diagnostic);
// A bracketed list of debug_text forms.
std::string debug_text(const std::vector<ConfigDiagnostic>& diagnostics);

// "Config error: <field>: <error, trimmed>".
void report_config_error(std::string_view target, std::string_view field, std::string_view error);
// "Unused config key: <key>"; fatal only in a strict collection.
void report_unused_config_key(std::string_view target, std::string_view key);
// Logs or collects `message` unchanged; never fatal.
void report_config_deprecation(std::string_view target, std::string_view key, std::string_view message);

// One collection frame on the calling thread's stack: reports made while it is
// the top frame land in it. Frames nest; the destructor pops the frame even
// when the read unwinds, dropping what it held.
class DiagnosticCollection {
 public:
  explicit DiagnosticCollection(bool strict);
  ~DiagnosticCollection();
  DiagnosticCollection(const DiagnosticCollection&) = delete;
  DiagnosticCollection& operator=(const DiagnosticCollection&) = delete;

  // Pops the frame and hands over its reports in report order (empty when the
  // frame is not at the top any more).
  std::vector<ConfigDiagnostic> finish();

 private:
  bool open_ = true;
  std::size_t depth_;
};

// Runs `read()` inside a fresh collection with `strict` and returns its result
// together with the collected reports.
template <class Read>
auto collect_config_diagnostics(bool strict, Read&& read) {
  DiagnosticCollection collection(strict);
  auto result = std::forward<Read>(read)();
  auto diagnostics = collection.finish();
  return std::pair{std::move(result), std::move(diagnostics)};
}

}  // namespace tivask::config
