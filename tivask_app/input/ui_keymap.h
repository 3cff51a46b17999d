#pragma once
// The window keymap: keystroke texts in the UI notation ("ctrl-shift-t") bound
// to UI actions, optionally within a key context. A binding whose context
// matches a deeper element of the focus path beats a shallower one and one
// without context; among equals the later binding wins; a binding to the
// no-action means the keystroke is not a shortcut there.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tivask_app/input/ui_keystroke.h"

namespace tivask::input {

// A UI action by its namespaced name ("tivask_workspace::NewTerminal"); the tab
// selection action carries a position counted from 0 (none: the last tab).
struct UiAction {
  std::string name;
  std::optional<int> tab_index;
  friend bool operator==(const UiAction&, const UiAction&) = default;
};

// The action that frees a keystroke: its other bindings in the context stop applying.
inline constexpr std::string_view ui_no_action = "NoAction";

struct KeymapBinding {
  std::string keystroke;  // canonical UI notation
  UiAction action;
  std::optional<std::string> context;
  int source = 0;  // binding-source tag; the workspace's defaults carry 2
  friend bool operator==(const KeymapBinding&, const KeymapBinding&) = default;
};

// A keystroke in the UI notation: modifier words ctrl, alt, shift, cmd, fn
// joined by "-" before the key ("ctrl--" is Control with the key "-").
struct UiChord {
  KeyModifiers modifiers;
  std::string key;
};

std::optional<UiChord> parse_ui_chord(std::string_view text);
// Modifiers in the order ctrl, alt, shift, cmd, fn, then the key.
std::string format_ui_chord(const UiChord& chord);

// Whether a key press triggers the chord. A produced character also matches
// ("ctrl-+" is Control with the key that types "+", shift included).
bool chord_matches(const UiChord& chord, const UiKeystroke& keystroke);

class Keymap {
 public:
  // Appends bindings after those already held.
  void add(std::vector<KeymapBinding> bindings);

  // Replaces the shortcut overrides, which always come after every other
  // binding. Applying a new set drops the previous one.
  void set_overrides(std::vector<KeymapBinding> overrides);

  // Every binding in precedence order (later wins), the overrides last.
  std::vector<KeymapBinding> bindings() const;

  // The action a key press runs with the focus path's key contexts (outermost
  // first); none when no binding takes it or the winner is the no-action.
  std::optional<UiAction> resolve(const UiKeystroke& keystroke, std::span<const std::string> context_path) const;

 private:
  std::vector<KeymapBinding> bindings_;
  std::vector<KeymapBinding> overrides_;
};

}  // namespace tivask::input
