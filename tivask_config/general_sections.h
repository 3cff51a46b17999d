#pragma once
// The general sections of the engine configuration: font, mouse, scrolling,
// debug, general, terminal and selection. Each is read leniently: a bad field
// is reported and keeps its default, unknown keys are reported as unused.

#include <toml++/toml.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/error.h"
#include "base/log.h"
#include "tivask_config/program.h"
#include "tivask_config/setting_enums.h"

namespace tivask::config {

struct Delta {
  std::int8_t x = 0, y = 0;
  bool operator==(const Delta&) const = default;
};

struct FontDescription {
  std::string family = "Maple Mono Normal NF CN";
  std::optional<std::string> style = "Regular";
  bool operator==(const FontDescription&) const = default;
};

struct SecondaryFontDescription {
  std::optional<std::string> family;
  std::optional<std::string> style;
  bool operator==(const SecondaryFontDescription&) const = default;
};

// Points times 1,000,000.
struct FontSize {
  std::uint32_t micro_points = 11'250'000;
  float points() const { return static_cast<float>(micro_points) / 1'000'000.0f; }
  bool operator==(const FontSize&) const = default;
};

struct FontSection {
  Delta offset{0, 4};
  Delta glyph_offset{0, 2};
  bool use_thin_strokes = false;
  FontDescription normal;
  SecondaryFontDescription bold;
  SecondaryFontDescription italic;
  SecondaryFontDescription bold_italic;
  FontSize size;
  bool builtin_box_drawing = true;
  bool operator==(const FontSection&) const = default;
};

struct MouseSection {
  // The user's binding list as given (an array); the binding module turns it
  // into bindings merged with its defaults. None keeps the defaults.
  std::optional<toml::array> bindings;
  bool hide_when_typing = true;
  bool focus_follows_mouse = false;
};

inline constexpr std::uint32_t kMaxScrollbackLines = 100'000;

struct ScrollingSection {
  std::uint32_t history = 10'000;
  std::uint8_t multiplier = 3;
  bool operator==(const ScrollingSection&) const = default;
};

struct DebugSection {
  LogLevel log_level = LogLevel::warn;
  bool print_events = false;
  bool persistent_logging = false;
  bool render_timer = false;
  bool highlight_damage = false;
  std::optional<RendererPreference> renderer;
  bool prefer_egl = false;
  bool operator==(const DebugSection&) const = default;
};

struct GeneralSection {
  std::vector<std::string> import;
  std::optional<std::string> working_directory;
  bool live_config_reload = true;
  bool ipc_socket = true;
  bool operator==(const GeneralSection&) const = default;
};

enum class Osc52Mode : std::uint8_t { Disabled, OnlyCopy, OnlyPaste, CopyPaste };

struct TerminalSection {
  Osc52Mode osc52 = Osc52Mode::OnlyCopy;
  std::optional<Program> shell;
  bool operator==(const TerminalSection&) const = default;
};

// Comma, U+2502, backquote, bar, colon, double and single quote, space, the
// six brackets and angle brackets, tab.
inline constexpr std::string_view kDefaultSemanticEscapeChars = ",\xE2\x94\x82`|:\"' ()[]{}<>\t";

struct SelectionSection {
  std::string semantic_escape_chars = std::string(kDefaultSemanticEscapeChars);
  bool save_to_clipboard = true;
  bool operator==(const SelectionSection&) const = default;
};

Result<FontSize> read_font_size(const toml::node& value);
Result<Delta> read_delta(const toml::node& value);
Result<LogLevel> read_log_level(const toml::node& value);
Result<Osc52Mode> read_osc52_mode(const toml::node& value);

Result<FontSection> read_font_section(const toml::node& value);
Result<MouseSection> read_mouse_section(const toml::node& value);
Result<ScrollingSection> read_scrolling_section(const toml::node& value);
Result<DebugSection> read_debug_section(const toml::node& value);
Result<GeneralSection> read_general_section(const toml::node& value);
Result<TerminalSection> read_terminal_section(const toml::node& value);
Result<SelectionSection> read_selection_section(const toml::node& value);

}  // namespace tivask::config
