#include "tivask_terminal/grid/grid.h"

#include <gtest/gtest.h>

namespace tivask::terminal {
namespace {

// Marks every screen row with its own number in column 0.
void label_rows(Grid& g) {
  for (int32_t l = 0; l < static_cast<int32_t>(g.screen_lines()); ++l) g.cell(Point(Line(l), Column(0))).c = U'A' + l;
}
char32_t label(const Grid& g, int32_t line) { return g.cell(Point(Line(line), Column(0))).c; }

TEST(Grid, NewGridIsBlank) {
  Grid g(24, 80, 1000);
  EXPECT_EQ(g.screen_lines(), 24u);
  EXPECT_EQ(g.columns(), 80u);
  EXPECT_EQ(g.history_size(), 0u);
  EXPECT_EQ(g.topmost_line().value, 0);
  EXPECT_EQ(g.raw.zero(), 0u);
  EXPECT_TRUE(g.row(Line(23)).is_clear());
  EXPECT_EQ(sizeof(Cell), 24u);
}

TEST(Grid, ScrollUpWithFullHistoryDropsOldestRows) {
  Grid g(24, 80, 10);
  for (int i = 0; i < 20; ++i) g.scroll_up(LineRange{Line(0), Line(24)}, 1);
  ASSERT_EQ(g.history_size(), 10u);
  const uint64_t dropped = g.dropped_lines();
  g.cursor.templ.bg = Color::Named(4);
  label_rows(g);
  g.scroll_up(LineRange{Line(0), Line(24)}, 3);
  EXPECT_EQ(g.history_size(), 10u);
  EXPECT_EQ(g.dropped_lines(), dropped + 3);
  EXPECT_EQ(label(g, 0), U'D');
  EXPECT_EQ(label(g, -1), U'C');
  for (int32_t l = 21; l < 24; ++l) {
    EXPECT_EQ(label(g, l), U' ');
    EXPECT_EQ(g.row(Line(l)).at(79).bg, Color::Named(4));
  }
}

TEST(Grid, HistoryGrowingInStepsKeepsEveryRowInOrder) {
  // The ring grows in steps while scrolling has moved its zero; each step
  // must put the new spare rows where the ring wraps.
  Grid g(3, 2, 1000);
  const int total = 700;
  for (int i = 0; i < total; ++i) {
    g.cell(Point(Line(2), Column(0))).c = static_cast<char32_t>(0x100 + i);
    g.scroll_up(LineRange{Line(0), Line(3)}, 1);
  }
  ASSERT_EQ(g.history_size(), static_cast<std::size_t>(total));
  for (int i = 0; i < total; ++i) ASSERT_EQ(label(g, 2 - (total - i)), static_cast<char32_t>(0x100 + i)) << i;
  EXPECT_EQ(label(g, 2), U' ');
}

TEST(Grid, ScrollUpInsideARegionLeavesTheRestAlone) {
  Grid g(24, 80, 100);
  label_rows(g);
  g.scroll_up(LineRange{Line(5), Line(10)}, 2);
  EXPECT_EQ(label(g, 5), U'H');
  EXPECT_EQ(label(g, 7), U'J');
  EXPECT_EQ(label(g, 8), U' ');
  EXPECT_EQ(label(g, 9), U' ');
  EXPECT_EQ(label(g, 4), U'E');
  EXPECT_EQ(label(g, 10), U'K');
  EXPECT_EQ(g.history_size(), 0u);
}

TEST(Grid, ScrollUpFromTheTopKeepsRowsBelowTheRegion) {
  Grid g(24, 80, 100);
  label_rows(g);
  g.scroll_up(LineRange{Line(0), Line(20)}, 2);
  EXPECT_EQ(g.history_size(), 2u);
  EXPECT_EQ(label(g, -2), U'A');
  EXPECT_EQ(label(g, 0), U'C');
  EXPECT_EQ(label(g, 17), U'T');
  EXPECT_EQ(label(g, 18), U' ');
  for (int32_t l = 20; l < 24; ++l) EXPECT_EQ(label(g, l), U'A' + l);
}

TEST(Grid, ScrollDownWithoutHistoryKeepsRowsOutsideTheRegion) {
  Grid g(24, 80, 0);
  label_rows(g);
  g.scroll_down(LineRange{Line(5), Line(10)}, 2);
  for (int32_t l = 0; l < 5; ++l) EXPECT_EQ(label(g, l), U'A' + l);
  EXPECT_EQ(label(g, 5), U' ');
  EXPECT_EQ(label(g, 6), U' ');
  EXPECT_EQ(label(g, 7), U'F');
  EXPECT_EQ(label(g, 9), U'H');
  for (int32_t l = 10; l < 24; ++l) EXPECT_EQ(label(g, l), U'A' + l);
}

TEST(Grid, ScrolledBackViewFollowsItsText) {
  Grid g(24, 80, 100);
  for (int i = 0; i < 30; ++i) g.scroll_up(LineRange{Line(0), Line(24)}, 1);
  g.set_display_offset(10);
  g.scroll_up(LineRange{Line(0), Line(24)}, 4);
  EXPECT_EQ(g.display_offset(), 14u);
}

TEST(Grid, ScrollingARegionBelowTheTopLeavesTheViewAlone) {
  Grid g(24, 80, 100);
  g.scroll_up(LineRange{Line(0), Line(24)}, 2);
  g.set_display_offset(2);
  g.scroll_up(LineRange{Line(5), Line(10)}, 1);
  EXPECT_EQ(g.display_offset(), 2u);
  g.scroll_up(LineRange{Line(0), Line(24)}, 1);
  EXPECT_EQ(g.display_offset(), 3u);
}

TEST(Grid, RowResetRepaintsWholeRowWhenBackgroundChanges) {
  Row row(10);
  row[Column(2)].c = U'x';
  Cell templ;
  templ.bg = Color::Named(3);
  row.reset(templ);
  EXPECT_EQ(row.occ(), 0u);
  for (std::size_t i = 0; i < 10; ++i) EXPECT_EQ(row.at(i).bg, Color::Named(3));
}

// A reset of a row that was only printed into knows the background of its
// blank part without reading it; a change of background or new cells from
// growing must still reach every cell.
TEST(Grid, RowResetPaintsEveryCellAfterPrintingAndGrowing) {
  Cell blue;
  blue.bg = Color::Named(4);
  const Cell plain;
  const CellPen pen(Color::Indexed(1), Color::Named(named_color::Background), CellFlags::BOLD);
  for (const bool grow : {false, true}) {
    Row row(10);
    row.reset(blue);
    row.cells_keeping_extras()[0].write(pen, U'a');
    row.cells_keeping_extras()[1].write(pen, U'b');
    row.raise_occ(2);
    if (grow) {
      row.grow(14);
      row.reset(blue);
    } else {
      row.reset(plain);
    }
    const Color want = grow ? blue.bg : plain.bg;
    for (std::size_t i = 0; i < row.size(); ++i)
      EXPECT_TRUE(row.at(i).c == U' ' && row.at(i).bg == want && row.at(i).flags == CellFlags::NONE)
          << "cell " << i << (grow ? " after growing" : "");
  }
}

TEST(Grid, RowResetBlanksEveryWrittenCellAndDropsItsExtras) {
  Cell linked;
  linked.set_hyperlink(std::make_shared<Hyperlink>(Hyperlink{"id", "https://x", true}));
  for (const bool with_extras : {false, true}) {
    Row row(10);
    for (uint32_t i = 0; i < 7; ++i) {
      Cell& cell = row[Column(i)];
      cell.c = U'a' + i;
      cell.fg = Color::Indexed(static_cast<uint8_t>(i));
      cell.bg = Color::FromRgb(1, 2, 3);
      cell.flags = CellFlags::BOLD | CellFlags::WIDE_CHAR;
      if (with_extras && i == 5) cell.extra = linked.extra;
    }
    row.reset(Cell{});
    EXPECT_EQ(row.occ(), 0u);
    for (std::size_t i = 0; i < 10; ++i) {
      const Cell& cell = row.at(i);
      EXPECT_TRUE(cell.c == U' ' && cell.fg == Cell{}.fg && cell.bg == Cell{}.bg && cell.flags == CellFlags::NONE &&
                  !cell.extra)
          << "cell " << i << (with_extras ? " with extras" : "");
    }
    EXPECT_EQ(linked.extra.use_count(), 1);
  }
}

TEST(Grid, PointArithmeticAtTheBoundaries) {
  Grid g(24, 80, 100);
  for (int i = 0; i < 5; ++i) g.scroll_up(LineRange{Line(0), Line(24)}, 1);
  const Point top(Line(-5), Column(0));
  EXPECT_EQ(g.point_sub(top, Boundary::Grid, 1), top);
  EXPECT_EQ(g.point_sub(top, Boundary::None, 1), Point(Line(23), Column(79)));
  EXPECT_EQ(g.point_add(Point(Line(0), Column(79)), Boundary::Grid, 1), Point(Line(1), Column(0)));
  EXPECT_EQ(g.point_add(Point(Line(23), Column(79)), Boundary::Grid, 1), Point(Line(23), Column(79)));
  EXPECT_EQ(g.point_add(Point(Line(23), Column(79)), Boundary::None, 1), Point(Line(-5), Column(0)));
  EXPECT_EQ(g.point_sub(Point(Line(0), Column(0)), Boundary::Cursor, 1), Point(Line(0), Column(0)));
  EXPECT_EQ(g.point_sub(Point(Line(2), Column(3)), Boundary::Grid, 165), Point(Line(-1), Column(78)));
}

TEST(Grid, IteratorWalksAcrossRows) {
  Grid g(2, 3, 0);
  GridIterator it(g, Point(Line(0), Column(1)));
  int steps = 0;
  Point last;
  while (it.next()) {
    ++steps;
    last = it.point();
  }
  EXPECT_EQ(steps, 4);
  EXPECT_EQ(last, Point(Line(1), Column(2)));
  while (it.prev()) --steps;
  EXPECT_EQ(steps, -1);
  EXPECT_EQ(it.point(), Point(Line(0), Column(0)));
}

TEST(Storage, GrowingKeepsACacheMargin) {
  struct Case {
    std::size_t screen;
    std::size_t grow;
    std::size_t appended;
  };
  const Case cases[] = {{10, 1, 32}, {200, 1, 128}, {10, 500, 500}};
  for (const Case& c : cases) {
    Storage s(c.screen, 4);
    s.initialize(c.grow, 4);
    EXPECT_EQ(s.ring_size(), c.screen + c.appended);
    EXPECT_EQ(s.len(), c.screen + c.grow);
  }
  Storage s(10, 4);
  s.initialize(40, 4);
  const std::size_t ring = s.ring_size();
  s.shrink_lines(20);
  EXPECT_EQ(s.ring_size(), ring);  // within the margin: kept as cache
  s.shrink_lines(20);
  EXPECT_EQ(s.ring_size(), 10u);
}

// Every ring operation against a plain list of rows in position order
// (spares included): each row carries a label in its first cell.
TEST(Storage, RingOperationsKeepEveryRowInItsPosition) {
  const std::size_t visible = 3;
  Storage s(visible, 2);
  std::vector<char32_t> model(visible, U' ');  // labels by position
  char32_t next = 0x100;
  auto cell_at = [&](std::size_t position) -> Cell& {
    return s[Line(static_cast<int32_t>(visible) - 1 - static_cast<int32_t>(position))].raw(0);
  };
  uint32_t seed = 7;
  auto random = [&](uint32_t n) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % n;
  };
  for (int step = 0; step < 400; ++step) {
    for (std::size_t p = 0; p < model.size(); ++p) cell_at(p).c = model[p] = next++;
    const uint32_t op = random(10);
    if (op < 5) {
      const int64_t count = static_cast<int64_t>(random(7)) - 4;  // mostly upward
      s.rotate(count);
      const int64_t size = static_cast<int64_t>(model.size());
      std::vector<char32_t> moved(model.size());
      for (int64_t p = 0; p < size; ++p) moved[static_cast<std::size_t>((((p - count) % size) + size) % size)] = model[p];
      model = moved;
    } else if (op < 8) {
      const std::size_t grow = 1 + random(op == 7 ? 60 : 3);
      const std::size_t before = s.ring_size();
      s.initialize(grow, 2);
      model.resize(s.ring_size(), U' ');
      ASSERT_TRUE(s.ring_size() == before || s.ring_size() >= before + grow);
    } else if (op == 8) {
      s.shrink_lines(random(static_cast<uint32_t>(s.len() - visible + 1)));
      model.resize(s.ring_size());
    } else {
      const std::size_t len = s.len();
      std::vector<Row> rows = s.take_all();
      ASSERT_EQ(rows.size(), len);
      s.replace_inner(std::move(rows));
      model.resize(len);
    }
    ASSERT_EQ(s.ring_size(), model.size()) << "step " << step;
    ASSERT_GE(s.ring_size(), s.len());
    for (std::size_t p = 0; p < model.size(); ++p) ASSERT_EQ(cell_at(p).c, model[p]) << "step " << step << " position " << p;
  }
}

class TestImage : public ImageHandle {
 public:
  bool alive() const override { return true; }
};

TEST(Storage, RowsLeavingTheHistoryLoseTheirAttachments) {
  Grid g(2, 2, 5);
  g.raw.note_attachments();
  g.cell(Point(Line(0), Column(0))).extra.make_mut().image = CellImage{std::make_shared<TestImage>(), 0, 0, nullptr};
  Cell& linked = g.cell(Point(Line(0), Column(1)));
  linked.set_inline_link(InlineContentLink{nullptr, 7, 1});
  linked.set_hyperlink(std::make_shared<Hyperlink>(Hyperlink{"id", "https://x", true}));
  g.scroll_up(LineRange{Line(0), Line(2)}, 1);
  ASSERT_TRUE(g.cell(Point(Line(-1), Column(0))).extra);
  g.clear_history();
  // The row stays in the ring as a spare; bring it back to look at it.
  g.raw.initialize(1, 2);
  const Cell& image = g.cell(Point(Line(-1), Column(0)));
  const Cell& other = g.cell(Point(Line(-1), Column(1)));
  EXPECT_FALSE(image.extra);
  ASSERT_TRUE(other.extra);
  EXPECT_FALSE(other.extra->inline_link);
  EXPECT_TRUE(other.extra->hyperlink);
}

TEST(Storage, StrippingStopsOnceEveryRowWasSwept) {
  Grid g(3, 2, 4);
  EXPECT_FALSE(g.raw.strip_attachments());  // nothing attached yet
  g.raw.note_attachments();
  for (int i = 0; i < 200 && g.raw.strip_attachments(); ++i) g.scroll_up(LineRange{Line(0), Line(3)}, 1);
  EXPECT_FALSE(g.raw.strip_attachments());
  g.raw.note_attachments();
  EXPECT_TRUE(g.raw.strip_attachments());
  g.scroll_down(LineRange{Line(0), Line(3)}, 1);
  for (std::size_t i = 0; i + 1 < g.raw.ring_size(); ++i) g.scroll_up(LineRange{Line(0), Line(3)}, 1);
  EXPECT_TRUE(g.raw.strip_attachments());
}

TEST(Cell, StripAttachmentsKeepsOtherExtras) {
  Cell cell;
  cell.set_inline_link(InlineContentLink{nullptr, 1, 0});
  cell.set_hyperlink(std::make_shared<Hyperlink>(Hyperlink{"", "https://x", false}));
  cell.strip_attachments();
  ASSERT_TRUE(cell.extra);
  EXPECT_FALSE(cell.extra->inline_link);
  EXPECT_TRUE(cell.extra->hyperlink);

  Cell image;
  image.extra.make_mut().image = CellImage{std::make_shared<TestImage>(), 0, 0, nullptr};
  image.strip_attachments();
  EXPECT_FALSE(image.extra);
}

TEST(Cell, WritingWithAPenSetsTextColoursAndFlagsAndKeepsExtras) {
  Cell cell;
  cell.set_hyperlink(std::make_shared<Hyperlink>(Hyperlink{"", "https://x", false}));
  const CellPen pen(Color::FromRgb(10, 20, 30), Color::Indexed(200), CellFlags::ITALIC | CellFlags::DASHED_UNDERLINE);
  for (const char32_t ch : {U'q', U'\U0001F600'}) {
    cell.write(pen, ch);
    EXPECT_EQ(cell.c, ch);
    EXPECT_EQ(cell.fg, Color::FromRgb(10, 20, 30));
    EXPECT_EQ(cell.bg, Color::Indexed(200));
    EXPECT_EQ(cell.flags, CellFlags::ITALIC | CellFlags::DASHED_UNDERLINE);
    ASSERT_TRUE(cell.extra);
    EXPECT_TRUE(cell.extra->hyperlink);
  }
}

TEST(Cell, ClearingASharedLinkLeavesTheOtherHoldersAlone) {
  for (const bool with_colour : {false, true}) {
    Cell templ;
    templ.set_hyperlink(std::make_shared<Hyperlink>(Hyperlink{"", "https://x", false}));
    if (with_colour) templ.set_underline_color(Color::Indexed(3));
    const Cell printed = templ;
    templ.set_hyperlink(nullptr);
    ASSERT_TRUE(printed.extra && printed.extra->hyperlink);
    EXPECT_EQ(printed.extra->hyperlink->uri, "https://x");
    EXPECT_EQ(static_cast<bool>(templ.extra), with_colour);
    if (with_colour) {
      EXPECT_FALSE(templ.extra->hyperlink);
      EXPECT_EQ(templ.extra->underline_color, Color::Indexed(3));
    }
  }
}

TEST(Cell, ExtrasAreCopiedOnWrite) {
  Cell a;
  a.push_zerowidth(0x301);
  Cell b = a;
  EXPECT_TRUE(a.extra.same(b.extra));
  b.push_zerowidth(0x302);
  EXPECT_FALSE(a.extra.same(b.extra));
  EXPECT_EQ(a.extra->zerowidth.size(), 1u);
  EXPECT_EQ(b.extra->zerowidth.size(), 2u);
  b.clear_zerowidth();
  EXPECT_FALSE(b.extra);
}

}  // namespace
}  // namespace tivask::terminal
