#pragma once
// What the output pre-scanner finds in a chunk: one side channel each, with
// the offset just past the sequence that carried it.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "tivask_terminal/side/agent_state.h"
#include "tivask_terminal/side/view_message.h"

namespace tivask::terminal {

namespace prescan {
struct WorkingDirectory {
  std::string path;
  bool operator==(const WorkingDirectory&) const = default;
};
struct PromptStart {
  bool operator==(const PromptStart&) const = default;
};
struct CommandStart {
  bool operator==(const CommandStart&) const = default;
};
struct CommandExecuted {
  bool operator==(const CommandExecuted&) const = default;
};
struct CommandFinished {
  std::optional<int32_t> exit_code;
  bool operator==(const CommandFinished&) const = default;
};
struct UserVariable {
  std::string name;
  std::string value;
  bool operator==(const UserVariable&) const = default;
};
struct Notification {
  std::string text;
  bool operator==(const Notification&) const = default;
};
struct Progress {
  uint8_t state = 0;
  std::optional<uint8_t> percent;
  bool operator==(const Progress&) const = default;
};
struct AgentState {
  AgentStateReport report;
  bool operator==(const AgentState&) const = default;
};
struct FullReset {
  bool operator==(const FullReset&) const = default;
};
struct HookMessage {
  std::string token;  // 32 hexadecimal digits
  std::string payload;
  bool operator==(const HookMessage&) const = default;
};
// The OSC 1337 body after "1337;" (it begins "File="), for the image module.
struct InlineImage {
  std::string body;
  bool operator==(const InlineImage&) const = default;
};
struct KittyGraphics {
  std::string control;
  std::string payload;
  bool operator==(const KittyGraphics&) const = default;
};
struct CellSizeQuery {
  bool operator==(const CellSizeQuery&) const = default;
};
struct GraphicsAttributeReply {
  std::string reply;
  bool operator==(const GraphicsAttributeReply&) const = default;
};
// The complete DCS string from ESC P through ESC \, for the image module.
struct SixelImage {
  std::string bytes;
  bool operator==(const SixelImage&) const = default;
};
}  // namespace prescan

using PrescanEventKind =
    std::variant<ViewMessage, prescan::WorkingDirectory, prescan::PromptStart, prescan::CommandStart,
                 prescan::CommandExecuted, prescan::CommandFinished, prescan::UserVariable, prescan::Notification,
                 prescan::Progress, prescan::AgentState, prescan::FullReset, prescan::HookMessage,
                 prescan::InlineImage, prescan::KittyGraphics, prescan::CellSizeQuery,
                 prescan::GraphicsAttributeReply, prescan::SixelImage>;

struct PrescanEvent {
  std::size_t position = 0;  // offset in the chunk just past the sequence
  PrescanEventKind kind;
  bool operator==(const PrescanEvent&) const = default;
};

}  // namespace tivask::terminal
