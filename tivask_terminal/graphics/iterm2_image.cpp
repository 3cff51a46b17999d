#include "tivask_terminal/graphics/iterm2_image.h"

#include <algorithm>
#include <cmath>

#include "tivask_terminal/side/base64.h"
#include "base/utf8.h"
#include "tivask_terminal/side/decimal.h"

namespace tivask::terminal::graphics {
namespace {

inline constexpr uint64_t kMaxPlacementCells = 16'384;

// Splits at `separator`; calls `piece` for each piece.
template <class F>
void for_each_piece(std::string_view text, char separator, F piece) {
  for (;;) {
    const auto end = text.find(separator);
    piece(text.substr(0, end));
    if (end == std::string_view::npos) return;
    text.remove_prefix(end + 1);
  }
}

bool has_inline_flag(std::string_view arguments) {
  bool found = false;
  for_each_piece(arguments, ';', [&](std::string_view piece) { found = found || piece == "inline=1"; });
  return found;
}

std::optional<std::string> decode_payload(std::string_view data) {
  if (auto decoded = base64_decode(data)) return decoded;
  std::string compact;
  compact.reserve(data.size());
  for (char c : data) {
    if (c != '\t' && c != '\n' && c != '\f' && c != '\r' && c != ' ') compact.push_back(c);
  }
  return base64_decode(compact);
}

float ceil_count(float v) { return std::max(std::ceil(v), 0.0f); }

}  // namespace

std::optional<ImageDimension> parse_image_dimension(std::string_view text) {
  if (text == "auto") return ImageDimension{};
  ImageDimension dimension{ImageDimension::Kind::Cells, 0};
  if (text.ends_with("px")) {
    dimension.kind = ImageDimension::Kind::Pixels;
    text.remove_suffix(2);
  } else if (text.ends_with("%")) {
    dimension.kind = ImageDimension::Kind::Percent;
    text.remove_suffix(1);
  }
  const auto number = parse_decimal<uint32_t>(text);
  if (!number || *number == 0) return std::nullopt;
  dimension.value = *number;
  return dimension;
}

std::optional<Iterm2Arguments> parse_iterm2_arguments(std::string_view text) {
  if (utf8_error_offset(text)) return std::nullopt;
  Iterm2Arguments arguments;
  bool ok = true;
  for_each_piece(text, ';', [&](std::string_view piece) {
    const auto eq = piece.find('=');
    if (eq == std::string_view::npos || !ok) return;
    const auto key = piece.substr(0, eq);
    const auto value = piece.substr(eq + 1);
    if (key == "width" || key == "height") {
      const auto dimension = parse_image_dimension(value);
      if (!dimension) {
        ok = false;
        return;
      }
      (key == "width" ? arguments.width : arguments.height) = *dimension;
    } else if (key == "preserveAspectRatio") {
      arguments.preserve_aspect_ratio = value != "0";
    }
  });
  if (!ok) return std::nullopt;
  return arguments;
}

std::optional<InlineFileImage> parse_iterm2_file(std::string_view body) {
  if (body.size() <= 4 || !body.starts_with("File=")) return std::nullopt;
  body.remove_prefix(5);
  const auto colon = body.find(':');
  if (colon == std::string_view::npos || colon == 0) return std::nullopt;
  const auto argument_text = body.substr(0, colon);
  if (!has_inline_flag(argument_text)) return std::nullopt;
  auto arguments = parse_iterm2_arguments(argument_text);
  if (!arguments) return std::nullopt;
  auto file = decode_payload(body.substr(colon + 1));
  if (!file) return std::nullopt;
  const auto size = image_file_size(*file);
  if (!size) return std::nullopt;
  return InlineFileImage{std::move(*file), *arguments, *size};
}

std::optional<ImageCellSize> iterm2_image_size(const Iterm2Arguments& arguments, PixelSize image,
                                               CellGeometry geometry, uint32_t start_column) {
  using Kind = ImageDimension::Kind;
  const float cw = static_cast<float>(std::max<uint32_t>(geometry.cell_width, 1));
  const float ch = static_cast<float>(std::max<uint32_t>(geometry.cell_height, 1));
  const float columns = static_cast<float>(geometry.columns);
  const float lines = static_cast<float>(geometry.screen_lines);
  const float W = static_cast<float>(image.width);
  const float H = static_cast<float>(image.height);

  std::optional<float> f;
  const float wn = static_cast<float>(arguments.width.value);
  switch (arguments.width.kind) {
    case Kind::Cells: f = wn * cw; break;
    case Kind::Pixels: f = wn; break;
    case Kind::Percent: f = wn * (columns * cw) / 100.0f; break;
    case Kind::Auto: break;
  }
  float o = 0;
  const float hn = static_cast<float>(arguments.height.value);
  switch (arguments.height.kind) {
    case Kind::Cells: o = hn * ch; break;
    case Kind::Pixels: o = hn; break;
    case Kind::Percent: o = ch * lines * hn / 100.0f; break;
    case Kind::Auto:
      if (f) {
        o = *f * H / W;
      } else {
        f = W;
        o = H;
      }
      break;
  }
  if (image.width == 0 || image.height == 0 || geometry.columns == 0) return std::nullopt;
  if (!f) f = o * W / H;

  const float available = start_column >= geometry.columns ? 0.0f : (columns - static_cast<float>(start_column)) * cw;
  float v = std::min(available, *f);
  float h = available < *f ? available / *f * o : o;
  const float cols = ceil_count(v / cw);
  const float rows = ceil_count(h / ch);
  if (cols < 1 || rows < 1 || cols * rows > static_cast<float>(kMaxPlacementCells)) return std::nullopt;
  if (arguments.preserve_aspect_ratio) {
    const float kw = v / W;
    const float kh = h / H;
    const float k = kh < kw ? kh : kw;  // a NaN comparison keeps v / W
    v = W * k;
    h = H * k;
  }
  return ImageCellSize{static_cast<uint64_t>(cols), static_cast<uint64_t>(rows), v, h, cw, ch};
}

}  // namespace tivask::terminal::graphics
