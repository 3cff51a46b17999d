#pragma once
// Everything a pane's terminal side addresses to its view. The variant index
// is the event's tag number, which other modules refer to; keep the order.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "tivask_terminal/grid/color.h"

namespace tivask::terminal {

enum class ClipboardKind : uint8_t { Clipboard, Selection };

// Size of the pane's text area as the view knows it.
struct WindowMetrics {
  uint16_t lines = 0;
  uint16_t columns = 0;
  uint16_t cell_width = 0;
  uint16_t cell_height = 0;
};

// Payloads owned by the image modules.
struct InlineImagePlacedPayload;
struct KittyImageReadyPayload;

namespace event {

struct MouseCursorDirty {};                               // 0
struct Title { std::string text; };                       // 1
struct ResetTitle {};                                     // 2
struct WorkingDirectory { std::string path; };            // 3
struct InlineImagePlaced {                                // 4
  std::shared_ptr<const InlineImagePlacedPayload> payload;
};
struct KittyImageReady {                                  // 5
  std::shared_ptr<const KittyImageReadyPayload> payload;
};
struct CommandStarted {};                                 // 6
struct CommandFinished { std::optional<int32_t> exit_code; };  // 7
struct UserVariable { std::string name; std::string value; };  // 8
struct Notification { std::string text; };                // 9
struct Progress {                                         // 10
  uint8_t state = 0;
  std::optional<uint8_t> progress;
};
struct ProgramStatusChanged {};                           // 11
struct HookMessage { std::string message; };              // 12
struct ClipboardStore { ClipboardKind kind; std::string text; };  // 13
struct ClipboardLoad {                                    // 14
  ClipboardKind kind;
  std::function<std::string(const std::string& clipboard_text)> format;
};
struct ColorRequest {                                     // 15
  std::size_t index;
  std::function<std::string(Rgb color)> format;
};
struct PtyWrite { std::string text; };                    // 16
struct ZmodemDetected { uint8_t direction; };             // 17: 0 upload, 1 download
struct TextAreaSizeRequest {                              // 18
  std::function<std::string(WindowMetrics size)> format;
};
struct CursorBlinkingChange {};                           // 19
struct Wakeup {};                                         // 20
struct Bell {};                                           // 21
struct Exit {};                                           // 22
struct ChildExit { int32_t exit_code; };                  // 23
struct LoopError { std::string text; };                   // 24

}  // namespace event

using TerminalEvent =
    std::variant<event::MouseCursorDirty, event::Title, event::ResetTitle, event::WorkingDirectory,
                 event::InlineImagePlaced, event::KittyImageReady, event::CommandStarted, event::CommandFinished,
                 event::UserVariable, event::Notification, event::Progress, event::ProgramStatusChanged,
                 event::HookMessage, event::ClipboardStore, event::ClipboardLoad, event::ColorRequest,
                 event::PtyWrite, event::ZmodemDetected, event::TextAreaSizeRequest, event::CursorBlinkingChange,
                 event::Wakeup, event::Bell, event::Exit, event::ChildExit, event::LoopError>;

inline std::size_t event_tag(const TerminalEvent& e) { return e.index(); }

template <class Kind>
constexpr std::size_t tag_of() {
  return TerminalEvent(Kind{}).index();
}

}  // namespace tivask::terminal
