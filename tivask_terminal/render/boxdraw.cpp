#include "tivask_terminal/render/boxdraw.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <string_view>

#include "base/panic.h"
#include "tivask_terminal/term/screen_dump.h"

namespace tivask::terminal::boxdraw {

namespace {

float rnd(float v) { return std::round(v); }  // half away from zero

// Geometry of one cell in device pixels.
struct Canvas {
  float W, H, Z, Y, t;
  std::vector<BoxShape> out;

  void rect(float x, float y, float w, float h, float coverage = 1.0f) {
    const float x0 = std::max(x, 0.0f), y0 = std::max(y, 0.0f);
    const float x1 = std::min(x + w, W), y1 = std::min(y + h, H);
    if (x1 - x0 <= 0 || y1 - y0 <= 0) return;
    out.push_back(Rect{coverage, x0, y0, x1 - x0, y1 - y0});
  }
  void hstroke(float x, float c, float length, float th) {
    const float top = rnd(c - th / 2), bottom = rnd(c + th / 2);
    rect(x, top, length, bottom - top);
  }
  void vstroke(float c, float y, float length, float th) {
    const float left = rnd(c - th / 2), right = rnd(c + th / 2);
    rect(left, y, right - left, length);
  }
  void polygon(std::vector<std::pair<float, float>> points) { out.push_back(Polygon{std::move(points)}); }
};

// Arm weights of the single-line characters: left, right, up, down (0 none,
// 1 light, 2 heavy), as their Unicode names say.
struct Arms {
  uint8_t l, r, u, d;
};

std::optional<Arms> single_line_arms(char32_t c) {
  static constexpr std::array<Arms, 4> kStraight = {{{1, 1, 0, 0}, {2, 2, 0, 0}, {0, 0, 1, 1}, {0, 0, 2, 2}}};
  // U+250C..U+254B.
  static constexpr std::array<Arms, 64> kJoins = {{
      {0, 1, 0, 1}, {0, 2, 0, 1}, {0, 1, 0, 2}, {0, 2, 0, 2},  // ┌┍┎┏
      {1, 0, 0, 1}, {2, 0, 0, 1}, {1, 0, 0, 2}, {2, 0, 0, 2},  // ┐┑┒┓
      {0, 1, 1, 0}, {0, 2, 1, 0}, {0, 1, 2, 0}, {0, 2, 2, 0},  // └┕┖┗
      {1, 0, 1, 0}, {2, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 2, 0},  // ┘┙┚┛
      {0, 1, 1, 1}, {0, 2, 1, 1}, {0, 1, 2, 1}, {0, 1, 1, 2},  // ├┝┞┟
      {0, 1, 2, 2}, {0, 2, 2, 1}, {0, 2, 1, 2}, {0, 2, 2, 2},  // ┠┡┢┣
      {1, 0, 1, 1}, {2, 0, 1, 1}, {1, 0, 2, 1}, {1, 0, 1, 2},  // ┤┥┦┧
      {1, 0, 2, 2}, {2, 0, 2, 1}, {2, 0, 1, 2}, {2, 0, 2, 2},  // ┨┩┪┫
      {1, 1, 0, 1}, {2, 1, 0, 1}, {1, 2, 0, 1}, {2, 2, 0, 1},  // ┬┭┮┯
      {1, 1, 0, 2}, {2, 1, 0, 2}, {1, 2, 0, 2}, {2, 2, 0, 2},  // ┰┱┲┳
      {1, 1, 1, 0}, {2, 1, 1, 0}, {1, 2, 1, 0}, {2, 2, 1, 0},  // ┴┵┶┷
      {1, 1, 2, 0}, {2, 1, 2, 0}, {1, 2, 2, 0}, {2, 2, 2, 0},  // ┸┹┺┻
      {1, 1, 1, 1}, {2, 1, 1, 1}, {1, 2, 1, 1}, {2, 2, 1, 1},  // ┼┽┾┿
      {1, 1, 2, 1}, {1, 1, 1, 2}, {1, 1, 2, 2}, {2, 1, 2, 1},  // ╀╁╂╃
      {1, 2, 2, 1}, {2, 1, 1, 2}, {1, 2, 1, 2}, {2, 2, 2, 1},  // ╄╅╆╇
      {2, 2, 1, 2}, {2, 1, 2, 2}, {1, 2, 2, 2}, {2, 2, 2, 2},  // ╈╉╊╋
  }};
  // U+2574..U+257F.
  static constexpr std::array<Arms, 12> kHalves = {{
      {1, 0, 0, 0}, {0, 0, 1, 0}, {0, 1, 0, 0}, {0, 0, 0, 1},  // ╴╵╶╷
      {2, 0, 0, 0}, {0, 0, 2, 0}, {0, 2, 0, 0}, {0, 0, 0, 2},  // ╸╹╺╻
      {1, 2, 0, 0}, {0, 0, 1, 2}, {2, 1, 0, 0}, {0, 0, 2, 1},  // ╼╽╾╿
  }};
  if (c >= 0x2500 && c <= 0x2503) return kStraight[c - 0x2500];
  if (c >= 0x250C && c <= 0x254B) return kJoins[c - 0x250C];
  if (c >= 0x2574 && c <= 0x257F) return kHalves[c - 0x2574];
  return std::nullopt;
}

void draw_single(Canvas& cv, Arms a) {
  const float L = a.l * cv.t, R = a.r * cv.t, U = a.u * cv.t, D = a.d * cv.t;
  const float W = cv.W, H = cv.H, Z = cv.Z, Y = cv.Y;
  if (L > 0) cv.hstroke(0, Y, std::max(std::min(rnd(Z + U / 2), W), std::min(rnd(Z + D / 2), W)), L);
  if (R > 0) {
    const float x = std::min(std::max(rnd(Z - U / 2), 0.0f), std::max(rnd(Z - D / 2), 0.0f));
    cv.hstroke(x, Y, W - x, R);
  }
  if (U > 0) cv.vstroke(Z, 0, std::max(std::min(rnd(Y + L / 2), H), std::min(rnd(Y + R / 2), H)), U);
  if (D > 0) {
    const float y = std::min(std::max(rnd(Y - L / 2), 0.0f), std::max(rnd(Y - R / 2), 0.0f));
    cv.vstroke(Z, y, H - y, D);
  }
}

bool draw_dashed(Canvas& cv, char32_t c) {
  struct Dash {
    char32_t c;
    int n;
    bool horizontal;
    bool heavy;
  };
  static constexpr Dash kDashes[] = {
      {0x254C, 2, true, false}, {0x254D, 2, true, true},  {0x2504, 3, true, false}, {0x2505, 3, true, true},
      {0x2508, 4, true, false}, {0x2509, 4, true, true},  {0x254E, 2, false, false}, {0x254F, 2, false, true},
      {0x2506, 3, false, false}, {0x2507, 3, false, true}, {0x250A, 4, false, false}, {0x250B, 4, false, true},
  };
  for (const Dash& d : kDashes) {
    if (d.c != c) continue;
    const float th = d.heavy ? 2 * cv.t : cv.t;
    const float S = d.horizontal ? cv.W : cv.H;
    const float gap = std::max(std::floor(S / 8), 1.0f);
    const float dash = std::max(std::floor(std::max(S - (d.n - 1) * gap, 0.0f) / d.n), 1.0f);
    for (int k = 0; k < d.n; ++k) {
      const float start = k * (gap + dash);
      if (d.horizontal) {
        const float y0 = rnd(cv.Y - th / 2), y1 = rnd(cv.Y + th / 2);
        cv.rect(start, y0, dash, y1 - y0);
      } else {
        const float x0 = rnd(cv.Z - th / 2), x1 = rnd(cv.Z + th / 2);
        cv.rect(x0, start, x1 - x0, dash);
      }
    }
    return true;
  }
  return false;
}

// Double lines, U+2550..U+256C. Each segment is "<stroke><from> <to>":
// horizontal strokes u (upper), d (lower), m (middle); vertical strokes
// l (left), r (right), c (centre); ends 0, Z, W, H, Y or a stroke edge such as
// L- or D+.
constexpr std::array<std::string_view, 29> kDouble = {
    "u0 Z,d0 Z,uZ W,dZ W",
    "l0 Y,r0 Y,lY H,rY H",
    "uC- W,dC- W,cU- H,cD- H",
    "mL- W,mR- W,lM- H,rM- H",
    "uL- W,dR- W,lU- H,rD- H",
    "u0 C+,d0 C+,cD- H,cU- H",
    "m0 R+,m0 L+,lM- H,rM- H",
    "u0 R+,d0 L+,lD- H,rU- H",
    "uC- W,dC- W,c0 D+,c0 U+",
    "mR- W,mL- W,l0 M+,r0 M+",
    "uR- W,dL- W,l0 D+,r0 U+",
    "u0 C+,d0 C+,c0 D+,c0 U+",
    "m0 L+,m0 R+,l0 M+,r0 M+",
    "u0 L+,d0 R+,l0 U+,r0 D+",
    "uC- W,dC- W,c0 Y,c0 U+,cY H,cD- H",
    "mR- W,mR- W,l0 Y,r0 M+,lY H,rM- H",
    "uR- W,dR- W,l0 Y,r0 U+,lY H,rD- H",
    "u0 C+,d0 C+,c0 U+,c0 Y,cD- H,cY H",
    "m0 L+,m0 L+,l0 M+,r0 Y,lM- H,rY H",
    "u0 L+,d0 L+,l0 U+,r0 Y,lD- H,rY H",
    "u0 Z,d0 C+,uZ W,dC- W,cD- H,cD- H",
    "m0 Z,m0 L+,mZ W,mZ W,lM- H,rM- H",
    "u0 Z,d0 L+,uZ W,dR- W,lD- H,rD- H",
    "u0 Z,d0 C+,uC- W,dZ W,c0 U+,c0 U+",
    "m0 Z,m0 L+,mL- W,mR- W,l0 M+,r0 M+",
    "u0 L+,d0 Z,uR- W,dZ W,l0 U+,r0 U+",
    "u0 C+,d0 C+,uC- W,dC- W,c0 Y,c0 Y,cY H,cY H",
    "m0 Z,m0 Z,mZ W,mZ W,l0 M+,r0 M+,lM- H,rM- H",
    "u0 L+,d0 L+,uR- W,dR- W,l0 U+,r0 U+,lD- H,rD- H",
};

void draw_double(Canvas& cv, char32_t c) {
  const float t = cv.t, W = cv.W, H = cv.H, Z = cv.Z, Y = cv.Y;
  const float yu = std::max(rnd(Y - t / 2) - 1, 0.0f);
  const float yd = std::min(rnd(Y + t / 2) + 1, H);
  const float xl = std::max(rnd(Z - t / 2) - 1, 0.0f);
  const float xr = std::min(rnd(Z + t / 2) + 1, W);
  auto edges = [&](char stroke) -> std::pair<float, float> {
    const float centre = stroke == 'u' ? yu : stroke == 'd' ? yd : stroke == 'm' ? Y
                       : stroke == 'l' ? xl : stroke == 'r' ? xr : Z;
    return {rnd(centre - t / 2), rnd(centre + t / 2)};
  };
  auto end = [&](std::string_view token) -> float {
    if (token == "0") return 0;
    if (token == "Z") return Z;
    if (token == "W") return W;
    if (token == "Y") return Y;
    if (token == "H") return H;
    const char stroke = token[0] == 'U' ? 'u' : token[0] == 'D' ? 'd' : token[0] == 'M' ? 'm'
                      : token[0] == 'L' ? 'l' : token[0] == 'R' ? 'r' : 'c';
    const auto [lo, hi] = edges(stroke);
    return token[1] == '-' ? lo : hi;
  };
  std::string_view segments = kDouble[c - 0x2550];
  while (!segments.empty()) {
    const std::size_t comma = segments.find(',');
    std::string_view seg = segments.substr(0, comma);
    segments = comma == std::string_view::npos ? std::string_view{} : segments.substr(comma + 1);
    const char stroke = seg[0];
    const std::size_t space = seg.find(' ');
    const float from = end(seg.substr(1, space - 1));
    const float to = end(seg.substr(space + 1));
    const auto [lo, hi] = edges(stroke);
    if (stroke == 'u' || stroke == 'd' || stroke == 'm') {
      cv.rect(from, lo, to - from, hi - lo);
    } else {
      cv.rect(lo, from, hi - lo, to - from);
    }
  }
}

using Points = std::vector<std::pair<float, float>>;

// Sutherland-Hodgman clipping of a polygon to the cell.
Points clip_to_cell(Points poly, float W, float H) {
  constexpr float kEpsilon = 1.1920929e-7f;
  struct Edge {
    bool vertical;  // clip line x = v, else y = v
    float v;
    bool keep_greater;
  };
  const Edge edges[] = {{true, 0, true}, {true, W, false}, {false, 0, true}, {false, H, false}};
  for (const Edge& e : edges) {
    if (poly.empty()) break;
    auto coord = [&](const std::pair<float, float>& p) { return e.vertical ? p.first : p.second; };
    auto inside = [&](const std::pair<float, float>& p) { return e.keep_greater ? coord(p) >= e.v : coord(p) <= e.v; };
    Points out;
    auto prev = poly.back();
    for (const auto& cur : poly) {
      const bool cur_in = inside(cur), prev_in = inside(prev);
      if (cur_in != prev_in) {
        const float d = coord(cur) - coord(prev);
        if (std::fabs(d) > kEpsilon) {
          const float k = (e.v - coord(prev)) / d;
          const float x = prev.first + k * (cur.first - prev.first);
          const float y = prev.second + k * (cur.second - prev.second);
          out.emplace_back(e.vertical ? e.v : x, e.vertical ? y : e.v);
        }
      }
      if (cur_in) out.push_back(cur);
      prev = cur;
    }
    poly = std::move(out);
  }
  return poly;
}

void draw_rounded(Canvas& cv, char32_t c) {
  const float t = cv.t, v = t / 2, W = cv.W, H = cv.H;
  const float r = std::min(5 * t, std::min(W, H) / 2);
  const bool opens_right = c == 0x256D || c == 0x2570;
  const bool opens_down = c == 0x256D || c == 0x256E;
  const float x = opens_right ? rnd(cv.Z - v) + v : rnd(cv.Z + v) - v;
  const float y = opens_down ? rnd(cv.Y - v) + v : rnd(cv.Y + v) - v;
  const float cx = opens_right ? x + r : x - r;
  const float cy = opens_down ? y + r : y - r;
  if (opens_down) {
    cv.vstroke(x, cy, H - cy, t);
  } else {
    cv.vstroke(x, 0, cy, t);
  }
  if (opens_right) {
    cv.hstroke(cx, y, W - cx, t);
  } else {
    cv.hstroke(0, y, cx, t);
  }
  const float pi = std::numbers::pi_v<float>;
  const float start = c == 0x256D ? pi : c == 0x256E ? -pi / 2 : c == 0x256F ? 0 : pi / 2;
  const float ro = r + v, ri = std::max(r - v, 0.0f);
  auto P = [&](float a, float q) { return std::pair<float, float>(cx + q * std::cos(a), cy + q * std::sin(a)); };
  for (int k = 0; k < 8; ++k) {
    const float a0 = start + (pi / 2) * k / 8, a1 = start + (pi / 2) * (k + 1) / 8;
    Points piece = clip_to_cell({P(a0, ro), P(a1, ro), P(a1, ri), P(a0, ri)}, W, H);
    if (piece.size() >= 3) cv.polygon(std::move(piece));
  }
}

void draw_diagonal(Canvas& cv, char32_t c) {
  const float v = cv.t / 2, W = cv.W, H = cv.H;
  if (c == 0x2571 || c == 0x2573) cv.polygon({{0, H - v}, {0, H + v}, {W, v}, {W, -v}});
  if (c == 0x2572 || c == 0x2573) cv.polygon({{0, -v}, {0, v}, {W, H + v}, {W, H - v}});
}

bool draw_block(Canvas& cv, char32_t c) {
  const float W = cv.W, H = cv.H;
  auto upper = [&](int k) { cv.rect(0, 0, W, std::max(rnd(k * H / 8), 1.0f)); };
  auto lower = [&](int k) { cv.rect(0, rnd(H - k * H / 8), W, std::max(rnd(k * H / 8), 1.0f)); };
  auto left = [&](int k) { cv.rect(0, 0, std::max(rnd(k * W / 8), 1.0f), H); };
  auto right = [&](int k) {
    const float w = std::max(rnd(k * W / 8), 1.0f);
    cv.rect(W - w, 0, w, H);
  };
  switch (c) {
    case 0x2594: upper(1); return true;
    case 0x1FB82: upper(2); return true;
    case 0x1FB83: upper(3); return true;
    case 0x2580: upper(4); return true;
    case 0x1FB84: upper(5); return true;
    case 0x1FB85: upper(6); return true;
    case 0x1FB86: upper(7); return true;
    case 0x2595: right(1); return true;
    case 0x1FB87: right(2); return true;
    case 0x1FB88: right(3); return true;
    case 0x1FB89: right(5); return true;
    case 0x1FB8A: right(6); return true;
    case 0x1FB8B: right(7); return true;
    case 0x2590: cv.rect(cv.Z, 0, std::max(rnd(W / 2), 1.0f), H); return true;
    case 0x2588: cv.rect(0, 0, W, H); return true;
    case 0x2591: cv.rect(0, 0, W, H, 64.0f / 255.0f); return true;
    case 0x2592: cv.rect(0, 0, W, H, 128.0f / 255.0f); return true;
    case 0x2593: cv.rect(0, 0, W, H, 192.0f / 255.0f); return true;
    default: break;
  }
  if (c >= 0x2581 && c <= 0x2587) {
    lower(static_cast<int>(c - 0x2580));
    return true;
  }
  if (c >= 0x2589 && c <= 0x258F) {
    left(static_cast<int>(0x2590 - c));
    return true;
  }
  return false;
}

void draw_quadrant(Canvas& cv, char32_t c) {
  // Bits: upper-left 1, upper-right 2, lower-left 4, lower-right 8.
  static constexpr std::array<uint8_t, 10> kMasks = {4, 8, 1, 1 | 4 | 8, 1 | 8, 1 | 2 | 4, 1 | 2 | 8, 2, 2 | 4, 2 | 4 | 8};
  const uint8_t mask = kMasks[c - 0x2596];
  const float xs = std::max(rnd(cv.W / 2), 1.0f), ys = std::max(rnd(cv.H / 2), 1.0f);
  if (mask & 1) cv.rect(0, 0, xs, ys);
  if (mask & 2) cv.rect(xs, 0, xs, ys);
  if (mask & 4) cv.rect(0, ys, xs, ys);
  if (mask & 8) cv.rect(xs, ys, xs, ys);
}

void draw_sextant(Canvas& cv, char32_t c) {
  // The block lists every combination of the six cells except none, all and
  // the two halves, in increasing order of the cell bit mask.
  unsigned index = c - 0x1FB00;
  unsigned mask = 0;
  for (unsigned m = 1; m < 63; ++m) {
    if (m == 21 || m == 42) continue;
    if (index-- == 0) {
      mask = m;
      break;
    }
  }
  const float xs = std::max(rnd(cv.W / 2), 1.0f), h3 = std::max(rnd(cv.H / 3), 1.0f);
  const float rows[4] = {0, h3, 2 * h3, cv.H};
  for (unsigned cell = 0; cell < 6; ++cell) {
    if (!(mask & (1u << cell))) continue;
    const unsigned row = cell / 2;
    const bool is_right = cell % 2 == 1;
    cv.rect(is_right ? xs : 0, rows[row], is_right ? cv.W - xs : xs, rows[row + 1] - rows[row]);
  }
}

void draw_braille(Canvas& cv, char32_t c) {
  const unsigned bits = c - 0x2800;
  const float radius = std::min(cv.W / 2, cv.H / 4) / 4;
  static constexpr float kX[8] = {1, 1, 1, 3, 3, 3, 1, 3};
  static constexpr float kY[8] = {1, 3, 5, 1, 3, 5, 7, 7};
  for (unsigned dot = 0; dot < 8; ++dot)
    if (bits & (1u << dot)) cv.out.push_back(Circle{radius, kX[dot] * cv.W / 4, kY[dot] * cv.H / 8});
}

void draw_powerline(Canvas& cv, char32_t c) {
  const float W = cv.W, H = cv.H, Y = cv.Y, t = cv.t;
  const float l = (H - 2) / 2;
  const bool mirrored = c == 0xE0B2 || c == 0xE0B3;
  auto emit = [&](Points pts) {
    if (mirrored)
      for (auto& p : pts) p.first = W - p.first;
    cv.polygon(std::move(pts));
  };
  if (c == 0xE0B0 || c == 0xE0B2) {
    if (W >= l) {
      emit({{0, 1}, {l, Y}, {0, H - 1}});
    } else {
      emit({{0, 1}, {W, 1 + W}, {W, H - 1 - W}, {0, H - 1}});
    }
  } else if (c == 0xE0B1 || c == 0xE0B3) {
    const float lp = std::min(l, W);
    emit({{0, 1}, {lp, 1 + lp}, {lp, 1 + lp + t}, {0, 1 + t}});
    emit({{0, H - 1}, {lp, H - 1 - lp}, {lp, H - 1 - lp - t}, {0, H - 1 - t}});
    if (W <= l && 1 + lp + t < H - 1 - lp - t)
      emit({{lp - t, 1 + lp}, {lp, 1 + lp}, {lp, H - 1 - lp}, {lp - t, H - 1 - lp}});
  } else {
    Points pts;
    const float pi = std::numbers::pi_v<float>;
    for (int j = 0; j <= 16; ++j) {
      const float a = j * pi / 16 - pi / 2;
      const float x = W * std::cos(a);
      pts.emplace_back(c == 0xE0B4 ? x : W - x, Y + Y * std::sin(a));
    }
    cv.polygon(std::move(pts));
  }
}

void scale_down(std::vector<BoxShape>& shapes, float s) {
  if (s == 1.0f) return;
  for (BoxShape& shape : shapes) {
    if (auto* r = std::get_if<Rect>(&shape)) {
      r->x /= s;
      r->y /= s;
      r->width /= s;
      r->height /= s;
    } else if (auto* p = std::get_if<Polygon>(&shape)) {
      for (auto& pt : p->points) {
        pt.first /= s;
        pt.second /= s;
      }
    } else if (auto* c = std::get_if<Circle>(&shape)) {
      c->radius /= s;
      c->cx /= s;
      c->cy /= s;
    }
  }
}

}  // namespace

bool is_builtin(char32_t c) {
  return (c >= 0x2500 && c <= 0x259F) || (c >= 0x2800 && c <= 0x28FF) || (c >= 0x1FB00 && c <= 0x1FB3B) ||
         (c >= 0x1FB82 && c <= 0x1FB8B) || (c >= 0xE0B0 && c <= 0xE0B4) || c == 0xE0B6;
}

std::optional<std::vector<BoxShape>> draw(char32_t c, float cell_width, float cell_height, float scale) {
  if (!is_builtin(c)) return std::nullopt;
  const float s = scale > 0 ? scale : 1.0f;
  Canvas cv;
  cv.W = std::max(rnd(cell_width * s), 1.0f);
  cv.H = std::max(rnd(cell_height * s), 1.0f);
  cv.Z = cv.W / 2;
  cv.Y = cv.H / 2;
  cv.t = std::max(rnd(cv.W / 8), 1.0f);

  if (auto arms = single_line_arms(c)) {
    draw_single(cv, *arms);
  } else if (draw_dashed(cv, c)) {
  } else if (c >= 0x2550 && c <= 0x256C) {
    draw_double(cv, c);
  } else if (c >= 0x256D && c <= 0x2570) {
    draw_rounded(cv, c);
  } else if (c >= 0x2571 && c <= 0x2573) {
    draw_diagonal(cv, c);
  } else if (draw_block(cv, c)) {
  } else if (c >= 0x2596 && c <= 0x259F) {
    draw_quadrant(cv, c);
  } else if (c >= 0x1FB00 && c <= 0x1FB3B) {
    draw_sextant(cv, c);
  } else if (c >= 0x2800 && c <= 0x28FF) {
    draw_braille(cv, c);
  } else if (c >= 0xE0B0 && c <= 0xE0B6) {
    draw_powerline(cv, c);
  } else {
    std::string ch;
    append_utf8(ch, c);
    panic("internal error: entered unreachable code: is_builtin 与 draw 的覆盖必须一致: " + ch);
  }
  scale_down(cv.out, s);
  return std::move(cv.out);
}

}  // namespace tivask::terminal::boxdraw
