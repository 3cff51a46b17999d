#include "tivask_app/input/ui/qt_keystroke.h"

#include <gtest/gtest.h>

#include <QKeyEvent>

#include "tivask_app/input/terminal_keymap.h"

namespace tivask::input {
namespace {

std::optional<UiKeystroke> convert(int key, Qt::KeyboardModifiers mods, const QString& text = {}) {
  const QKeyEvent event(QEvent::KeyPress, key, mods, text);
  return keystroke_from_qt(event);
}

TEST(QtKeystroke, MapsKeysTextAndModifiers) {
  auto ctrl_c = convert(Qt::Key_C, Qt::ControlModifier, QString(QChar(3)));
  ASSERT_TRUE(ctrl_c);
  EXPECT_EQ(ctrl_c->key, "c");
  EXPECT_TRUE(ctrl_c->modifiers.control);
  EXPECT_EQ(keystroke_to_terminal_input(*ctrl_c, {}), "\x03");

  auto shift_a = convert(Qt::Key_A, Qt::ShiftModifier, "A");
  EXPECT_EQ(shift_a->key, "a");
  EXPECT_EQ(shift_a->key_char, "A");
  EXPECT_EQ(keystroke_to_terminal_input(*shift_a, {}), std::nullopt);

  EXPECT_EQ(convert(Qt::Key_PageDown, Qt::NoModifier)->key, "pagedown");
  EXPECT_EQ(convert(Qt::Key_F12, Qt::NoModifier)->key, "f12");
  EXPECT_EQ(convert(Qt::Key_Enter, Qt::KeypadModifier, "\r")->key, "enter");
  auto backtab = convert(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(keystroke_to_terminal_input(*backtab, {}), "\x1b[Z");
  EXPECT_EQ(convert(Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, "+")->key, "+");
  EXPECT_TRUE(convert(Qt::Key_X, Qt::MetaModifier)->modifiers.platform);
  EXPECT_FALSE(convert(Qt::Key_unknown, Qt::NoModifier));
}

}  // namespace
}  // namespace tivask::input
