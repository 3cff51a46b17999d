#include "tivask_terminal/tty/poller.h"

#include <sys/epoll.h>
#include <sys/eventfd.h>

#include <array>
#include <cerrno>
#include <limits>

namespace tivask::tty {
namespace {

// The wake descriptor's key; the event loop's own keys are small numbers.
constexpr std::uint64_t kWakeKey = std::numeric_limits<std::uint64_t>::max();

std::uint32_t epoll_mask(Interest interest) {
  std::uint32_t mask = 0;
  if (interest.readable) mask |= EPOLLIN | EPOLLRDHUP;
  if (interest.writable) mask |= EPOLLOUT;
  return mask;
}

int timeout_ms(std::optional<std::chrono::nanoseconds> timeout) {
  if (!timeout) return -1;
  if (timeout->count() <= 0) return 0;
  // Round up so a deadline is never reported before it has passed.
  const auto ms = std::chrono::ceil<std::chrono::milliseconds>(*timeout).count();
  return ms > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(ms);
}

}  // namespace

Poller::Poller(UniqueFd epoll, UniqueFd wake) : epoll_(std::move(epoll)), wake_fd_(std::move(wake)) {}

Result<std::shared_ptr<Poller>> Poller::create() {
  UniqueFd epoll(::epoll_create1(EPOLL_CLOEXEC));
  if (!epoll) return fail_errno(errno, "epoll_create1");
  UniqueFd wake(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK));
  if (!wake) return fail_errno(errno, "eventfd");
  epoll_event event{};
  event.events = EPOLLIN;
  event.data.u64 = kWakeKey;
  if (::epoll_ctl(epoll.get(), EPOLL_CTL_ADD, wake.get(), &event) != 0) {
    return fail_errno(errno, "epoll_ctl");
  }
  return std::shared_ptr<Poller>(new Poller(std::move(epoll), std::move(wake)));
}

Status Poller::add(int fd, std::uint64_t key, Interest interest) {
  epoll_event event{};
  event.events = epoll_mask(interest);
  event.data.u64 = key;
  if (::epoll_ctl(epoll_.get(), EPOLL_CTL_ADD, fd, &event) != 0) return fail_errno(errno, "epoll_ctl add");
  return {};
}

Status Poller::modify(int fd, std::uint64_t key, Interest interest) {
  epoll_event event{};
  event.events = epoll_mask(interest);
  event.data.u64 = key;
  if (::epoll_ctl(epoll_.get(), EPOLL_CTL_MOD, fd, &event) != 0) return fail_errno(errno, "epoll_ctl modify");
  return {};
}

void Poller::remove(int fd) { ::epoll_ctl(epoll_.get(), EPOLL_CTL_DEL, fd, nullptr); }

Status Poller::wait(std::vector<PollEvent>& events, std::optional<std::chrono::nanoseconds> timeout) {
  events.clear();
  std::array<epoll_event, 16> ready{};
  const int count = ::epoll_wait(epoll_.get(), ready.data(), static_cast<int>(ready.size()), timeout_ms(timeout));
  if (count < 0) {
    if (errno == EINTR) return fail(Error{ErrorKind::interrupted, "epoll_wait interrupted"});
    return fail_errno(errno, "epoll_wait");
  }
  for (int i = 0; i < count; ++i) {
    const auto& raw = ready[static_cast<std::size_t>(i)];
    if (raw.data.u64 == kWakeKey) {
      std::uint64_t counter = 0;
      // Consume first, then allow the next wake: a wake racing with this is
      // either consumed here (its message is already queued) or posts anew.
      [[maybe_unused]] auto got = ::read(wake_fd_.get(), &counter, sizeof counter);
      wake_pending_.store(false);
      continue;
    }
    PollEvent event;
    event.key = raw.data.u64;
    event.readable = (raw.events & EPOLLIN) != 0;
    event.writable = (raw.events & EPOLLOUT) != 0;
    event.hangup = (raw.events & (EPOLLHUP | EPOLLERR | EPOLLRDHUP)) != 0;
    events.push_back(event);
  }
  return {};
}

void Poller::wake() {
  if (wake_pending_.exchange(true)) return;
  const std::uint64_t one = 1;
  [[maybe_unused]] auto put = ::write(wake_fd_.get(), &one, sizeof one);
}

}  // namespace tivask::tty
