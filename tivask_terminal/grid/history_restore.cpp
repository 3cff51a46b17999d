// Grid::restore_history: saved rows go above the history, reflowed from the
// width they were saved at to the current one.
#include <algorithm>

#include "tivask_terminal/grid/grid.h"

namespace tivask::terminal {

void Grid::restore_history(std::size_t saved_columns, std::vector<std::vector<Cell>> rows) {
  const std::size_t history = history_size();
  const std::size_t room = max_scroll_limit_ > history ? max_scroll_limit_ - history : 0;
  const std::size_t k = std::min(max_scroll_limit_, rows.size());
  if (room == 0 || k == 0 || saved_columns == 0) return;

  Grid staging(lines_, saved_columns, max_scroll_limit_);
  staging.increase_scroll_limit(k);
  const std::size_t skip = rows.size() - k;
  for (std::size_t j = 0; j < k; ++j) {
    std::vector<Cell>& saved = rows[skip + j];
    Row row(saved_columns);
    const std::size_t n = std::min(saved.size(), saved_columns);
    for (std::size_t i = 0; i < n; ++i) row.raw(i) = std::move(saved[i]);
    row.set_occ(n);
    staging.row(Line(static_cast<int32_t>(j) - static_cast<int32_t>(k))) = std::move(row);
  }
  rows.clear();
  if (saved_columns != columns_) staging.resize(true, false, lines_, columns_);

  const std::size_t m = std::min(room, staging.history_size());
  raw.initialize(m, columns_);
  for (std::size_t j = m; j >= 1; --j) {
    std::swap(staging.row(Line(-static_cast<int32_t>(j))),
              row(Line(-static_cast<int32_t>(history + j))));
  }
}

}  // namespace tivask::terminal
