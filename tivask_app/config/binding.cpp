#include "tivask_app/config/binding.h"

#include <fmt/format.h>

#include <array>

#include "tivask_config/value_reader.h"
#include "tivask_config/unicode_text.h"
#include "tivask_settings/ascii_case.h"

namespace tivask::config {
namespace {

constexpr std::array<std::string_view, 7> field_names = {"key", "mods", "mode", "action", "chars", "mouse", "command"};

// The conflict rule's mode test, shared by both kinds of binding.
template <class Binding>
bool modes_overlap(const Binding& a, const Binding& b) {
  const BindingMode a_mode{a.mode.empty() ? BindingMode::all : a.mode.bits};
  const BindingMode b_mode{b.mode.empty() ? BindingMode::all : b.mode.bits};
  return a_mode.intersects(b_mode) && !a.mode.intersects(b.not_mode) && !b.mode.intersects(a.not_mode);
}

bool is_mouse_action(const BindingAction& action) { return std::holds_alternative<MouseAction>(action); }

}  // namespace

Result<BindingField> read_binding_field_name(std::string_view name) {
  const std::string lowered = settings::ascii_lowercase(name);
  for (std::size_t i = 0; i < field_names.size(); ++i) {
    if (field_names[i] == lowered) return static_cast<BindingField>(i);
  }
  return fail(unknown_field(name, one_of(field_names)));
}

Result<BindingEntry> read_binding_entry(const toml::node& value) {
  const auto* table = value.as_table();
  if (!table) return fail(invalid_type(value, "binding specification"));
  BindingEntry entry;
  std::optional<BindingAction> action;
  std::optional<std::string> chars;
  std::optional<Program> command;
  bool seen[field_names.size()] = {};
  for (const auto& [name, member] : *table) {
    auto field = read_binding_field_name(name.str());
    if (!field) return fail(field.error());
    const auto index = static_cast<std::size_t>(*field);
    if (seen[index]) return fail(Error::invalid_data(fmt::format("duplicate field `{}`", field_names[index])));
    seen[index] = true;
    switch (*field) {
      case BindingField::key: {
        auto key = read_bound_key(member);
        if (!key) return fail(key.error());
        entry.key = std::move(*key);
        break;
      }
      case BindingField::mods: {
        auto mods = read_mods(member);
        if (!mods) return fail(mods.error());
        entry.mods = *mods;
        break;
      }
      case BindingField::mode: {
        auto mode = read_binding_mode(member);
        if (!mode) return fail(mode.error());
        entry.mode = *mode;
        break;
      }
      case BindingField::action: {
        auto read = read_binding_action(member);
        if (!read) return fail(read.error());
        action = std::move(*read);
        break;
      }
      case BindingField::chars: {
        const auto* text = member.as_string();
        if (!text) return fail(invalid_type(member, "a string"));
        chars = text->get();
        break;
      }
      case BindingField::mouse: {
        auto button = read_mouse_button(member);
        if (!button) return fail(button.error());
        entry.mouse = *button;
        break;
      }
      case BindingField::command: {
        auto program = read_program(member);
        if (!program) return fail(program.error());
        command = std::move(*program);
        break;
      }
    }
  }
  const int given = (action ? 1 : 0) + (chars ? 1 : 0) + (command ? 1 : 0);
  if (given != 1) return fail(Error::invalid_data("must specify exactly one of chars, action or command"));
  if (action) {
    entry.action = std::move(*action);
  } else if (chars) {
    entry.action = EscAction{std::move(*chars)};
  } else {
    entry.action = CommandAction{std::move(*command)};
  }
  if (is_mouse_action(entry.action) && !entry.mouse) {
    return fail(Error::invalid_data(
        fmt::format("action `{}` is only available for mouse bindings", display_action(entry.action))));
  }
  if (!entry.key && !entry.mouse) return fail(Error::invalid_data("bindings require mouse button or key"));
  return entry;
}

Result<KeyBinding> to_key_binding(const BindingEntry& entry) {
  if (!entry.key) return fail(Error::invalid_data("expected key binding, got mouse binding"));
  return KeyBinding{*entry.key, entry.mods, entry.mode.mode, entry.mode.not_mode, entry.action};
}

Result<MouseBinding> to_mouse_binding(const BindingEntry& entry) {
  if (!entry.mouse) return fail(Error::invalid_data("expected mouse binding, got key binding"));
  return MouseBinding{*entry.mouse, entry.mods, entry.mode.mode, entry.mode.not_mode, entry.action};
}

bool bindings_conflict(const KeyBinding& a, const KeyBinding& b) {
  return bound_keys_equal(a.trigger, b.trigger) && a.mods == b.mods && modes_overlap(a, b);
}

bool bindings_conflict(const MouseBinding& a, const MouseBinding& b) {
  return a.trigger == b.trigger && a.mods == b.mods && modes_overlap(a, b);
}

bool operator==(const KeyBinding& a, const KeyBinding& b) {
  return bound_keys_equal(a.trigger, b.trigger) && a.mods == b.mods && a.mode == b.mode && a.not_mode == b.not_mode &&
         a.action == b.action;
}

bool operator==(const MouseBinding& a, const MouseBinding& b) {
  return a.trigger == b.trigger && a.mods == b.mods && a.mode == b.mode && a.not_mode == b.not_mode &&
         a.action == b.action;
}

}  // namespace tivask::config
