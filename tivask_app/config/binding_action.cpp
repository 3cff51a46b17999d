#include "tivask_app/config/binding_action.h"

#include <fmt/format.h>

#include "tivask_config/value_reader.h"
#include "tivask_config/unicode_text.h"
#include "tivask_settings/unicode_text.h"
#include "tivask_settings/ascii_case.h"

namespace tivask::config {
namespace {

// The index of `lowered` among `names` compared after lower-casing both.
template <class Names>
std::optional<std::size_t> find_lowered(const Names& names, std::string_view lowered) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (full_case_lower(names[i]) == lowered) return i;
  }
  return std::nullopt;
}

std::optional<PlainAction> read_plain(std::string_view text) {
  if (auto i = find_lowered(plain_action_names, full_case_lower(text))) return static_cast<PlainAction>(*i);
  return std::nullopt;
}

}  // namespace

Result<BindingAction> read_binding_action(const toml::node& value) {
  const auto* string = value.as_string();
  if (!string) return fail(invalid_type(value, one_of(plain_action_names)));
  const std::string& text = string->get();
  const std::string lowered = full_case_lower(text);
  if (auto i = find_lowered(vi_action_names, lowered)) return static_cast<ViAction>(*i);
  if (auto i = find_lowered(vi_motion_names, lowered)) return static_cast<ViMotion>(*i);
  if (auto i = find_lowered(search_action_names, lowered)) return static_cast<SearchAction>(*i);
  if (auto i = find_lowered(mouse_action_names, lowered)) return static_cast<MouseAction>(*i);
  if (auto plain = read_plain(text)) return *plain;
  return fail(Error::invalid_data(fmt::format("unknown keyboard action `{}`", text)));
}

std::optional<BindingAction> read_override_action(std::string_view text) {
  const std::string_view trimmed = settings::trim_unicode(text);
  if (settings::ascii_lowercase(trimmed) == "unbound") return PlainAction::none;
  if (auto plain = read_plain(trimmed)) return *plain;
  return std::nullopt;
}

std::string_view plain_action_name(PlainAction action) { return plain_action_names[static_cast<std::size_t>(action)]; }

std::string display_action(const BindingAction& action) {
  struct Visitor {
    std::string operator()(const EscAction& a) const { return "Esc(" + quoted_text(a.text) + ")"; }
    std::string operator()(const CommandAction& a) const {
      if (!a.program.with_args) return "Command(Just(" + quoted_text(a.program.program) + "))";
      std::string args;
      for (const auto& arg : a.program.args) args += (args.empty() ? "" : ", ") + quoted_text(arg);
      return fmt::format("Command(WithArgs {{ program: {}, args: [{}] }})", quoted_text(a.program.program), args);
    }
    std::string operator()(const HintAction&) const { return "Hint"; }
    std::string operator()(ViMotion m) const { return std::string(vi_motion_names[static_cast<std::size_t>(m)]); }
    std::string operator()(ViAction a) const { return std::string(vi_action_names[static_cast<std::size_t>(a)]); }
    std::string operator()(SearchAction a) const {
      return fmt::format("Search({})", search_action_names[static_cast<std::size_t>(a)]);
    }
    std::string operator()(MouseAction a) const { return std::string(mouse_action_names[static_cast<std::size_t>(a)]); }
    std::string operator()(PlainAction a) const { return std::string(plain_action_name(a)); }
  };
  return std::visit(Visitor{}, action);
}

std::optional<int> select_tab_index(PlainAction action) {
  const auto first = static_cast<int>(PlainAction::select_tab1);
  const auto value = static_cast<int>(action);
  if (value < first || value > first + 8) return std::nullopt;
  return value - first;
}

}  // namespace tivask::config
