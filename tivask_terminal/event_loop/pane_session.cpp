#include "tivask_terminal/event_loop/pane_session.h"

#include <algorithm>

#include "base/env.h"

namespace tivask::terminal {
namespace {

// The token as the child will see it: the command's variables, then the
// pane's own, then the inherited ones.
std::optional<std::string> child_hook_token(const tty::PtyOptions& options) {
  constexpr std::string_view kName = "MIRVOL_REMOTE_HOOK_TOKEN";
  if (options.shell) {
    if (auto own = options.shell->env.find(std::string(kName)); own != options.shell->env.end()) return own->second;
  }
  if (auto own = options.env.find(std::string(kName)); own != options.env.end()) return own->second;
  if (options.clear_env) return std::nullopt;
  return env_var(kName.data());
}

}  // namespace

PaneSession::~PaneSession() { close(); }

void PaneSession::close() {
  if (!thread_.joinable()) return;
  sender_.shutdown();
  thread_.join();
}

Result<PaneSession> start_pane_session(const TermConfig& config, const tty::PtyOptions& options,
                                       tty::WindowSize size, std::unique_ptr<OutputSideChannels> side_channels) {
  auto channel = event_loop_channel();
  if (!channel) return fail(channel.error());
  auto pty = tty::create_pty(options, size);
  if (!pty) return fail(pty.error());

  auto [mailbox, receiver] = EventMailbox::channel();
  const auto columns = std::max<std::size_t>(size.columns, 1);
  const auto lines = std::max<std::size_t>(size.lines, 1);
  auto terminal = std::make_shared<FairMutex<Term>>(config, columns, lines, mailbox);

  EventLoopOptions loop_options;
  loop_options.drain_on_exit = options.drain_on_exit;
  loop_options.record = pty_record_enabled();
  loop_options.hook_token = child_hook_token(options);
  const pid_t child_pid = (*pty)->child_pid();
  auto loop = std::make_unique<EventLoop>(std::move(*pty), channel->poller, std::move(channel->receiver), terminal,
                                          mailbox, std::move(loop_options), std::move(side_channels));
  PaneSession session(std::move(terminal), channel->sender, std::move(receiver), child_pid);
  session.sender_.send_window_size(size);
  session.thread_ = spawn_event_loop(std::move(loop));
  return session;
}

}  // namespace tivask::terminal
