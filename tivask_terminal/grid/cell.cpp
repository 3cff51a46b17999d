#include "tivask_terminal/grid/cell.h"

namespace tivask::terminal {

bool Cell::is_empty() const {
  if (c != U' ' && c != U'\t') return false;
  if (fg != Color::Named(named_color::Foreground) || bg != Color::Named(named_color::Background)) return false;
  if (any(flags, CellFlags::NON_EMPTY_MASK)) return false;
  if (!extra) return true;
  const CellExtras& e = *extra.get();
  if (e.inline_link || !e.zerowidth.empty()) return false;
  if (e.image) {
    const CellImage& img = *e.image;
    if (img.image && img.image->alive() && (!img.placement || img.placement->live())) return false;
  }
  return true;
}

void Cell::strip_attachments_slow() {
  CellExtras& e = extra.make_mut();
  e.image.reset();
  e.inline_link.reset();
  drop_empty_extras();
}

void Cell::clear_zerowidth() {
  if (!zerowidth()) return;
  extra.make_mut().zerowidth.clear();
  drop_empty_extras();
}

void Cell::set_hyperlink(std::shared_ptr<const Hyperlink> link) {
  if (!link && !(extra && extra->hyperlink)) return;
  // A record that holds only the link goes whole, without a copy first
  // when it is shared (the cells printed with it keep it).
  if (!link && extra->zerowidth.empty() && !extra->inline_link && !extra->underline_color && !extra->image)
    return extra.reset();
  extra.make_mut().hyperlink = std::move(link);
  drop_empty_extras();
}

void Cell::set_underline_color(std::optional<Color> color) {
  if (!color && !(extra && extra->underline_color)) return;
  extra.make_mut().underline_color = color;
  drop_empty_extras();
}

void Cell::set_inline_link(std::optional<InlineContentLink> link) {
  if (!link && !(extra && extra->inline_link)) return;
  extra.make_mut().inline_link = std::move(link);
  drop_empty_extras();
}

}  // namespace tivask::terminal
