#pragma once
// The legacy (xterm) forms of cursor, function and editing keys, with the
// modifier parameter p = 1 + shift + 2·alt + 4·control.

#include <optional>
#include <string>

namespace tivask::input {

// Up, Down, Right, Left, Home, End (A, B, C, D, H, F): CSI letter, SS3 letter
// with application cursor keys, CSI 1;p letter when modified.
std::string legacy_cursor_sequence(char letter, int p, bool app_cursor);

// F1 to F12: SS3 P..S for F1 to F4 in every cursor mode (CSI 1;p P..S when
// modified), CSI n~ / CSI n;p~ for F5 to F12. Nothing for other numbers.
std::optional<std::string> legacy_function_sequence(int number, int p);

// Insert 2, Delete 3, PageUp 5, PageDown 6 and the F5..F12 numbers: CSI n~ or CSI n;p~.
std::string legacy_tilde_sequence(int number, int p);

// The tilde number of F5 to F12 (15, 17, 18, 19, 20, 21, 23, 24).
std::optional<int> function_key_tilde_number(int number);

}  // namespace tivask::input
