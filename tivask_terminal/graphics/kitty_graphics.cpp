#include "tivask_terminal/graphics/kitty_graphics.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "tivask_terminal/side/base64.h"
#include "tivask_terminal/graphics/inline_placement.h"
#include "tivask_terminal/term/term.h"

namespace tivask::terminal::graphics {
namespace {

void reply(Term& term, const KittyReplyContext& context, std::optional<std::string_view> error) {
  if (auto bytes = kitty_reply(context, error)) term.send_event(event::PtyWrite{std::move(*bytes)});
}

uint64_t expected_base64_length(uint64_t decoded_bytes) {
  return std::min((decoded_bytes + 2) / 3 * 4, kMaxKittyBase64);
}

uint64_t decoded_length(const KittyControl& control) {
  return static_cast<uint64_t>(*control.source_width) * *control.source_height * control.bytes_per_pixel;
}

uint64_t screen_bit(const Term& term) { return any(term.mode(), TermMode::ALT_SCREEN) ? kAltScreenBit : 0; }

bool handle_alive(const std::weak_ptr<SharedImageHandle>& weak) {
  const auto handle = weak.lock();
  return handle && handle->alive();
}

void kill(const std::weak_ptr<SharedImageHandle>& weak) {
  if (const auto handle = weak.lock()) handle->kill();
}

// A placement entry that still draws.
bool entry_displayed(const std::weak_ptr<KittyPlacementRecord>& weak) {
  const auto record = weak.lock();
  return record && record->image_handle && record->image_handle->alive() && record->live();
}

KittyCellSize cell_size_of(const KittyGraphicsState& state) {
  if (!state.geometry) return {};
  return {static_cast<float>(std::max<uint16_t>(state.geometry->cell_width, 1)),
          static_cast<float>(std::max<uint16_t>(state.geometry->cell_height, 1))};
}

uint64_t cell_count(float v) {
  if (!(v > 0)) return 0;
  const float c = std::ceil(v);
  return c >= 1.8e19f ? UINT64_MAX : static_cast<uint64_t>(c);
}

void store_image(KittyGraphicsState& state, Term& term, const KittyTransmission& transmission, std::string pixels) {
  const auto& control = transmission.control;
  const uint64_t key = transmission.key;
  const uint64_t byte_size = static_cast<uint64_t>(*control.source_width) * *control.source_height * 4;
  kitty_remove_image(state, key);
  while (state.images.size() >= kMaxKittyImages || state.total_bytes + byte_size > kMaxKittyBytes) {
    if (state.queue.empty()) break;
    const auto victim = std::find_if(state.queue.begin(), state.queue.end(),
                                     [&](uint64_t k) { return !kitty_image_displayed(state, k); });
    kitty_remove_image(state, victim != state.queue.end() ? *victim : state.queue.front());
  }
  state.queue.push_back(key);
  state.total_bytes += byte_size;
  state.images[key] = KittyImage{byte_size, std::make_shared<const std::string>(std::move(pixels)),
                                 *control.source_width, *control.source_height, control.bytes_per_pixel, false};
  term.next_reading_epoch();
  term.damage().mark_fully_damaged();
}

void kitty_transmit(KittyGraphicsState& state, Term& term, KittyTransmission transmission, std::string_view chunk) {
  const auto context = kitty_reply_context(transmission.control);
  const uint64_t expected = expected_base64_length(decoded_length(transmission.control));
  if (transmission.base64.size() + chunk.size() > expected) {
    reply(term, context, "E2BIG");
    return;
  }
  transmission.base64.append(chunk);
  if (transmission.control.more_chunks) {
    state.pending = std::move(transmission);
    return;
  }
  auto pixels = base64_decode(transmission.base64);
  if (!pixels || pixels->size() != decoded_length(transmission.control)) {
    reply(term, context, "EINVAL");
    return;
  }
  if (transmission.control.action == 'q') {
    reply(term, context, std::nullopt);
    return;
  }
  store_image(state, term, transmission, std::move(*pixels));
  if (transmission.control.action == 'T') {
    const auto put = kitty_put(state, term, transmission.key, transmission.control);
    const auto* error = std::get_if<std::string>(&put);
    reply(term, context, error ? std::optional<std::string_view>(*error) : std::nullopt);
  } else {
    reply(term, context, std::nullopt);
  }
}

void start_transmission(KittyGraphicsState& state, Term& term, const KittyControl& control, std::string_view payload) {
  const auto context = kitty_reply_context(control);
  if (!control.source_width || !control.source_height ||
      static_cast<uint64_t>(*control.source_width) * *control.source_height == 0) {
    reply(term, context, "EINVAL");
    return;
  }
  if (static_cast<uint64_t>(*control.source_width) * *control.source_height > kMaxKittyPixels) {
    reply(term, context, "E2BIG");
    return;
  }
  uint64_t key = screen_bit(term);
  if (control.image_id.given) {
    key |= control.image_id.value;
  } else {
    key |= ++state.automatic_ids | kAutomaticIdBit;
  }
  kitty_transmit(state, term, KittyTransmission{control, key, {}}, payload);
}

void kitty_delete(KittyGraphicsState& state, Term& term, const KittyControl& control) {
  state.pending.reset();
  const char target = control.delete_target;
  const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(target)));
  const bool free_data = target != lower;
  const uint64_t screen = screen_bit(term);
  std::unordered_set<uint64_t> visible;
  uint64_t target_key = 0;
  if (lower == 'a') {
    visible = visible_kitty_placements(term);
  } else if (lower == 'i') {
    if (!control.image_id.given) return;
    target_key = screen | control.image_id.value;
  } else {
    reply(term, kitty_reply_context(control), "ENOTSUP");
    return;
  }

  std::unordered_set<uint64_t> affected;
  for (auto it = state.placements.begin(); it != state.placements.end();) {
    const auto record = it->second.lock();
    if (!record) {
      it = state.placements.erase(it);
      continue;
    }
    const auto [image_key, placement_key] = it->first;
    const bool deleted = (image_key & kAltScreenBit) == screen && (lower != 'i' || image_key == target_key) &&
                         (!control.placement_id.given || placement_key == control.placement_id.value) &&
                         (lower != 'a' || visible.contains(record->placement_handle_id));
    if (deleted) {
      kill(record->placement_handle);
      affected.insert(image_key);
      it = state.placements.erase(it);
    } else if (!(record->image_handle && record->image_handle->alive() && record->live())) {
      it = state.placements.erase(it);
    } else {
      ++it;
    }
  }
  if (free_data) {
    if (lower == 'i') affected.insert(target_key);
    for (const uint64_t key : affected) {
      if (!kitty_image_displayed(state, key)) {
        kitty_remove_image(state, key);
      } else if (const auto image = state.images.find(key); image != state.images.end()) {
        image->second.delete_when_undisplayed = true;
      }
    }
  }
  term.next_reading_epoch();
  term.damage().mark_fully_damaged();
}

void prune_placements(KittyGraphicsState& state) {
  std::erase_if(state.placements, [](const auto& item) { return !entry_displayed(item.second); });
}

}  // namespace

bool answer_kitty_query(KittyGraphicsState& /*state*/, Term& term, std::string_view control, std::string_view payload) {
  if (!kitty_control_has_item(control, 'a', "q") || kitty_control_has_item(control, 'm', "1")) return false;
  const auto parsed = parse_kitty_control(control);
  if (const auto* error = std::get_if<std::string>(&parsed)) {
    reply(term, kitty_reply_context(control), *error);
    return true;
  }
  const auto& command = std::get<KittyControl>(parsed);
  const auto context = kitty_reply_context(command);
  if (!command.source_width || !command.source_height ||
      static_cast<uint64_t>(*command.source_width) * *command.source_height == 0) {
    reply(term, context, "EINVAL");
  } else if (static_cast<uint64_t>(*command.source_width) * *command.source_height > kMaxKittyPixels ||
             payload.size() > expected_base64_length(decoded_length(command))) {
    reply(term, context, "E2BIG");
  } else {
    const auto pixels = base64_decode(payload);
    const bool ok = pixels && pixels->size() == decoded_length(command);
    reply(term, context, ok ? std::nullopt : std::optional<std::string_view>("EINVAL"));
  }
  return true;
}

void run_kitty_command(KittyGraphicsState& state, Term& term, std::string_view control, std::string_view payload) {
  if (answer_kitty_query(state, term, control, payload)) return;
  const auto parsed = parse_kitty_control(control);
  if (const auto* error = std::get_if<std::string>(&parsed)) {
    if (kitty_control_has_item(control, 'a', "d")) state.pending.reset();
    reply(term, kitty_reply_context(control), *error);
    return;
  }
  const auto& command = std::get<KittyControl>(parsed);
  kitty_housekeeping(state);
  const uint64_t screen = screen_bit(term);
  const auto put = [&] {
    if (!command.image_id.given) return;  // EINVAL, but there is no one to tell
    const auto result = kitty_put(state, term, screen | command.image_id.value, command);
    const auto* error = std::get_if<std::string>(&result);
    reply(term, kitty_reply_context(command), error ? std::optional<std::string_view>(*error) : std::nullopt);
  };

  if (command.action == 'd') {
    kitty_delete(state, term, command);
    return;
  }
  if (command.action == 'p') {
    put();
    return;
  }
  if (state.pending && command.action != 'q') {
    const auto& pending = *state.pending;
    const bool continues = !command.source_width && !command.source_height &&
                           (!command.image_id.given || command.image_id.value == pending.control.image_id.value) &&
                           (pending.key & kAltScreenBit) == screen;
    if (continues) {
      KittyTransmission transmission = std::move(*state.pending);
      state.pending.reset();
      if (command.quiet_given) transmission.control.quiet = command.quiet;
      transmission.control.more_chunks = command.more_chunks;
      kitty_transmit(state, term, std::move(transmission), payload);
      return;
    }
  }
  state.pending.reset();
  start_transmission(state, term, command, payload);
}

std::variant<uint64_t, std::string> kitty_put(KittyGraphicsState& state, Term& term, uint64_t image_key,
                                              const KittyControl& control) {
  if (state.placements.size() > kMaxKittyPlacements - 1) prune_placements(state);
  const auto image = state.images.find(image_key);
  if (image == state.images.end()) return std::string("ENOENT");

  std::shared_ptr<SharedImageHandle> image_handle;
  if (const auto known = state.image_handles.find(image_key); known != state.image_handles.end()) {
    image_handle = known->second.lock();
    if (image_handle && !image_handle->alive()) image_handle.reset();
  }
  if (!image_handle) image_handle = SharedImageHandle::create();
  const auto placement_handle = SharedImageHandle::create();

  auto geometry = kitty_placement_geometry(control, image->second.width, image->second.height, cell_size_of(state));
  if (auto* error = std::get_if<std::string>(&geometry)) return std::move(*error);
  auto placement = std::make_shared<KittyPlacementRecord>(std::move(std::get<KittyPlacementRecord>(geometry)));
  placement->placement_handle = placement_handle;
  placement->image_handle = image_handle;
  placement->placement_handle_id = placement_handle->id();

  const uint64_t placement_key =
      control.placement_id.given ? control.placement_id.value : placement_handle->id() | kAltScreenBit;
  const auto entry_key = std::pair{image_key, placement_key};
  if (const auto old = state.placements.find(entry_key); old != state.placements.end()) {
    if (const auto record = old->second.lock()) kill(record->placement_handle);
  } else if (state.placements.size() >= kMaxKittyPlacements) {
    return std::string("ENOSPC");
  }
  state.placements[entry_key] = placement;
  state.image_handles[image_key] = image_handle;
  place_kitty_cells(term, placement_handle, placement, control.keep_cursor);
  state.announced.erase(image_key);
  return placement_key;
}

std::variant<KittyPlacementRecord, std::string> kitty_placement_geometry(const KittyControl& control,
                                                                         uint32_t image_width, uint32_t image_height,
                                                                         KittyCellSize cell) {
  const float cw = std::max(cell.width, 1.0f);
  const float ch = std::max(cell.height, 1.0f);
  if (control.x >= image_width || control.y >= image_height || static_cast<float>(control.offset_x) >= cw ||
      static_cast<float>(control.offset_y) >= ch) {
    return std::string("EINVAL");
  }
  const uint32_t rest_w = image_width - control.x;
  const uint32_t rest_h = image_height - control.y;
  const float sw = static_cast<float>(control.width.given ? std::min(control.width.value, rest_w) : rest_w);
  const float sh = static_cast<float>(control.height.given ? std::min(control.height.value, rest_h) : rest_h);
  const float ox = static_cast<float>(control.offset_x) / cw;
  const float oy = static_cast<float>(control.offset_y) / ch;

  float k = 1;
  uint64_t columns = 0;
  uint64_t rows = 0;
  if (control.columns.given) {
    k = static_cast<float>(control.columns.value) * cw / sw;
    if (control.rows.given) {
      k = std::min(k, static_cast<float>(control.rows.value) * ch / sh);
      rows = control.rows.value;
    } else {
      rows = cell_count(oy + k * sh / ch);
    }
    columns = control.columns.value;
  } else {
    if (control.rows.given) k = static_cast<float>(control.rows.value) * ch / sh;
    columns = cell_count(ox + k * sw / cw);
    rows = control.rows.given ? control.rows.value : cell_count(oy + k * sh / ch);
  }
  if (columns == 0 || rows == 0 || columns > kMaxPlacementCells || rows > kMaxPlacementCells ||
      columns * rows > kMaxPlacementCells) {
    return std::string("ENOSPC");
  }
  KittyPlacementRecord record;
  record.columns = columns;
  record.rows = rows;
  record.source_x = static_cast<float>(control.x);
  record.source_y = static_cast<float>(control.y);
  record.source_width = sw;
  record.source_height = sh;
  record.drawn_width = k * sw / cw;
  record.drawn_height = k * sh / ch;
  record.offset_x = ox;
  record.offset_y = oy;
  return record;
}

void place_kitty_cells(Term& term, const std::shared_ptr<SharedImageHandle>& placement_handle,
                       const std::shared_ptr<KittyPlacementRecord>& placement, bool keep_cursor) {
  term.grid().raw.note_attachments();
  term.grid().raw.images_changed = true;
  const Cursor saved = term.grid().cursor;
  const std::size_t s0 = saved.point.column.value;
  const int64_t l0 = saved.point.line.value;
  const auto screen_lines = static_cast<int64_t>(term.screen_lines());
  const std::size_t end_column = std::min<uint64_t>(term.columns(), s0 + placement->columns);
  for (uint64_t j = 0; j < placement->rows; ++j) {
    int64_t line = 0;
    if (keep_cursor) {
      line = l0 + static_cast<int64_t>(j);
    } else {
      if (j > 0) {
        term.grid().cursor.point.column = Column(static_cast<uint32_t>(s0));
        term.linefeed();
      }
      line = term.grid().cursor.point.line.value;
    }
    if (line < 0 || line >= screen_lines) break;
    for (std::size_t x = s0; x < end_column; ++x) {
      write_image_cell(term, Point(Line(static_cast<int32_t>(line)), Column(static_cast<uint32_t>(x))),
                       CellImage{placement_handle, x - s0, j, placement}, false);
    }
  }
  Cursor& cursor = term.grid().cursor;
  if (keep_cursor) {
    cursor.point = saved.point;
    cursor.pending_wrap = saved.pending_wrap;
  } else {
    term.linefeed();
    const uint64_t right = s0 + placement->columns;
    term.grid().cursor.point.column = Column(static_cast<uint32_t>(std::min<uint64_t>(term.columns() - 1, right)));
    term.grid().cursor.pending_wrap = right >= term.columns();
  }
  term.damage().mark_fully_damaged();
}

void kitty_housekeeping(KittyGraphicsState& state) {
  std::erase_if(state.image_handles, [&](const auto& item) {
    if (handle_alive(item.second)) return false;
    state.announced.erase(item.first);
    return true;
  });
  std::vector<uint64_t> doomed;
  for (const auto& [key, image] : state.images) {
    if (image.delete_when_undisplayed && !kitty_image_displayed(state, key)) doomed.push_back(key);
  }
  for (const uint64_t key : doomed) kitty_remove_image(state, key);
}

bool kitty_image_displayed(const KittyGraphicsState& state, uint64_t image_key) {
  for (auto it = state.placements.lower_bound({image_key, 0});
       it != state.placements.end() && it->first.first == image_key; ++it) {
    if (entry_displayed(it->second)) return true;
  }
  return false;
}

void kitty_remove_image(KittyGraphicsState& state, uint64_t image_key) {
  if (const auto handle = state.image_handles.find(image_key); handle != state.image_handles.end()) {
    kill(handle->second);
    state.image_handles.erase(handle);
  }
  auto it = state.placements.lower_bound({image_key, 0});
  while (it != state.placements.end() && it->first.first == image_key) {
    if (const auto record = it->second.lock()) kill(record->placement_handle);
    it = state.placements.erase(it);
  }
  state.announced.erase(image_key);
  if (const auto image = state.images.find(image_key); image != state.images.end()) {
    state.total_bytes -= image->second.byte_size;
    state.images.erase(image);
  }
  std::erase(state.queue, image_key);
}

void kitty_reset(KittyGraphicsState& state) {
  for (const auto& [key, handle] : state.image_handles) kill(handle);
  state.queue.clear();
  state.pending.reset();
  state.images = {};
  state.image_handles = {};
  state.placements.clear();
  state.announced = {};
  state.total_bytes = 0;
  state.automatic_ids = 0;
}

std::unordered_set<uint64_t> visible_kitty_placements(const Term& term) {
  std::unordered_set<uint64_t> visible;
  const Grid& grid = term.grid();
  for (std::size_t line = 0; line < term.screen_lines(); ++line) {
    const Row& row = grid.row(Line(static_cast<int32_t>(line)));
    for (std::size_t x = 0; x < row.occ(); ++x) {
      const Cell& cell = row[Column(static_cast<uint32_t>(x))];
      if (!cell.extra || !cell.extra->image) continue;
      const CellImage& fragment = *cell.extra->image;
      if (!fragment.image || !fragment.image->alive() || !fragment.placement) continue;
      const auto& record = kitty_placement_record(*fragment.placement);
      if (record.image_handle && record.image_handle->alive() && record.live()) {
        visible.insert(record.placement_handle_id);
      }
    }
  }
  return visible;
}

void announce_kitty_images(KittyGraphicsState& state, const EventMailbox& mailbox) {
  kitty_housekeeping(state);
  for (const auto& [key, weak_handle] : state.image_handles) {
    if (state.announced.contains(key)) continue;
    const auto image = state.images.find(key);
    const auto handle = weak_handle.lock();
    if (image == state.images.end() || !handle || !handle->alive()) continue;
    for (auto it = state.placements.lower_bound({key, 0}); it != state.placements.end() && it->first.first == key;
         ++it) {
      const auto record = it->second.lock();
      if (!record || !record->image_handle || !record->image_handle->alive() || !record->live()) continue;
      auto payload = std::make_shared<KittyImageReadyPayload>();
      payload->pixels = image->second.pixels;
      payload->bytes_per_pixel = image->second.bytes_per_pixel;
      payload->handle = record->image_handle;
      payload->image_id = record->image_handle->id();
      payload->columns = record->columns;
      payload->rows = record->rows;
      payload->width = static_cast<float>(image->second.width);
      payload->height = static_cast<float>(image->second.height);
      payload->pixels_per_column = payload->width / static_cast<float>(record->columns);
      payload->pixels_per_row = payload->height / static_cast<float>(record->rows);
      mailbox.push(event::KittyImageReady{std::move(payload)});
      state.announced.insert(key);
      break;
    }
  }
}

}  // namespace tivask::terminal::graphics
