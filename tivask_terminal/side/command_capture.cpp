#include "tivask_terminal/side/command_capture.h"

#include "base/unicode_whitespace.h"
#include "tivask_terminal/side/siphash.h"
#include "tivask_terminal/term/screen_dump.h"
#include "tivask_terminal/term/term.h"

namespace tivask::terminal {
namespace {

constexpr uint64_t kMaxLines = 65535;
constexpr uint64_t kMaxCells = 1'048'576;
constexpr std::size_t kMaxText = 4 * 1024 * 1024;

bool live_image(const Cell& cell) {
  if (!cell.extra || !cell.extra->image) return false;
  const auto& image = *cell.extra->image;
  return image.image && image.image->alive() && (!image.placement || image.placement->live());
}

bool fingerprint_blank(const Cell& cell) {
  return cell.c == U' ' && cell.flags == CellFlags::NONE && !cell.zerowidth() && !live_image(cell);
}

const Cell& at(const Row& row, std::size_t column) { return row[Column(static_cast<uint32_t>(column))]; }

// The row's text as copied: spacers skipped, trailing blanks dropped, a
// line feed unless the row wraps on, and the wide character that wrapped to
// the next row kept with this one.
std::string line_text(const Term& term, Line line) {
  const Row& row = term.grid().row(line);
  const std::size_t columns = term.columns();
  const auto trailing_blank = [](const Cell& cell) {
    if (cell.c != U' ' || cell.zerowidth()) return false;
    const auto& link = cell.extra ? cell.extra->inline_link : std::nullopt;
    return !(link && link->entry && link->entry->row_fingerprints.empty());
  };
  std::size_t length = columns;
  if (!at(row, columns - 1).has(CellFlags::WRAPPED)) {
    while (length > 0 && trailing_blank(at(row, length - 1))) --length;
  }
  std::string text;
  bool tab_mode = false;
  for (std::size_t column = 0; column < length; ++column) {
    const Cell& cell = at(row, column);
    if (tab_mode) {
      if (cell.c == U' ' && !term.tabs()[column]) continue;
      tab_mode = false;
    }
    if (cell.c == U'\t') tab_mode = true;
    if (cell.is_wide_spacer()) continue;
    append_utf8(text, cell.c);
    if (const auto* zw = cell.zerowidth()) {
      for (const char32_t z : *zw) append_utf8(text, z);
    }
  }
  if (!(length > 0 && at(row, length - 1).has(CellFlags::WRAPPED))) text.push_back('\n');
  return text;
}

}  // namespace

std::optional<uint64_t> row_fingerprint(const Row& row, std::size_t columns) {
  std::size_t length = columns;
  while (length > 0 && fingerprint_blank(at(row, length - 1))) --length;
  auto hasher = siphash13();
  for (std::size_t column = 0; column < length; ++column) {
    const Cell& cell = at(row, column);
    if (live_image(cell)) return std::nullopt;
    hasher.write_u32(static_cast<uint32_t>(cell.c));
    const auto* zw = cell.zerowidth();
    hasher.write_u64(zw ? zw->size() : 0);
    if (zw) {
      for (const char32_t z : *zw) hasher.write_u32(static_cast<uint32_t>(z));
    }
    hasher.write_u16(static_cast<uint16_t>(cell.flags));
  }
  return hasher.finish();
}

std::shared_ptr<InlineContentEntry> create_captured_entry(InlineContentStore& store,
                                                          const NativeResultRequest& request, std::string text,
                                                          std::vector<uint64_t> row_fingerprints) {
  const auto rows = static_cast<uint16_t>(row_fingerprints.size());
  auto entry = std::make_shared<InlineContentEntry>(rows, request.kind, request.command, std::move(row_fingerprints));
  entry->append(std::move(text), 0);
  entry->finish(InlineContentEntry::Finished, 0);
  store.add(entry->serial | InlineContentStore::kCapturedKeyBit, entry);
  store.trim();
  return entry;
}

std::shared_ptr<InlineContentEntry> capture_command_output(std::optional<NativeResultRequest> pending, Term& term,
                                                           InlineContentStore& store,
                                                           std::optional<int32_t> exit_code) {
  if (!pending || exit_code != 0) return nullptr;
  if (pending->epoch != term.reading().epoch() || term.grid().cursor.point.column.value != 0 ||
      capture_blocked_by_mode(term) || pending->start_line < term.grid().dropped_lines()) {
    return nullptr;
  }
  const uint64_t end_line = term.reading_cursor().line;
  const uint64_t columns = term.columns();
  if (end_line <= pending->start_line) return nullptr;
  const uint64_t lines = end_line - pending->start_line;
  if (lines > kMaxLines || lines * columns > kMaxCells) return nullptr;

  const int64_t first = static_cast<int64_t>(pending->start_line) - static_cast<int64_t>(term.first_screen_absolute_line());
  std::string text;
  std::vector<uint64_t> fingerprints;
  fingerprints.reserve(lines);
  for (uint64_t i = 0; i < lines; ++i) {
    const Line line(static_cast<int32_t>(first + static_cast<int64_t>(i)));
    const Row& row = term.grid().row(line);
    for (std::size_t column = 0; column < columns; ++column) {
      const Cell& cell = at(row, column);
      if (cell.extra && cell.extra->inline_link) return nullptr;
    }
    const auto fingerprint = row_fingerprint(row, columns);
    if (!fingerprint) return nullptr;
    fingerprints.push_back(*fingerprint);
    text += line_text(term, line);
    if (text.size() > kMaxText) return nullptr;
  }
  if (trim_unicode_whitespace(text).empty()) return nullptr;

  auto entry = create_captured_entry(store, *pending, std::move(text), std::move(fingerprints));
  Grid& grid = term.grid_for_inline_content();
  for (uint64_t i = 0; i < lines; ++i) {
    const Line line(static_cast<int32_t>(first + static_cast<int64_t>(i)));
    grid.row(line)[Column(0)].set_inline_link(InlineContentLink{entry, entry->serial, static_cast<uint16_t>(i)});
  }
  return entry;
}

}  // namespace tivask::terminal
