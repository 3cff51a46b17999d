#include "tivask_config/diagnostics.h"

#include <fmt/format.h>

#include "base/log.h"
#include "tivask_config/text_form.h"
#include "tivask_settings/unicode_text.h"

namespace tivask::config {

namespace {

struct Frame {
  bool strict;
  std::vector<ConfigDiagnostic> diagnostics;
};

std::vector<Frame>& frames() {
  thread_local std::vector<Frame> stack;
  return stack;
}

void emit(DiagnosticKind kind, std::string_view target, std::string_view field, std::string message,
          bool fatal_unless_lenient) {
  auto& stack = frames();
  if (!stack.empty()) {
    Frame& top = stack.back();
    bool error = kind == DiagnosticKind::InvalidValue ||
                 (kind == DiagnosticKind::UnknownField && top.strict && fatal_unless_lenient);
    top.diagnostics.push_back(ConfigDiagnostic{kind, std::string(field), std::move(message), error});
    return;
  }
  LogLevel level = kind == DiagnosticKind::InvalidValue ? LogLevel::error : LogLevel::warn;
  if (log::enabled(level)) log::write(level, target, message);
}

}  // namespace

std::string_view to_string(DiagnosticKind kind) {
  switch (kind) {
    case DiagnosticKind::UnknownField: return "UnknownField";
    case DiagnosticKind::DeprecatedField: return "DeprecatedField";
    case DiagnosticKind::InvalidValue: return "InvalidValue";
  }
  return "InvalidValue";
}

std::string debug_text(const ConfigDiagnostic& d) {
  std::string field = d.field ? fmt::format("Some({})", quoted_text(*d.field)) : std::string("None");
  return fmt::format("ConfigDiagnostic {{ kind: {}, field: {}, message: {}, error: {} }}", to_string(d.kind),
                     field, quoted_text(d.message), d.error);
}

std::string debug_text(const std::vector<ConfigDiagnostic>& diagnostics) {
  std::string out = "[";
  for (std::size_t i = 0; i < diagnostics.size(); ++i) {
    if (i) out += ", ";
    out += debug_text(diagnostics[i]);
  }
  return out + "]";
}

void report_config_error(std::string_view target, std::string_view field, std::string_view error) {
  emit(DiagnosticKind::InvalidValue, target, field,
       fmt::format("Config error: {}: {}", field, settings::trim_unicode(error)), true);
}

void report_unused_config_key(std::string_view target, std::string_view key) {
  emit(DiagnosticKind::UnknownField, target, key, fmt::format("Unused config key: {}", key), true);
}

void report_config_deprecation(std::string_view target, std::string_view key, std::string_view message) {
  emit(DiagnosticKind::DeprecatedField, target, key, std::string(message), false);
}

DiagnosticCollection::DiagnosticCollection(bool strict) {
  frames().push_back(Frame{strict, {}});
  depth_ = frames().size();
}

DiagnosticCollection::~DiagnosticCollection() {
  if (open_) finish();
}

std::vector<ConfigDiagnostic> DiagnosticCollection::finish() {
  if (!open_) return {};
  open_ = false;
  auto& stack = frames();
  if (stack.size() != depth_) {
    // Not at the top: drop it and anything opened above it.
    if (stack.size() > depth_) stack.resize(depth_ - 1);
    return {};
  }
  std::vector<ConfigDiagnostic> out = std::move(stack.back().diagnostics);
  stack.pop_back();
  return out;
}

}  // namespace tivask::config
