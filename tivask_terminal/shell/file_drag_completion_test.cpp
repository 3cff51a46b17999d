#include "tivask_terminal/shell/file_drag_completion.h"

#include <gtest/gtest.h>

#include <memory>

namespace tivask::shell {
namespace {

TEST(FileDragCompletion, OnlyTheFirstOutcomeIsDelivered) {
  std::promise<FileDragOutcome> sender;
  auto outcome = sender.get_future();
  auto state = std::make_shared<FileDragState>(std::move(sender));
  complete_file_drag(*state, std::nullopt);
  complete_file_drag(*state, std::string("late failure"));
  state.reset();
  EXPECT_EQ(outcome.get(), std::nullopt);
}

TEST(FileDragCompletion, ReleasedWithoutOutcomeIsCancelled) {
  std::promise<FileDragOutcome> sender;
  auto outcome = sender.get_future();
  auto state = std::make_shared<FileDragState>(std::move(sender));
  auto other_reference = state;
  state.reset();
  EXPECT_EQ(outcome.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
  other_reference.reset();
  EXPECT_EQ(outcome.get(), std::optional<std::string>(kFileDragCancelled));
}

TEST(FileDragCompletion, WaitingSideGoneDropsTheOutcome) {
  std::promise<FileDragOutcome> sender;
  sender.get_future();  // dropped at once
  FileDragState state(std::move(sender));
  complete_file_drag(state, std::string("copy failed"));
}

}  // namespace
}  // namespace tivask::shell
