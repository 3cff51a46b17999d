#include "tivask_terminal/graphics/image_title.h"

#include "base/log.h"
#include "tivask_terminal/graphics/image_request_registry.h"
#include "tivask_terminal/graphics/inline_placement.h"
#include "tivask_terminal/graphics/kitty_graphics.h"
#include "tivask_terminal/term/term.h"

namespace tivask::terminal::graphics {
namespace {

constexpr std::string_view kTitleTarget = "tivask_terminal::term::title";

// The colour behind an opaque sixel image: the cursor's background (its
// foreground when inverse), resolved through the palette overrides.
std::optional<Color> sixel_background(const Term& term, const SixelImage& image) {
  if (image.transparent) return std::nullopt;
  const Cell& templ = term.grid().cursor.templ;
  const Color colour = templ.has(CellFlags::INVERSE) ? templ.fg : templ.bg;
  std::size_t slot = 0;
  switch (colour.kind()) {
    case Color::Kind::Rgb: return colour;
    case Color::Kind::Named: slot = colour.named(); break;
    case Color::Kind::Indexed: slot = colour.index(); break;
  }
  if (slot < term.colors().size() && term.colors()[slot]) {
    const Rgb rgb = *term.colors()[slot];
    return Color::FromRgb(rgb.r, rgb.g, rgb.b);
  }
  return colour;
}

void place_sixel(Term& term, const InlineImageRequest& request) {
  auto image = std::make_shared<SixelImage>(std::get<SixelImage>(request.source));
  image->background = sixel_background(term, *image);
  const auto placement = place_sixel_image(term, *image, request.cell_width, request.cell_height);
  if (!placement) return;
  auto payload = std::make_shared<InlineImagePlacedPayload>();
  payload->placement = *placement;
  payload->source = std::shared_ptr<const SixelImage>(std::move(image));
  term.send_event(event::InlineImagePlaced{std::move(payload)});
}

void place_file(Term& term, const InlineImageRequest& request) {
  const Cursor& cursor = term.grid().cursor;
  const CellGeometry geometry{static_cast<uint32_t>(term.screen_lines()), static_cast<uint32_t>(term.columns()),
                              request.cell_width, request.cell_height};
  const uint32_t start = cursor.point.column.value + (cursor.pending_wrap ? 1 : 0);
  const auto size =
      iterm2_image_size(request.arguments, PixelSize{request.width, request.height}, geometry, start);
  if (!size) return;
  auto payload = std::make_shared<InlineImagePlacedPayload>();
  payload->placement = place_file_image(term, *size);
  payload->source = std::get<std::shared_ptr<const std::string>>(request.source);
  term.send_event(event::InlineImagePlaced{std::move(payload)});
}

struct RequestRunner {
  Term& term;

  void operator()(const InlineImageRequest& request) const {
    request.is_sixel() ? place_sixel(term, request) : place_file(term, request);
  }
  void operator()(const KittyCommandRequest& request) const {
    const auto state = request.state.lock();
    if (!state) return;
    std::lock_guard lock(state->lock);
    run_kitty_command(*state, term, request.control, request.payload);
  }
  void operator()(const KittyResetRequest& request) const {
    const auto state = request.state.lock();
    if (!state) return;
    std::lock_guard lock(state->lock);
    kitty_reset(*state);
  }
};

}  // namespace

bool run_image_title(Term& term, std::string_view title) {
  const auto id = parse_image_title(title);
  if (!id) return false;
  auto taken = term.image_requests().take(*id);
  switch (taken.lookup) {
    case ImageRequestRegistry::Lookup::Unknown: return false;
    case ImageRequestRegistry::Lookup::Gone:
      log::trace(kTitleTarget, "image request {:x} is gone", *id);
      return true;
    case ImageRequestRegistry::Lookup::Found: std::visit(RequestRunner{term}, *taken.request); return true;
  }
  return false;
}

}  // namespace tivask::terminal::graphics
