#include "tivask_terminal/term/screen_dump.h"

#include "tivask_terminal/term/term.h"

namespace tivask::terminal {

std::string dump_row(const Row& row) {
  std::string out;
  std::size_t keep = 0;
  for (std::size_t i = 0; i < row.size(); ++i) {
    const Cell& cell = row.at(i);
    if (any(cell.flags, CellFlags::WIDE_SPACER | CellFlags::LEADING_WIDE_SPACER)) continue;
    append_utf8(out, cell.c == U'\t' ? U' ' : cell.c);
    if (const auto* zw = cell.zerowidth())
      for (char32_t z : *zw) append_utf8(out, z);
    if (cell.c != U' ' && cell.c != U'\t') keep = out.size();
  }
  out.resize(keep);
  return out;
}

std::string dump_screen(const Term& term) {
  std::string out;
  for (int32_t l = 0; l < static_cast<int32_t>(term.screen_lines()); ++l) {
    out += dump_row(term.grid().row(Line(l)));
    out += '\n';
  }
  return out;
}

std::string dump_history(const Term& term) {
  std::string out;
  for (int32_t l = term.topmost_line().value; l < 0; ++l) {
    out += dump_row(term.grid().row(Line(l)));
    out += '\n';
  }
  return out;
}

}  // namespace tivask::terminal
