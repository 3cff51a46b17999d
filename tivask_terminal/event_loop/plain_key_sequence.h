#pragma once
// Whether typed input only edits the line at a prompt (letters, cursor keys,
// plain pastes) rather than submitting or interrupting it.

#include <string>
#include <string_view>

namespace tivask::terminal {

// True when every unit of `bytes` is a printable byte, an allowed control
// key, a cursor or editing key sequence, a win32-input key record other than
// Enter, or a bracketed paste of printable text. Empty input is plain.
bool is_plain_key_sequence(std::string_view bytes);

// The program name of a path: the text after the last "/" or "\", without a
// trailing ".exe" or ".EXE".
std::string program_stem(std::string_view path);

}  // namespace tivask::terminal
