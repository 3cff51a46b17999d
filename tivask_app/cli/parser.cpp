#include "tivask_app/cli/parser.h"

#include <algorithm>
#include <charconv>

#include "base/decimal.h"
#include "base/env.h"
#include "tivask_app/cli/help.h"

namespace tivask::cli {

namespace {

constexpr unsigned kCountCap = 255;

struct Known {
  const Arg* arg;
  Matches* owner;
};

bool looks_like_option(const std::string& token) { return token.size() > 1 && token[0] == '-'; }

bool matches_short(const Arg& a, char c) {
  return a.short_name == c || std::find(a.hidden_shorts.begin(), a.hidden_shorts.end(), c) != a.hidden_shorts.end();
}

std::string display(const Arg& a) { return display_form(a); }

std::optional<std::string> check_value(const Arg& a, const std::string& value) {
  using K = ValueType::Kind;
  const auto& type = a.type;
  if (type.kind == K::raw || type.kind == K::path) return std::nullopt;
  if (!is_valid_utf8(value)) return std::string("invalid UTF-8 was detected in one or more arguments");
  auto invalid = [&](const std::string& reason) {
    return "invalid value '" + value + "' for '" + display(a) + "': " + reason;
  };
  switch (type.kind) {
    case K::u64: {
      std::string_view digits = value;
      if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
      if (digits.empty()) return invalid("cannot parse integer from empty string");
      if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return invalid("invalid digit found in string");
      if (!parse_decimal<std::uint64_t>(value)) return invalid("number too large to fit in target type");
      return std::nullopt;
    }
    case K::f32: {
      float f = 0;
      std::string_view text = value;
      if (!text.empty() && text.front() == '+') text.remove_prefix(1);
      auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), f);
      if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) return invalid("invalid float literal");
      return std::nullopt;
    }
    case K::boolean:
      if (value == "true" || value == "false") return std::nullopt;
      return invalid("value was not a boolean");
    case K::choice: {
      for (const auto& c : type.choices)
        if (c.word == value) return std::nullopt;
      std::string words;
      for (const auto& c : type.choices) words += (words.empty() ? "" : ", ") + c.word;
      return "invalid value '" + value + "' for '" + display(a) + "'\n  [possible values: " + words + "]";
    }
    case K::custom:
      if (type.check)
        if (auto reason = type.check(value)) return invalid(*reason);
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

class Parser {
 public:
  Parser(const Command& root, const std::vector<std::string>& tokens) : root_(root), tokens_(tokens) {}

  std::expected<Matches, ParseExit> run() {
    Matches m;
    std::size_t pos = 0;
    if (auto exit = parse_level({&root_}, m, pos, {})) return std::unexpected(std::move(*exit));
    return m;
  }

 private:
  const Command& root_;
  const std::vector<std::string>& tokens_;

  ParseExit usage_error(const std::vector<const Command*>& path, const std::string& message) {
    return {"error: " + message + "\n\n" + render_usage(path) + "\n\nFor more information, try '--help'.\n", 2};
  }

  // Stores one value after checking it; a failure is the error message.
  std::optional<std::string> store(const Arg& a, Matches& owner, const std::string& value) {
    if (auto reason = check_value(a, value)) return reason;
    owner.values[a.id].push_back(value);
    return std::nullopt;
  }

  std::optional<std::string> note_occurrence(const Arg& a, Matches& owner) {
    unsigned& n = owner.occurrences[a.id];
    if (n > 0 && (a.kind == ArgKind::flag || a.kind == ArgKind::single))
      return "the argument '" + display(a) + "' cannot be used multiple times";
    n = std::min(n + 1, kCountCap);
    return std::nullopt;
  }

  // Handles one typed option whose name matched; `inline_value` is the text
  // after '=' or the rest of a short cluster; `pos` is at the token after it.
  std::optional<std::string> take_option(const Arg& a, Matches& owner, std::optional<std::string> inline_value,
                                         std::size_t& pos) {
    if (auto err = note_occurrence(a, owner)) return err;
    if (!a.takes_value()) {
      if (inline_value) return "unexpected value '" + *inline_value + "' for '" + display(a) + "' found; no more were expected";
      return std::nullopt;
    }
    const std::string missing = "a value is required for '" + display(a) + "' but none was supplied";
    if (inline_value) {
      if (auto err = store(a, owner, *inline_value)) return err;
    } else if (pos < tokens_.size() && (a.kind == ArgKind::greedy || !looks_like_option(tokens_[pos]))) {
      if (auto err = store(a, owner, tokens_[pos])) return err;
      ++pos;
    } else {
      return missing;
    }
    if (a.kind == ArgKind::multiple) {
      while (pos < tokens_.size() && !looks_like_option(tokens_[pos]) && tokens_[pos] != "--") {
        if (auto err = store(a, owner, tokens_[pos])) return err;
        ++pos;
      }
    } else if (a.kind == ArgKind::greedy) {
      for (; pos < tokens_.size(); ++pos)
        if (auto err = store(a, owner, tokens_[pos])) return err;
    }
    return std::nullopt;
  }

  std::optional<ParseExit> help_for(const std::vector<std::string>& names, std::vector<const Command*> path) {
    for (const auto& name : names) {
      const Command* sub = path.back()->find_subcommand(name);
      if (!sub) return usage_error(path, "unrecognized subcommand '" + name + "'");
      path.push_back(sub);
    }
    return ParseExit{render_help(path, true), 0};
  }

  std::optional<ParseExit> parse_level(std::vector<const Command*> path, Matches& m, std::size_t& pos,
                                       std::vector<Known> inherited) {
    const Command& cmd = *path.back();
    const bool is_root = path.size() == 1;
    std::vector<Known> known = inherited;
    std::vector<const Arg*> positionals;
    const Arg* after_dash = nullptr;
    for (const auto& a : cmd.args) {
      if (a.takes_value()) m.declared[a.id] = a.type.kind;
      if (a.kind == ArgKind::after_dash) after_dash = &a;
      else if (a.is_positional()) positionals.push_back(&a);
      else known.push_back({&a, &m});
    }
    std::size_t next_positional = 0;
    const bool any_token = pos < tokens_.size();
    bool escaped = false;

    auto find = [&](auto&& pred) -> const Known* {
      for (const auto& k : known)
        if (pred(*k.arg)) return &k;
      return nullptr;
    };
    auto trailing_next = [&]() {
      return next_positional < positionals.size() && positionals[next_positional]->kind == ArgKind::trailing;
    };
    auto take_trailing = [&]() -> std::optional<std::string> {
      const Arg& a = *positionals[next_positional++];
      m.occurrences[a.id] = 1;
      for (; pos < tokens_.size(); ++pos)
        if (auto err = store(a, m, tokens_[pos])) return err;
      return std::nullopt;
    };

    while (pos < tokens_.size()) {
      const std::string& tok = tokens_[pos];
      if (cmd.accepts_anything) {
        if (tok == "-h" || tok == "--help") return ParseExit{render_help(path, tok == "--help"), 0};
        for (; pos < tokens_.size(); ++pos) m.values["args"].push_back(tokens_[pos]);
        break;
      }
      if (!escaped && tok == "--") {
        ++pos;
        if (after_dash) {
          m.occurrences[after_dash->id] = 1;
          for (; pos < tokens_.size(); ++pos)
            if (auto err = store(*after_dash, m, tokens_[pos])) return usage_error(path, *err);
          break;
        }
        escaped = true;
        continue;
      }
      if (!escaped && tok.starts_with("--")) {
        const auto eq = tok.find('=');
        const std::string name = tok.substr(2, eq == std::string::npos ? std::string::npos : eq - 2);
        std::optional<std::string> inline_value;
        if (eq != std::string::npos) inline_value = tok.substr(eq + 1);
        const Known* k = find([&](const Arg& a) { return !a.long_name.empty() && a.long_name == name; });
        if (!k) {
          if (name == "help") return ParseExit{render_help(path, true), 0};
          if (name == "version" && is_root && !cmd.version.empty()) return ParseExit{render_version(cmd), 0};
          if (trailing_next()) {
            if (auto err = take_trailing()) return usage_error(path, *err);
            break;
          }
          return usage_error(path, "unexpected argument '" + tok + "' found");
        }
        ++pos;
        if (auto err = take_option(*k->arg, *k->owner, inline_value, pos)) return usage_error(path, *err);
        continue;
      }
      if (!escaped && looks_like_option(tok)) {
        if (!find([&](const Arg& a) { return matches_short(a, tok[1]); }) && tok[1] != 'h' &&
            !(tok[1] == 'V' && is_root && !cmd.version.empty()) && trailing_next()) {
          if (auto err = take_trailing()) return usage_error(path, *err);
          break;
        }
        ++pos;
        for (std::size_t i = 1; i < tok.size(); ++i) {
          const char c = tok[i];
          const Known* k = find([&](const Arg& a) { return matches_short(a, c); });
          if (!k) {
            if (c == 'h') return ParseExit{render_help(path, false), 0};
            if (c == 'V' && is_root && !cmd.version.empty()) return ParseExit{render_version(cmd), 0};
            // A byte of a non-ASCII character names the whole token instead.
            const std::string shown = static_cast<unsigned char>(c) < 0x80 ? std::string("-") + c : tok;
            return usage_error(path, "unexpected argument '" + shown + "' found");
          }
          if (!k->arg->takes_value()) {
            if (auto err = note_occurrence(*k->arg, *k->owner)) return usage_error(path, *err);
            continue;
          }
          std::optional<std::string> rest;
          if (i + 1 < tok.size()) rest = tok.substr(tok[i + 1] == '=' ? i + 2 : i + 1);
          if (auto err = take_option(*k->arg, *k->owner, rest, pos)) return usage_error(path, *err);
          break;
        }
        continue;
      }
      // A word.
      if (!escaped && !cmd.subcommands.empty()) {
        if (tok == "help") {
          std::vector<std::string> names(tokens_.begin() + static_cast<std::ptrdiff_t>(pos) + 1, tokens_.end());
          return help_for(names, path);
        }
        if (const Command* sub = cmd.find_subcommand(tok)) {
          ++pos;
          m.subcommand_name = tok;
          m.subcommand = std::make_unique<Matches>();
          std::vector<Known> passed;
          for (const auto& k : known)
            if (k.arg->global) passed.push_back(k);
          auto child_path = path;
          child_path.push_back(sub);
          if (auto exit = parse_level(child_path, *m.subcommand, pos, passed)) return exit;
          break;
        }
      }
      if (next_positional >= positionals.size()) return usage_error(path, "unexpected argument '" + tok + "' found");
      if (trailing_next()) {
        if (auto err = take_trailing()) return usage_error(path, *err);
        break;
      }
      const Arg& a = *positionals[next_positional++];
      m.occurrences[a.id] = 1;
      if (auto err = store(a, m, tok)) return usage_error(path, *err);
      ++pos;
    }
    return finish_level(path, m, any_token);
  }

  std::optional<ParseExit> finish_level(const std::vector<const Command*>& path, Matches& m, bool any_token) {
    const Command& cmd = *path.back();
    for (const auto& a : cmd.args) {
      if (!m.present(a.id)) continue;
      for (const auto& other : a.conflicts)
        if (m.present(other))
          if (const Arg* b = cmd.find_arg(other))
            return usage_error(path, "the argument '" + display(a) + "' cannot be used with '" + display(*b) + "'");
    }
    std::string missing;
    for (const auto& a : cmd.args) {
      if (a.required && !m.present(a.id)) missing += "\n  " + display(a);
      if (!m.present(a.id)) continue;
      for (const auto& id : a.requires_ids)
        if (!m.present(id))
          if (const Arg* b = cmd.find_arg(id)) missing += "\n  " + display(*b);
    }
    if (cmd.subcommand_required && !m.subcommand && !m.values.contains("args")) {
      if (!any_token) return ParseExit{render_help(path, false), 2};
      if (missing.empty()) {
        std::string names;
        for (const auto& s : cmd.subcommands) names += (names.empty() ? "" : ", ") + s.name;
        return usage_error(path, "'" + render_usage(path).substr(7) + "' requires a subcommand but one was not provided\n  [subcommands: " + names + "]");
      }
    }
    if (!missing.empty()) return usage_error(path, "the following required arguments were not provided:" + missing);
    for (const auto& a : cmd.args)
      if (a.default_value && !m.present(a.id)) m.values[a.id] = {*a.default_value};
    return std::nullopt;
  }
};

}  // namespace

std::expected<Matches, ParseExit> parse_command_line(const Command& root, const std::vector<std::string>& args) {
  return Parser(root, args).run();
}

}  // namespace tivask::cli
