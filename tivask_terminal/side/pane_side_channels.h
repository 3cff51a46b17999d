#pragma once
// The side channels of a real pane: the pre-scanner and the ZMODEM detector
// over its output, and the program-status store and reading model the shell
// marks and agent reports feed.

#include <memory>

#include "tivask_terminal/event_loop/side_event.h"
#include "tivask_terminal/side/image_side_channel.h"
#include "tivask_terminal/side/prescan.h"
#include "tivask_terminal/side/zmodem.h"

namespace tivask::terminal {

class PaneSideChannels : public OutputSideChannels {
 public:
  // Without an image channel, image sequences are left to the parser alone.
  explicit PaneSideChannels(std::unique_ptr<ImageSideChannel> images = nullptr) : images_(std::move(images)) {}

  std::vector<SideEvent> scan(std::string_view batch) override;
  std::optional<ZmodemDirection> detect_zmodem(std::string_view batch) override;

  bool prompt_start(Term& term, bool grid_current) override;
  void input_start(Term& term, bool grid_current) override;
  bool command_executed(Term& term, bool grid_current) override;
  void command_finished(Term& term, bool grid_current, std::optional<std::int32_t> exit_code) override;
  bool apply_agent_report(Term& term, const AgentStateReport& report) override;
  bool agent_reported(const Term& term) const override;
  bool full_reset(Term& term) override;
  bool shell_exited(Term& term) override;
  void after_batch(Term& term, const EventMailbox& mailbox) override;
  void window_size_changed(tty::WindowSize size) override;

 private:
  PrescanState prescan_;
  ZmodemDetector zmodem_;
  std::unique_ptr<ImageSideChannel> images_;
};

}  // namespace tivask::terminal
