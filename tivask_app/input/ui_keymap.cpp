#include "tivask_app/input/ui_keymap.h"

namespace tivask::input {
namespace {

bool set_modifier(KeyModifiers& m, std::string_view word) {
  if (word == "ctrl") {
    m.control = true;
  } else if (word == "alt") {
    m.alt = true;
  } else if (word == "shift") {
    m.shift = true;
  } else if (word == "cmd" || word == "super" || word == "win") {
    m.platform = true;
  } else if (word == "fn") {
    m.function = true;
  } else {
    return false;
  }
  return true;
}

}  // namespace

std::optional<UiChord> parse_ui_chord(std::string_view text) {
  UiChord chord;
  std::string_view modifiers;
  if (text == "-") {
    chord.key = "-";
  } else if (text.ends_with("--")) {
    chord.key = "-";
    modifiers = text.substr(0, text.size() - 1);
  } else {
    const auto last = text.rfind('-');
    chord.key = std::string(last == std::string_view::npos ? text : text.substr(last + 1));
    if (last != std::string_view::npos) modifiers = text.substr(0, last + 1);
  }
  if (chord.key.empty()) return std::nullopt;
  // `modifiers` is empty or a run of "word-" pieces.
  while (!modifiers.empty()) {
    const auto dash = modifiers.find('-');
    if (dash == std::string_view::npos || dash == 0) return std::nullopt;
    if (!set_modifier(chord.modifiers, modifiers.substr(0, dash))) return std::nullopt;
    modifiers.remove_prefix(dash + 1);
  }
  return chord;
}

std::string format_ui_chord(const UiChord& chord) {
  std::string out;
  const KeyModifiers& m = chord.modifiers;
  if (m.control) out += "ctrl-";
  if (m.alt) out += "alt-";
  if (m.shift) out += "shift-";
  if (m.platform) out += "cmd-";
  if (m.function) out += "fn-";
  return out + chord.key;
}

bool chord_matches(const UiChord& chord, const UiKeystroke& keystroke) {
  if (chord.modifiers == keystroke.modifiers && chord.key == keystroke.key) return true;
  if (!keystroke.key_char || *keystroke.key_char != chord.key || chord.modifiers.shift) return false;
  KeyModifiers held = keystroke.modifiers;
  held.shift = false;  // consumed in producing the character
  return held == chord.modifiers;
}

void Keymap::add(std::vector<KeymapBinding> bindings) {
  bindings_.insert(bindings_.end(), std::make_move_iterator(bindings.begin()), std::make_move_iterator(bindings.end()));
}

void Keymap::set_overrides(std::vector<KeymapBinding> overrides) { overrides_ = std::move(overrides); }

std::vector<KeymapBinding> Keymap::bindings() const {
  std::vector<KeymapBinding> out = bindings_;
  out.insert(out.end(), overrides_.begin(), overrides_.end());
  return out;
}

std::optional<UiAction> Keymap::resolve(const UiKeystroke& keystroke, std::span<const std::string> context_path) const {
  const KeymapBinding* winner = nullptr;
  int winner_depth = -2;
  auto consider = [&](const KeymapBinding& binding) {
    int depth = -1;
    if (binding.context) {
      depth = -2;
      for (std::size_t i = 0; i < context_path.size(); ++i) {
        if (context_path[i] == *binding.context) depth = static_cast<int>(i);
      }
      if (depth == -2) return;
    }
    const auto chord = parse_ui_chord(binding.keystroke);
    if (!chord || !chord_matches(*chord, keystroke)) return;
    if (depth >= winner_depth) {
      winner = &binding;
      winner_depth = depth;
    }
  };
  for (const auto& binding : bindings_) consider(binding);
  for (const auto& binding : overrides_) consider(binding);
  if (!winner || winner->action.name == ui_no_action) return std::nullopt;
  return winner->action;
}

}  // namespace tivask::input
