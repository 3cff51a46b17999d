#include "tivask_app/config/physical_key.h"

namespace tivask::config {
namespace {

struct ScanName {
  std::uint32_t scancode;
  std::string_view code;
};

constexpr ScanName scan_names[] = {
    {0x01, "Escape"}, {0x02, "Digit1"}, {0x03, "Digit2"}, {0x04, "Digit3"}, {0x05, "Digit4"},
    {0x06, "Digit5"}, {0x07, "Digit6"}, {0x08, "Digit7"}, {0x09, "Digit8"}, {0x0A, "Digit9"},
    {0x0B, "Digit0"}, {0x0C, "Minus"}, {0x0D, "Equal"}, {0x0E, "Backspace"}, {0x0F, "Tab"},
    {0x10, "KeyQ"}, {0x11, "KeyW"}, {0x12, "KeyE"}, {0x13, "KeyR"}, {0x14, "KeyT"},
    {0x15, "KeyY"}, {0x16, "KeyU"}, {0x17, "KeyI"}, {0x18, "KeyO"}, {0x19, "KeyP"},
    {0x1A, "BracketLeft"}, {0x1B, "BracketRight"}, {0x1C, "Enter"}, {0x1D, "ControlLeft"},
    {0x1E, "KeyA"}, {0x1F, "KeyS"}, {0x20, "KeyD"}, {0x21, "KeyF"}, {0x22, "KeyG"},
    {0x23, "KeyH"}, {0x24, "KeyJ"}, {0x25, "KeyK"}, {0x26, "KeyL"}, {0x27, "Semicolon"},
    {0x28, "Quote"}, {0x29, "Backquote"}, {0x2A, "ShiftLeft"}, {0x2B, "Backslash"},
    {0x2C, "KeyZ"}, {0x2D, "KeyX"}, {0x2E, "KeyC"}, {0x2F, "KeyV"}, {0x30, "KeyB"},
    {0x31, "KeyN"}, {0x32, "KeyM"}, {0x33, "Comma"}, {0x34, "Period"}, {0x35, "Slash"},
    {0x36, "ShiftRight"}, {0x37, "NumpadMultiply"}, {0x38, "AltLeft"}, {0x39, "Space"},
    {0x3A, "CapsLock"}, {0x3B, "F1"}, {0x3C, "F2"}, {0x3D, "F3"}, {0x3E, "F4"}, {0x3F, "F5"},
    {0x40, "F6"}, {0x41, "F7"}, {0x42, "F8"}, {0x43, "F9"}, {0x44, "F10"}, {0x45, "Pause"},
    {0x46, "ScrollLock"}, {0x47, "Numpad7"}, {0x48, "Numpad8"}, {0x49, "Numpad9"},
    {0x4A, "NumpadSubtract"}, {0x4B, "Numpad4"}, {0x4C, "Numpad5"}, {0x4D, "Numpad6"},
    {0x4E, "NumpadAdd"}, {0x4F, "Numpad1"}, {0x50, "Numpad2"}, {0x51, "Numpad3"},
    {0x52, "Numpad0"}, {0x53, "NumpadDecimal"}, {0x56, "IntlBackslash"}, {0x57, "F11"},
    {0x58, "F12"}, {0x59, "NumpadEqual"}, {0x64, "F13"}, {0x65, "F14"}, {0x66, "F15"},
    {0x67, "F16"}, {0x68, "F17"}, {0x69, "F18"}, {0x6A, "F19"}, {0x6B, "F20"}, {0x6C, "F21"},
    {0x6D, "F22"}, {0x6E, "F23"}, {0x70, "KanaMode"}, {0x73, "IntlRo"}, {0x76, "F24"},
    {0x79, "Convert"}, {0x7B, "NonConvert"}, {0x7D, "IntlYen"}, {0x7E, "NumpadComma"},
    {0xE010, "MediaTrackPrevious"}, {0xE019, "MediaTrackNext"}, {0xE01C, "NumpadEnter"},
    {0xE01D, "ControlRight"}, {0xE020, "AudioVolumeMute"}, {0xE021, "LaunchApp2"},
    {0xE022, "MediaPlayPause"}, {0xE024, "MediaStop"}, {0xE02E, "AudioVolumeDown"},
    {0xE030, "AudioVolumeUp"}, {0xE032, "BrowserHome"}, {0xE035, "NumpadDivide"},
    {0xE037, "PrintScreen"}, {0xE038, "AltRight"}, {0xE045, "NumLock"}, {0xE047, "Home"},
    {0xE048, "ArrowUp"}, {0xE049, "PageUp"}, {0xE04B, "ArrowLeft"}, {0xE04D, "ArrowRight"},
    {0xE04F, "End"}, {0xE050, "ArrowDown"}, {0xE051, "PageDown"}, {0xE052, "Insert"},
    {0xE053, "Delete"}, {0xE05B, "MetaLeft"}, {0xE05C, "MetaRight"}, {0xE05D, "ContextMenu"},
    {0xE05E, "Power"}, {0xE05F, "Sleep"}, {0xE063, "WakeUp"}, {0xE065, "BrowserSearch"},
    {0xE066, "BrowserFavorites"}, {0xE067, "BrowserRefresh"}, {0xE068, "BrowserStop"},
    {0xE069, "BrowserForward"}, {0xE06A, "BrowserBack"}, {0xE06B, "LaunchApp1"},
    {0xE06C, "LaunchMail"}, {0xE06D, "MediaSelect"},
};

}  // namespace

PhysicalKey scancode_to_physical_key(std::uint32_t scancode) {
  for (const auto& entry : scan_names) {
    if (entry.scancode == scancode) return PhysicalKey{std::string(entry.code), {}};
  }
  return PhysicalKey{{}, NativeKeyCode{NativeKeyKind::windows, scancode & 0xFFFF}};
}

PhysicalKey digit_physical_key(int digit) { return PhysicalKey{"Digit" + std::to_string(digit), {}}; }

}  // namespace tivask::config
