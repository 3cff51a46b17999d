#include "tivask_terminal/graphics/sixel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace tivask::terminal::graphics {
namespace {

using Pixel = std::array<uint8_t, 4>;

constexpr uint8_t percent_byte(uint32_t p) { return static_cast<uint8_t>((p * 255 + 50) / 100); }

constexpr Pixel percent_pixel(uint32_t r, uint32_t g, uint32_t b) {
  return Pixel{percent_byte(r), percent_byte(g), percent_byte(b), 255};
}

constexpr std::array<Pixel, 256> make_default_palette() {
  constexpr uint8_t kVt340[16][3] = {{0, 0, 0},    {20, 20, 80}, {80, 13, 13}, {20, 80, 20}, {80, 20, 80}, {20, 80, 80},
                                     {80, 80, 20}, {53, 53, 53}, {26, 26, 26}, {33, 33, 60}, {60, 26, 26}, {33, 60, 33},
                                     {60, 33, 60}, {33, 60, 60}, {60, 60, 33}, {80, 80, 80}};
  std::array<Pixel, 256> palette{};
  for (uint32_t i = 0; i < 16; ++i) palette[i] = percent_pixel(kVt340[i][0], kVt340[i][1], kVt340[i][2]);
  for (uint32_t i = 0; i < 216; ++i) palette[16 + i] = percent_pixel(i / 36 * 20, (i / 6) % 6 * 20, i % 6 * 20);
  for (uint32_t i = 0; i < 24; ++i) {
    const uint32_t grey = 100 * i / 23;
    palette[232 + i] = percent_pixel(grey, grey, grey);
  }
  return palette;
}
constexpr auto kDefaultPalette = make_default_palette();

bool skipped_in_params(uint8_t b) { return b <= 0x17 || b == 0x19 || (b >= 0x1C && b <= 0x1F) || b == 0x7F; }
bool skipped_in_data(uint8_t b) { return skipped_in_params(b) || b == 0x20; }
bool is_sixel(uint8_t b) { return b >= 0x3F && b <= 0x7E; }

// Decimal parameters separated by ';', as in raster attributes and colour
// introducers.
struct ParamList {
  std::array<uint32_t, 5> values{};
  std::size_t count = 0;
};

class SixelParser {
 public:
  SixelParser(std::string_view body, const SixelTarget* target) : in_(body), target_(target) {}

  std::optional<SixelGeometry> run() {
    if (!read_introducer()) return std::nullopt;
    while (pos_ < in_.size()) {
      const auto b = static_cast<uint8_t>(in_[pos_++]);
      if (!data_byte(b)) return std::nullopt;
      if (width_extent_ > kMaxSixelSide || height_extent_ > kMaxSixelSide) return std::nullopt;
    }
    const uint32_t height = (transparent_ || raster_height_given_) ? height_extent_
                                                                   : std::min(last_band_end_, kMaxSixelSide);
    const uint64_t corrected = (static_cast<uint64_t>(height) * pan_ + pad_ - 1) / pad_;
    if (corrected > kMaxSixelSide || width_extent_ == 0 || height == 0) return std::nullopt;
    return SixelGeometry{width_extent_, height, pan_, pad_, transparent_};
  }

 private:
  bool read_introducer() {
    std::array<uint32_t, 3> params{};
    std::size_t index = 0;
    for (;;) {
      if (pos_ >= in_.size()) return false;
      const auto b = static_cast<uint8_t>(in_[pos_++]);
      if (b >= '0' && b <= '9') {
        if (!accumulate(params[index], b)) return false;
      } else if (b == ';') {
        if (++index >= params.size()) return false;
      } else if (!skipped_in_params(b)) {
        if (b != 'q' || params[1] > 2) return false;
        break;
      }
    }
    const uint32_t p1 = params[0];
    pan_ = p1 <= 1 ? 2 : p1 == 2 ? 5 : p1 <= 4 ? 3 : p1 <= 6 ? 2 : 1;
    pad_ = 1;
    transparent_ = params[1] == 1;
    return true;
  }

  static bool accumulate(uint32_t& value, uint8_t digit) {
    const uint64_t next = static_cast<uint64_t>(value) * 10 + (digit - '0');
    if (next > UINT32_MAX) return false;
    value = static_cast<uint32_t>(next);
    return true;
  }

  // Reads up to `max` parameters; stops before the first byte that is none
  // of digit, ';' or skipped.
  bool read_params(ParamList& list, std::size_t max) {
    bool any = false;
    std::size_t index = 0;
    while (pos_ < in_.size()) {
      const auto b = static_cast<uint8_t>(in_[pos_]);
      if (b >= '0' && b <= '9') {
        if (!accumulate(list.values[index], b)) return false;
        any = true;
      } else if (b == ';') {
        if (++index >= max) return false;
        any = true;
      } else if (!skipped_in_params(b)) {
        break;
      }
      ++pos_;
    }
    list.count = any ? index + 1 : 0;
    return true;
  }

  bool data_byte(uint8_t b) {
    if (is_sixel(b)) return paint(b - 0x3F, 1);
    switch (b) {
      case '!': return repeat();
      case '"': return raster();
      case '#': return colour();
      case '$':
        x_ = 0;
        return true;
      case '-':
        if (band_ > 4090) return false;
        band_ += 6;
        x_ = 0;
        return true;
      default: return skipped_in_data(b);
    }
  }

  bool repeat() {
    uint32_t count = 0;
    while (pos_ < in_.size()) {
      const auto b = static_cast<uint8_t>(in_[pos_++]);
      if (b >= '0' && b <= '9') {
        if (!accumulate(count, b)) return false;
      } else if (skipped_in_params(b)) {
        continue;
      } else {
        if (!is_sixel(b)) return false;
        return paint(b - 0x3F, std::max<uint32_t>(count, 1));
      }
    }
    return false;
  }

  bool raster() {
    ParamList list;
    if (!read_params(list, 4) || list.count < 2) return false;
    pan_ = std::max<uint32_t>(list.values[0], 1);
    pad_ = std::max<uint32_t>(list.values[1], 1);
    width_extent_ = std::max(width_extent_, list.values[2]);
    height_extent_ = std::max(height_extent_, list.values[3]);
    if (list.values[3] != 0) raster_height_given_ = true;
    return true;
  }

  bool colour() {
    ParamList list;
    if (!read_params(list, 5)) return false;
    if (list.count != 1 && list.count != 5) return false;
    const auto& v = list.values;
    if (v[0] > 255) return false;
    register_ = v[0];
    if (list.count == 1) return true;
    if (v[1] == 1) {
      if (v[2] > 360 || v[3] > 100 || v[4] > 100) return false;
      const Rgb rgb = hls_to_rgb(v[2], v[3], v[4]);
      palette_[register_] = Pixel{rgb.r, rgb.g, rgb.b, 255};
    } else if (v[1] == 2) {
      if (v[2] > 100 || v[3] > 100 || v[4] > 100) return false;
      palette_[register_] = percent_pixel(v[2], v[3], v[4]);
    } else {
      return false;
    }
    return true;
  }

  bool paint(uint32_t bits, uint32_t count) {
    work_ += 6ull * count;
    if (work_ > kMaxSixelWork) return false;
    const uint64_t x_end = static_cast<uint64_t>(x_) + count;
    if (x_end > kMaxSixelSide) return false;
    const uint32_t row_end = bits == 0 ? band_ : band_ + (32 - static_cast<uint32_t>(__builtin_clz(bits)));
    if (row_end > kMaxSixelSide) return false;
    last_band_end_ = band_ + 6;
    if (bits != 0 || transparent_) height_extent_ = std::max(height_extent_, row_end);
    width_extent_ = std::max(width_extent_, static_cast<uint32_t>(x_end));
    if (target_ && bits != 0) {
      if (x_end > target_->stride || row_end > target_->rows) return false;
      const Pixel& colour = palette_[register_];
      uint32_t packed;
      std::memcpy(&packed, colour.data(), 4);
      for (uint32_t y = 0; y < 6; ++y) {
        if (!(bits & (1u << y))) continue;
        auto* row = target_->pixels + ((static_cast<std::size_t>(band_) + y) * target_->stride + x_) * 4;
        for (uint32_t i = 0; i < count; ++i) std::memcpy(row + i * 4, &packed, 4);
      }
    }
    x_ = static_cast<uint32_t>(x_end);
    return true;
  }

  std::string_view in_;
  std::size_t pos_ = 0;
  const SixelTarget* target_;
  std::array<Pixel, 256> palette_ = kDefaultPalette;
  uint32_t register_ = 0;
  uint32_t x_ = 0;
  uint32_t band_ = 0;
  uint32_t width_extent_ = 0;
  uint32_t height_extent_ = 0;
  uint32_t last_band_end_ = 0;
  bool raster_height_given_ = false;
  uint32_t pan_ = 2;
  uint32_t pad_ = 1;
  bool transparent_ = false;
  uint64_t work_ = 0;
};

}  // namespace

std::optional<SixelGeometry> decode_sixel(std::string_view bytes, const SixelTarget* target) {
  if (bytes.size() < 4 || bytes.substr(0, 2) != "\x1bP" || bytes.substr(bytes.size() - 2) != "\x1b\\") {
    return std::nullopt;
  }
  return SixelParser(bytes.substr(2, bytes.size() - 4), target).run();
}

std::optional<SixelImage> scan_sixel(std::string bytes) {
  if (bytes.size() > kMaxSixelBytes) return std::nullopt;
  const auto geometry = decode_sixel(bytes);
  if (!geometry) return std::nullopt;
  SixelImage image;
  image.data = std::make_shared<const std::string>(std::move(bytes));
  image.pan = geometry->pan;
  image.pad = geometry->pad;
  image.width = geometry->width;
  image.height = geometry->height;
  image.transparent = geometry->transparent;
  return image;
}

std::optional<std::vector<uint8_t>> decode_sixel_rgba(const SixelImage& image, Rgb background) {
  if (!image.data || image.width == 0 || image.height == 0 || image.width > kMaxSixelSide ||
      image.height > kMaxSixelSide) {
    return std::nullopt;
  }
  const std::size_t count = static_cast<std::size_t>(image.width) * image.height;
  std::vector<uint8_t> pixels(count * 4, 0);
  if (!image.transparent) {
    for (std::size_t i = 0; i < count; ++i) {
      pixels[i * 4] = background.r;
      pixels[i * 4 + 1] = background.g;
      pixels[i * 4 + 2] = background.b;
      pixels[i * 4 + 3] = 255;
    }
  }
  const SixelTarget target{pixels.data(), image.width, image.height};
  const auto geometry = decode_sixel(*image.data, &target);
  if (!geometry || geometry->width != image.width || geometry->height != image.height) return std::nullopt;
  return pixels;
}

Rgb hls_to_rgb(uint32_t hue, uint32_t lightness, uint32_t saturation) {
  const float h = static_cast<float>(hue < 120 ? hue + 240 : hue - 120);
  const float l = static_cast<float>(lightness) / 100.0f;
  const float s = static_cast<float>(saturation) / 100.0f;
  const float sector_pos = h / 60.0f;
  const float c = (1.0f - std::fabs(2.0f * l - 1.0f)) * s;
  const float x = c * (1.0f - std::fabs(std::fmod(sector_pos, 2.0f) - 1.0f));
  const float m = l - c / 2.0f;
  float r = 0, g = 0, b = 0;
  switch (static_cast<int>(std::floor(sector_pos))) {
    case 0: r = c, g = x; break;
    case 1: r = x, g = c; break;
    case 2: g = c, b = x; break;
    case 3: g = x, b = c; break;
    case 4: r = x, b = c; break;
    default: r = c, b = x; break;
  }
  const auto channel = [m](float v) {
    return static_cast<uint8_t>(std::clamp(std::round((v + m) * 255.0f), 0.0f, 255.0f));
  };
  return Rgb{channel(r), channel(g), channel(b)};
}

}  // namespace tivask::terminal::graphics
