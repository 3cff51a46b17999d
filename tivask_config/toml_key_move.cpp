#include "tivask_config/toml_key_move.h"

#include <toml++/toml.h>

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <set>
#include <vector>

namespace tivask::config {

namespace {

struct Lines {
  std::vector<std::string> lines;  // without their line feeds ('\r' kept)
  std::string eol = "\n";

  explicit Lines(std::string_view text) {
    if (text.find("\r\n") != std::string_view::npos) eol = "\r\n";
    std::size_t start = 0;
    while (start <= text.size()) {
      std::size_t end = text.find('\n', start);
      if (end == std::string_view::npos) {
        if (start < text.size()) lines.emplace_back(text.substr(start));
        break;
      }
      lines.emplace_back(text.substr(start, end - start));
      start = end + 1;
    }
  }

  std::string join() const {
    std::string out;
    for (const auto& line : lines) {
      out += line;
      out += '\n';
    }
    return out;
  }

  // Appends a line with the document's line ending ('\r' when CRLF).
  std::string make(std::string_view content) const {
    return std::string(content) + (eol == "\r\n" ? "\r" : "");
  }
};

std::string_view trim_left(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  return s;
}

bool is_comment_line(std::string_view line) { return trim_left(line).starts_with('#'); }

// Length of the key token at the start of `s` (bare or quoted), 0 when none.
std::size_t key_token_length(std::string_view s) {
  if (s.empty()) return 0;
  if (s.front() == '"' || s.front() == '\'') {
    char quote = s.front();
    for (std::size_t i = 1; i < s.size(); ++i) {
      if (quote == '"' && s[i] == '\\') {
        ++i;
        continue;
      }
      if (s[i] == quote) return i + 1;
    }
    return 0;
  }
  std::size_t n = 0;
  while (n < s.size() && (std::isalnum(static_cast<unsigned char>(s[n])) || s[n] == '_' || s[n] == '-')) ++n;
  return n;
}

std::string unquote(std::string_view token) {
  if (token.size() >= 2 && (token.front() == '"' || token.front() == '\'')) return std::string(token.substr(1, token.size() - 2));
  return std::string(token);
}

struct Header {
  std::size_t open = 0;                 // offset of the first path segment
  std::vector<std::string> path;        // segments, unquoted
  std::size_t first_segment_length = 0;
  bool array = false;
};

std::optional<Header> parse_header(std::string_view line) {
  std::string_view rest = trim_left(line);
  if (!rest.starts_with('[')) return std::nullopt;
  Header h;
  h.array = rest.starts_with("[[");
  std::size_t pos = (line.size() - rest.size()) + (h.array ? 2 : 1);
  for (;;) {
    while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t')) ++pos;
    std::size_t n = key_token_length(line.substr(pos));
    if (n == 0) return std::nullopt;
    if (h.path.empty()) {
      h.open = pos;
      h.first_segment_length = n;
    }
    h.path.push_back(unquote(line.substr(pos, n)));
    pos += n;
    while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t')) ++pos;
    if (pos < line.size() && line[pos] == '.') {
      ++pos;
      continue;
    }
    return h;
  }
}

// Lines (1-based) that open a [table] or [[array of tables]] element.
void collect_header_lines(const toml::table& table, const Lines& text, std::set<std::size_t>& out) {
  auto consider = [&](const toml::table& t) {
    if (t.is_inline()) return;
    std::size_t line = t.source().begin.line;
    if (line >= 1 && line <= text.lines.size() && parse_header(text.lines[line - 1])) out.insert(line);
    collect_header_lines(t, text, out);
  };
  for (const auto& [key, value] : table) {
    if (const auto* t = value.as_table()) consider(*t);
    if (const auto* a = value.as_array())
      for (const auto& element : *a)
        if (const auto* t = element.as_table()) consider(*t);
  }
}

}  // namespace

std::expected<std::string, std::string> move_toml_key(std::string_view text, const KeyMove& move) {
  toml::table doc;
  try {
    doc = toml::parse(text);
  } catch (const toml::parse_error& e) {
    return std::unexpected(fmt::format("TOML parsing error: {}", e.description()));
  }
  auto entry = doc.find(move.key);
  if (entry == doc.end()) return std::string(text);
  std::string target = fmt::format("{}.{}", move.section, move.section_key);
  const toml::node* section = doc.get(move.section);
  if (section != nullptr && !section->is_table())
    return std::unexpected(fmt::format("cannot move `{}` to `{}`: `{}` is not a table", move.key, target, move.section));
  if (section != nullptr && section->as_table()->contains(move.section_key))
    return std::unexpected(fmt::format("cannot move `{}` to `{}`: `{}` is already set", move.key, target, target));

  Lines lines(text);
  std::set<std::size_t> headers;
  collect_header_lines(doc, lines, headers);
  std::size_t key_line = entry->first.source().begin.line;
  if (key_line == 0 || key_line > lines.lines.size())
    return std::unexpected(fmt::format("cannot locate `{}` in the document", move.key));

  if (headers.contains(key_line)) {
    // Defined by [key] / [[key]] headers: rename every header under it.
    if (section != nullptr && section->as_table()->is_inline())
      return std::unexpected(fmt::format("cannot move `{}` to `{}`: `{}` is an inline table", move.key, target, move.section));
    for (std::size_t line : headers) {
      auto header = parse_header(lines.lines[line - 1]);
      if (!header || header->path.front() != move.key) continue;
      lines.lines[line - 1].replace(header->open, header->first_segment_length, target);
    }
    return lines.join();
  }

  const toml::node& value = entry->second;
  if (value.is_table() && !value.as_table()->is_inline())
    return std::unexpected(fmt::format("cannot move `{}`: dotted keys are not supported, write it as one value", move.key));

  // The block: comment lines right above the key, then the key's lines.
  std::size_t first = key_line;
  while (first > 1 && is_comment_line(lines.lines[first - 2])) --first;
  std::size_t last = std::max<std::size_t>(key_line, value.source().end.line);
  std::vector<std::string> block(lines.lines.begin() + static_cast<std::ptrdiff_t>(first - 1),
                                 lines.lines.begin() + static_cast<std::ptrdiff_t>(last));
  const std::vector<std::string> original_lines = lines.lines;
  const std::size_t original_count = original_lines.size();
  auto section_header_is_explicit = [&](std::size_t line) {
    auto header = parse_header(original_lines[line - 1]);
    return header && !header->array && header->path.size() == 1;
  };
  std::string& key_text = block[key_line - first];
  std::size_t column = entry->first.source().begin.column - 1;
  std::size_t token = key_token_length(std::string_view(key_text).substr(column));
  key_text.replace(column, token, move.section_key);
  lines.lines.erase(lines.lines.begin() + static_cast<std::ptrdiff_t>(first - 1),
                    lines.lines.begin() + static_cast<std::ptrdiff_t>(last));
  std::size_t removed = last - first + 1;
  // A block taken from the top should not leave the document opening with blank lines.
  while (first == 1 && !lines.lines.empty() && (lines.lines.front().empty() || lines.lines.front() == "\r")) {
    lines.lines.erase(lines.lines.begin());
    ++removed;
  }

  // Where the block goes: at the end of an explicit [section]'s own keys,
  // else under a new [section] header at the end.
  std::optional<std::size_t> insert_after;
  if (section != nullptr) {
    const auto& table = *section->as_table();
    if (table.is_inline())
      return std::unexpected(fmt::format("cannot move `{}` to `{}`: `{}` is an inline table", move.key, target, move.section));
    std::size_t line = table.source().begin.line;
    if (!headers.contains(line))
      return std::unexpected(fmt::format("cannot move `{}` to `{}`: `{}` is written with dotted keys", move.key, target, move.section));
    if (section_header_is_explicit(line)) {
      auto next = headers.upper_bound(line);
      std::size_t end = next == headers.end() ? original_count : *next - 1;  // last line of the section
      auto blank = [&](std::size_t l) {
        std::string_view s = trim_left(original_lines[l - 1]);
        return s.empty() || s == "\r";
      };
      while (end > line && blank(end)) --end;
      insert_after = end > last ? end - removed : end;
    }
  }
  if (insert_after) {
    lines.lines.insert(lines.lines.begin() + static_cast<std::ptrdiff_t>(*insert_after), block.begin(), block.end());
  } else {
    if (!lines.lines.empty() && !trim_left(lines.lines.back()).empty() && lines.lines.back() != "\r")
      lines.lines.push_back(lines.make(""));
    lines.lines.push_back(lines.make(fmt::format("[{}]", move.section)));
    lines.lines.insert(lines.lines.end(), block.begin(), block.end());
  }
  return lines.join();
}

}  // namespace tivask::config
