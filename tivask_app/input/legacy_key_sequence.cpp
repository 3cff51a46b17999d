#include "tivask_app/input/legacy_key_sequence.h"

#include <fmt/format.h>

namespace tivask::input {

std::string legacy_cursor_sequence(char letter, int p, bool app_cursor) {
  if (p > 1) return fmt::format("\x1b[1;{}{}", p, letter);
  return fmt::format("\x1b{}{}", app_cursor ? 'O' : '[', letter);
}

std::optional<int> function_key_tilde_number(int number) {
  static constexpr int numbers[] = {15, 17, 18, 19, 20, 21, 23, 24};
  if (number < 5 || number > 12) return std::nullopt;
  return numbers[number - 5];
}

std::optional<std::string> legacy_function_sequence(int number, int p) {
  if (number >= 1 && number <= 4) {
    const char letter = static_cast<char>('P' + number - 1);
    if (p > 1) return fmt::format("\x1b[1;{}{}", p, letter);
    return fmt::format("\x1bO{}", letter);
  }
  if (auto tilde = function_key_tilde_number(number)) return legacy_tilde_sequence(*tilde, p);
  return std::nullopt;
}

std::string legacy_tilde_sequence(int number, int p) {
  if (p > 1) return fmt::format("\x1b[{};{}~", number, p);
  return fmt::format("\x1b[{}~", number);
}

}  // namespace tivask::input
