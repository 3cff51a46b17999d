#include "tivask_app/input/ui/qt_keystroke.h"

#include <QKeyEvent>

#include <string_view>

namespace tivask::input {
namespace {

struct NamedQtKey {
  int key;
  std::string_view name;
};

constexpr NamedQtKey named_keys[] = {
    {Qt::Key_Up, "up"},           {Qt::Key_Down, "down"},         {Qt::Key_Left, "left"},
    {Qt::Key_Right, "right"},     {Qt::Key_Home, "home"},         {Qt::Key_End, "end"},
    {Qt::Key_PageUp, "pageup"},   {Qt::Key_PageDown, "pagedown"}, {Qt::Key_Insert, "insert"},
    {Qt::Key_Delete, "delete"},   {Qt::Key_Backspace, "backspace"}, {Qt::Key_Tab, "tab"},
    {Qt::Key_Backtab, "tab"},     {Qt::Key_Return, "enter"},      {Qt::Key_Enter, "enter"},
    {Qt::Key_Escape, "escape"},   {Qt::Key_Space, "space"},       {Qt::Key_Shift, "shift"},
    {Qt::Key_Control, "control"}, {Qt::Key_Alt, "alt"},           {Qt::Key_AltGr, "alt"},
    {Qt::Key_Meta, "super"},      {Qt::Key_Super_L, "super"},     {Qt::Key_Super_R, "super"},
    {Qt::Key_CapsLock, "capslock"}, {Qt::Key_NumLock, "numlock"}, {Qt::Key_ScrollLock, "scrolllock"},
};

std::optional<std::string> key_name(int key, const QString& text) {
  for (const auto& entry : named_keys) {
    if (entry.key == key) return std::string(entry.name);
  }
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return "f" + std::to_string(key - Qt::Key_F1 + 1);
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return std::string(1, static_cast<char>('a' + (key - Qt::Key_A)));
  if (key > 0x20 && key < 0x7F) return std::string(1, static_cast<char>(key));
  if (key > 0x7F && key < 0x110000 && key < Qt::Key_Escape) {
    const char32_t code = static_cast<char32_t>(key);
    return QString::fromUcs4(&code, 1).toLower().toStdString();
  }
  if (!text.isEmpty() && text.at(0).isPrint()) return text.toLower().toStdString();
  return std::nullopt;
}

}  // namespace

std::optional<UiKeystroke> keystroke_from_qt(const QKeyEvent& event) {
  auto name = key_name(event.key(), event.text());
  if (!name) return std::nullopt;
  const Qt::KeyboardModifiers mods = event.modifiers();
  UiKeystroke keystroke;
  keystroke.key = std::move(*name);
  if (!event.text().isEmpty()) keystroke.key_char = event.text().toStdString();
  keystroke.modifiers.control = mods.testFlag(Qt::ControlModifier);
  keystroke.modifiers.alt = mods.testFlag(Qt::AltModifier);
  keystroke.modifiers.shift = mods.testFlag(Qt::ShiftModifier) || event.key() == Qt::Key_Backtab;
  keystroke.modifiers.platform = mods.testFlag(Qt::MetaModifier);
  return keystroke;
}

}  // namespace tivask::input
