#include "tivask_terminal/event_loop/event_loop.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <atomic>

#include "base/fd_io.h"
#include "base/log.h"
#include "base/thread.h"
#include "tivask_terminal/graphics/pane_images.h"
#include "tivask_terminal/side/pane_side_channels.h"
#include "tivask_terminal/tty/boot_trace.h"

namespace tivask::terminal {
namespace {

constexpr std::string_view kTarget = "tivask_terminal::event_loop";
constexpr std::uint64_t kPtyKey = 1;
constexpr std::uint64_t kChildKey = 2;
// Read passes that drain the output before a resize or after the shell
// exited; a process that keeps writing must not hold the loop for ever.
constexpr int kMaxDrainPasses = 16;

// Process-wide counters of the boot trace.
std::atomic<std::uint64_t> g_reads{0};
std::atomic<std::uint64_t> g_empty_wakes{0};
std::atomic<std::uint64_t> g_writes{0};

void trace_read(std::string_view bytes) {
  if (!tty::boot_trace_enabled()) return;
  const auto count = ++g_reads;
  if (count == 1) tty::boot_trace("first conout bytes");
  if (count <= 12) {
    tty::boot_trace(fmt::format("conout chunk {} ({} bytes): {}", count, bytes.size(), tty::escape_for_trace(bytes)));
  }
}

void trace_write(std::string_view bytes) {
  if (!tty::boot_trace_enabled()) return;
  const auto count = ++g_writes;
  if (count <= 12) {
    tty::boot_trace(fmt::format("conin write {} ({} bytes): {}", count, bytes.size(), tty::escape_for_trace(bytes)));
  }
}

// The grid as a resize leaves it; screen rows holding the prompt glyph U+276F
// show where a shell redrew its prompt.
void resize_trace(std::string_view phase, const Term& term) {
  if (!tty::resize_trace_enabled()) return;
  std::vector<std::size_t> prompts;
  for (std::size_t line = 0; line < term.screen_lines(); ++line) {
    const auto& row = term.grid().row(Line(static_cast<std::int32_t>(line)));
    for (std::size_t column = 0; column < term.columns(); ++column) {
      if (row[Column(static_cast<std::uint32_t>(column))].c == U'\u276F') {
        prompts.push_back(line);
        break;
      }
    }
  }
  const auto& cursor = term.grid().cursor;
  const auto line = fmt::format(
      "[tivask:resize-trace] {} grid={}x{} cursor={}:{} wrap={} history={} display_offset={} prompts={}\n", phase,
      term.columns(), term.screen_lines(), cursor.point.line.value, cursor.point.column.value, cursor.pending_wrap,
      term.history_size(), term.grid().display_offset(), prompts);
  std::fwrite(line.data(), 1, line.size(), stderr);
}

template <class... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};
// Clang 16 does not deduce aggregate bases on its own.
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

}  // namespace

bool pty_record_enabled() {
  static const bool enabled = std::getenv("TIVASK_PTY_RECORD") != nullptr;
  return enabled;
}

EventLoop::EventLoop(std::unique_ptr<tty::Pty> pty, std::shared_ptr<tty::Poller> poller, EventLoopReceiver receiver,
                     SharedTerm terminal, EventMailbox mailbox, EventLoopOptions options,
                     std::unique_ptr<OutputSideChannels> side_channels)
    : pty_(std::move(pty)),
      poller_(std::move(poller)),
      receiver_(std::move(receiver)),
      terminal_(std::move(terminal)),
      mailbox_(std::move(mailbox)),
      options_(std::move(options)),
      output_(side_channels ? std::move(side_channels)
                            : std::make_unique<PaneSideChannels>(std::make_unique<graphics::PaneImages>()),
              std::move(options_.native_result_classifier)),
      buffer_(kReadBufferSize) {
  output_.hook_token = std::move(options_.hook_token);
}

EventLoop::~EventLoop() = default;

std::optional<std::chrono::nanoseconds> EventLoop::poll_timeout() const {
  const auto deadline = output_.processor.sync_deadline();
  if (!deadline) return std::nullopt;
  return std::max(*deadline - Processor::Clock::now(), Processor::Clock::duration::zero());
}

void EventLoop::run() {
  if (options_.record) {
    recording_.reset(::open("tivask.recording", O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    if (!recording_) log::warn(kTarget, "Could not create the pty recording: {}", Error::from_errno(errno).what());
  }
  if (auto registered = pty_->child_watcher().register_with(*poller_, kChildKey); !registered) {
    end_with_error("event loop polling error: " + registered.error().what());
    return;
  }
  update_registration();

  std::vector<tty::PollEvent> events;
  std::vector<EventLoopMsg> messages;
  while (true) {
    auto waited = poller_->wait(events, poll_timeout());
    if (!waited) {
      if (waited.error().kind == ErrorKind::interrupted) continue;
      log::error(kTarget, "Event loop polling error: {}", waited.error().what());
      end_with_error("event loop polling error: " + waited.error().what());
      break;
    }

    // A synchronized update whose deadline passed is shown as it stands.
    if (const auto deadline = output_.processor.sync_deadline();
        deadline && *deadline <= Processor::Clock::now() && !receiver_.has_pending()) {
      {
        auto guard = terminal_->lock();
        stop_sync(output_, *guard);
      }
      post(event::Wakeup{});
    }
    if (events.empty() && !receiver_.has_pending()) continue;

    messages.clear();
    receiver_.drain(messages);
    bool shutdown = false;
    handle_messages(messages, shutdown);
    if (shutdown) break;

    // Output first: a shell's last words are in the pty when its exit shows.
    bool child_exited = false;
    for (const auto& event : events) {
      if (event.key == kChildKey) {
        child_exited = true;
        continue;
      }
      if (event.readable || event.hangup) read_pass();
      if (event.writable || (event.hangup && wants_write())) write_pass();
    }
    if (child_exited) {
      if (auto exit = pty_->child_watcher().take_exit()) {
        finish_after_exit(*exit);
        break;
      }
    }
    update_registration();
  }

  if (pty_registered_) poller_->remove(pty_->master_fd());
  pty_registered_ = false;
  pty_->child_watcher().deregister(*poller_);
}

void EventLoop::handle_messages(std::vector<EventLoopMsg>& messages, bool& shutdown) {
  PendingResize pending = PendingResize::none;
  tty::WindowSize latest;
  for (auto& message : messages) {
    std::visit(Overloaded{
                   [&](loop_msg::Input& input) {
                     if (!input_closed_) write_queue_.push_back(std::move(input.bytes));
                   },
                   [&](loop_msg::Resize& resize) {
                     pending = PendingResize::full;
                     latest = resize.size;
                   },
                   [&](loop_msg::GridResize& resize) {
                     if (pending != PendingResize::full) pending = PendingResize::grid;
                     latest = resize.size;
                   },
                   [&](loop_msg::WindowSizeUpdate& update) { set_window_size(output_, update.size, mailbox_); },
                   [&](loop_msg::Shutdown&) { shutdown = true; },
               },
               message);
    if (shutdown) return;
  }
  if (pending != PendingResize::none) resize(pending, latest);
}

std::size_t EventLoop::read_pass() {
  if (output_ended_) return 0;
  auto lease = terminal_->lease();
  std::optional<FairMutex<Term>::Guard> data;
  std::size_t processed = 0;
  std::size_t fed = 0;
  std::size_t unprocessed = 0;
  while (processed < kMaxPassBytes) {
    std::size_t got = 0;
    if (!output_ended_ && unprocessed < buffer_.size()) {
      auto read = pty_->read(std::span<char>(buffer_).subspan(unprocessed));
      if (read) {
        got = read->bytes;
        if (read->ended) output_ended_ = true;
      } else {
        log::debug(kTarget, "pty read failed: {}", read.error().what());
      }
    }
    if (got > 0) trace_read(std::string_view(buffer_.data() + unprocessed, got));
    unprocessed += got;
    if (unprocessed == 0) break;

    if (!data) {
      auto attempt = terminal_->try_lock_unfair();
      if (attempt.owns_lock()) {
        data.emplace(std::move(attempt));
      } else if (got > 0 && unprocessed < buffer_.size() && !output_ended_) {
        // The view holds the terminal: keep reading while output comes.
        continue;
      } else {
        data.emplace(terminal_->lock_unfair());
      }
    }

    const std::string_view batch(buffer_.data(), unprocessed);
    if (recording_) {
      if (auto written = write_all(recording_.get(), batch); !written) {
        log::warn(kTarget, "Could not append to the pty recording: {}", written.error().what());
        recording_.reset();
      }
    }
    fed += process_output(output_, **data, mailbox_, batch);
    resize_trace("after-pty-read", **data);
    processed += unprocessed;
    unprocessed = 0;
    if (output_ended_) break;
  }
  // Output held back by a synchronized update does not need a redraw.
  if (processed > 0 && output_.processor.sync_buffer_len() < fed) post(event::Wakeup{});
  if (processed == 0 && tty::boot_trace_enabled() && ++g_empty_wakes <= 8) {
    tty::boot_trace("pty_read: readable wake with no bytes");
  }
  if (output_ended_) drop_pending_writes();
  data.reset();
  return processed;
}

void EventLoop::write_pass() {
  while (!input_closed_) {
    if (!current_write_) {
      if (write_queue_.empty()) return;
      current_write_ = CurrentWrite{std::move(write_queue_.front()), 0};
      write_queue_.pop_front();
    }
    auto& current = *current_write_;
    auto put = pty_->write(std::span<const char>(current.bytes).subspan(current.written));
    if (!put) {
      // Kept queued; the loop goes on.
      log::debug(kTarget, "pty write failed: {}", put.error().what());
      return;
    }
    if (put->ended) {
      drop_pending_writes();
      return;
    }
    if (put->bytes == 0) return;
    trace_write(std::string_view(current.bytes).substr(current.written, put->bytes));
    current.written += put->bytes;
    if (current.written == current.bytes.size()) current_write_.reset();
  }
}

void EventLoop::drop_pending_writes() {
  // The shell's side of the pty is gone: nobody will read this input.
  input_closed_ = true;
  write_queue_.clear();
  current_write_.reset();
}

void EventLoop::resize(PendingResize kind, tty::WindowSize size) {
  // Output produced for the old size is parsed at the old size. A shell that
  // never stops writing must not hold the resize back for ever.
  for (int pass = 0; pass < kMaxDrainPasses && read_pass() >= kMaxPassBytes; ++pass) {
  }
  {
    auto guard = terminal_->lock();
    resize_trace("before-resize", *guard);
    guard->resize(std::max<std::uint16_t>(size.columns, 1), std::max<std::uint16_t>(size.lines, 1));
    resize_trace(kind == PendingResize::full ? "after-resize" : "after-resize-grid", *guard);
  }
  if (kind == PendingResize::full) {
    pty_->resize(size);
    set_window_size(output_, size, mailbox_);
  }
  post(event::Wakeup{});
}

void EventLoop::finish_after_exit(const tty::ChildExit& exit) {
  for (int pass = 0; pass < kMaxDrainPasses && !output_ended_; ++pass) {
    const auto processed = read_pass();
    if (processed == 0 || (processed < kMaxPassBytes && !options_.drain_on_exit)) break;
  }
  if (exit.code) post(event::ChildExit{*exit.code});
  {
    auto guard = terminal_->lock();
    if (output_.side->shell_exited(*guard)) guard->send_event(event::ProgramStatusChanged{});
    guard->send_event(event::Exit{});
  }
  post(event::Wakeup{});
}

void EventLoop::end_with_error(const std::string& text) {
  post(event::LoopError{text});
  {
    auto guard = terminal_->lock();
    if (output_.side->shell_exited(*guard)) guard->send_event(event::ProgramStatusChanged{});
    guard->send_event(event::Exit{});
  }
  post(event::Wakeup{});
}

void EventLoop::update_registration() {
  const bool readable = !output_ended_;
  const bool writable = wants_write() && !input_closed_;
  if (!readable && !writable) {
    // A hung-up pty stays readable for ever; it must leave the poller.
    if (pty_registered_) poller_->remove(pty_->master_fd());
    pty_registered_ = false;
    return;
  }
  if (pty_registered_ && readable == registered_readable_ && writable == registered_writable_) return;
  const tty::Interest interest{.readable = readable, .writable = writable};
  auto done = pty_registered_ ? poller_->modify(pty_->master_fd(), kPtyKey, interest)
                              : poller_->add(pty_->master_fd(), kPtyKey, interest);
  if (!done) {
    log::error(kTarget, "Could not register the pty with the poller: {}", done.error().what());
    return;
  }
  pty_registered_ = true;
  registered_readable_ = readable;
  registered_writable_ = writable;
}

std::thread spawn_event_loop(std::unique_ptr<EventLoop> loop) {
  return std::thread([loop = std::move(loop)]() mutable {
    set_current_thread_name("PTY reader");
    loop->run();
    loop.reset();
  });
}

}  // namespace tivask::terminal
