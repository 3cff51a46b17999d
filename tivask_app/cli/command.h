#pragma once
// Declarations of a command-line tree: commands, their arguments and how each
// argument takes its values. Every command tree of the program (the main
// program, the control client, the theme and plug-in tools) is declared with
// these types and parsed by parse_command_line (parser.h).

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tivask::cli {

// How an argument consumes tokens.
enum class ArgKind {
  flag,        // no value; present means true; given twice is an error
  count,       // no value; each occurrence adds one, capped at 255
  single,      // exactly one value; given twice is an error
  multiple,    // one or more values, more plain tokens up to one that begins with '-'; repeatable
  greedy,      // one or more values; every later token, "--" included, is another value
  positional,  // one value taken by position
  trailing,    // positional list: takes its first token and every token after it, hyphens included
  after_dash,  // positional list filled only by the tokens after "--"
};

// One word of a choice value, with an optional help text.
struct Choice {
  std::string word;
  std::string help;
};

// What a value must look like. Paths and raw values are taken as the OS gave
// them; every other type must be valid UTF-8.
struct ValueType {
  enum class Kind { text, raw, path, u64, f32, boolean, choice, custom };
  Kind kind = Kind::text;
  std::vector<Choice> choices;
  // For custom: the rejection reason, or none when the value is accepted.
  std::function<std::optional<std::string>(std::string_view)> check;

  static ValueType text() { return {Kind::text}; }
  static ValueType raw() { return {Kind::raw}; }
  static ValueType path() { return {Kind::path}; }
  static ValueType u64() { return {Kind::u64}; }
  static ValueType f32() { return {Kind::f32}; }
  static ValueType boolean() { return {Kind::boolean}; }
  static ValueType one_of(std::vector<Choice> choices) { return {Kind::choice, std::move(choices)}; }
  static ValueType custom(std::function<std::optional<std::string>(std::string_view)> check) {
    return {Kind::custom, {}, std::move(check)};
  }
};

struct Arg {
  std::string id;               // record field that receives the value
  ArgKind kind = ArgKind::flag;
  std::string long_name;        // without the leading "--"
  char short_name = 0;
  std::vector<char> hidden_shorts;  // further short names that help does not show
  std::string value_name;       // shown in angle brackets
  ValueType type;
  std::string help;
  std::string long_help;        // --help shows it instead of `help` when not empty
  std::optional<std::string> default_value;
  bool required = false;
  bool hidden = false;
  bool global = false;          // also accepted in every sub-command below
  std::vector<std::string> conflicts;  // ids that may not be given together with this one
  std::vector<std::string> requires_ids;

  bool takes_value() const { return kind != ArgKind::flag && kind != ArgKind::count; }
  bool is_positional() const {
    return kind == ArgKind::positional || kind == ArgKind::trailing || kind == ArgKind::after_dash;
  }
};

struct Command {
  std::string name;
  std::string about;
  std::string display_name;  // shown before the version; the name when empty
  std::string usage_name;    // the program name in usage lines; the name when empty
  std::string version;       // adds -V/--version when not empty
  std::vector<Arg> args;
  std::vector<Command> subcommands;
  // Without a sub-command: the help when nothing at all was given, else an error.
  bool subcommand_required = false;
  // A stand-in for a verb tree that is not declared yet: accepts any tokens.
  bool accepts_anything = false;

  Command& arg(Arg a) {
    args.push_back(std::move(a));
    return *this;
  }
  Command& subcommand(Command c) {
    subcommands.push_back(std::move(c));
    return *this;
  }
  const Command* find_subcommand(std::string_view word) const;
  const Arg* find_arg(std::string_view id) const;
};

// How errors and usage lines name an argument: "--name <VALUE>", "-q",
// "<REQUIRED>", "[OPTIONAL]".
std::string display_form(const Arg& a);

// Shorthand constructors for the common argument shapes.
Arg flag(std::string id, std::string long_name, std::string help);
Arg option(std::string id, std::string long_name, std::string value_name, ValueType type, std::string help);
Arg positional(std::string id, std::string value_name, ValueType type, std::string help);

}  // namespace tivask::cli
