// vtfeed: a developer tool. Reads bytes from a file or standard input, feeds
// them to a terminal of the given size, then prints the bytes the terminal
// wrote back (escaped), the other events it sent, the cursor and the screen
// text (and, on request, the history).
//
//   vtfeed [--size COLUMNSxLINES] [--history ROWS] [--show-history] [FILE]

#include <fmt/format.h>

#include <charconv>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "tivask_terminal/term/processor.h"
#include "tivask_terminal/term/screen_dump.h"
#include "tivask_terminal/term/term.h"

namespace {

using namespace tivask::terminal;

struct Options {
  std::size_t columns = 80;
  std::size_t lines = 24;
  std::size_t history = 10000;
  bool show_history = false;
  std::optional<std::string> file;
};

std::optional<std::size_t> parse_number(std::string_view text) {
  std::size_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value == 0 || value > 65535) return std::nullopt;
  return value;
}

std::string escape(std::string_view bytes) {
  std::string out;
  for (unsigned char c : bytes) {
    if (c == 0x1B) {
      out += "\\e";
    } else if (c == '\\') {
      out += "\\\\";
    } else if (c < 0x20 || c == 0x7F) {
      out += fmt::format("\\x{:02x}", c);
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

int usage() {
  std::cerr << "usage: vtfeed [--size COLUMNSxLINES] [--history ROWS] [--show-history] [FILE]\n";
  return 2;
}

void describe(const TerminalEvent& e) {
  if (const auto* w = std::get_if<event::PtyWrite>(&e)) {
    std::cout << "reply: " << escape(w->text) << "\n";
  } else if (const auto* t = std::get_if<event::Title>(&e)) {
    std::cout << "event: title " << escape(t->text) << "\n";
  } else {
    std::cout << "event: tag " << e.index() << "\n";
  }
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--size" && i + 1 < argc) {
      const std::string_view size = argv[++i];
      const auto x = size.find('x');
      if (x == std::string_view::npos) return usage();
      const auto columns = parse_number(size.substr(0, x));
      const auto lines = parse_number(size.substr(x + 1));
      if (!columns || !lines) return usage();
      options.columns = *columns;
      options.lines = *lines;
    } else if (arg == "--history" && i + 1 < argc) {
      std::size_t value = 0;
      const std::string_view text = argv[++i];
      const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
      if (ec != std::errc() || end != text.data() + text.size() || value > 100000) return usage();
      options.history = value;
    } else if (arg == "--show-history") {
      options.show_history = true;
    } else if (!arg.empty() && arg[0] == '-' && arg != "-") {
      return usage();
    } else {
      if (options.file) return usage();
      options.file = std::string(arg);
    }
  }

  std::string input;
  if (options.file && *options.file != "-") {
    std::ifstream in(*options.file, std::ios::binary);
    if (!in) {
      std::cerr << "vtfeed: cannot open " << *options.file << "\n";
      return 1;
    }
    input.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  } else {
    input.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
  }

  auto [mailbox, receiver] = EventMailbox::channel();
  TermConfig config;
  config.scrolling_history = options.history;
  Term term(config, options.columns, options.lines, mailbox);
  Processor processor;
  term.advance(processor, input);
  term.stop_sync(processor);

  for (const TerminalEvent& e : receiver.recv_batch(static_cast<std::size_t>(-1))) describe(e);
  const Point cursor = term.grid().cursor.point;
  std::cout << fmt::format("cursor: line {} column {}\n", cursor.line.value, cursor.column.value);
  if (options.show_history) {
    std::cout << "history:\n" << dump_history(term);
  }
  std::cout << "screen:\n" << dump_screen(term);
  return 0;
}
