#pragma once
// Reporting what ends the program abnormally. Once the hook is installed, an
// unexpected internal failure (an explicit panic, an exception nobody caught,
// a fatal signal) is written to standard error, appended to
// "mirvol-panic.log" in the configuration directory and, when the interface
// has registered a presenter, shown in a message box.

#include <filesystem>
#include <functional>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>

namespace tivask {

// Shows a modal error box (caption, text). Registered by the interface; absent
// in command-line runs.
using MessageBoxPresenter = std::function<void(const std::string& caption, const std::string& text)>;
void set_message_box_presenter(MessageBoxPresenter presenter);

// "panicked at file:line:column" and, with a message, ":\n<message>".
std::string format_panic_text(std::string_view file, unsigned line, unsigned column,
                              const std::optional<std::string>& message);

// Installs the hook; the log's path is fixed now. Call once, after the
// legacy-data migration.
void install_panic_hook();
void install_panic_hook(std::filesystem::path log_path);

// Reports the failure through the hook (when installed) and ends the process
// with status 101.
[[noreturn]] void panic(std::string_view message, std::source_location where = std::source_location::current());

// Writes `text` the way the hook does: stderr, the panic log, the dialog.
void report_panic_text(const std::string& text);

// A fatal start-up error: always on standard error; also in a box titled
// "Mirvol" when `want_box` holds, no terminal is attached and a presenter
// (which only exists with a display) is registered.
void show_fatal_error(const std::string& text, bool want_box);

}  // namespace tivask
