// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up time of a window program: from just before it is started until
// the X server maps a top-level window whose title begins with a given text.
// It listens for the map on the X connection itself, so the figure carries
// no polling interval and no extra processes competing for the processors.
//   radeff_bench_startup RUNS TITLE-PREFIX PROGRAM [PROGRAM...]
// Each run starts each program once, in turn, and ends it once its window is
// mapped. Prints one line a start ("PROGRAM MILLISECONDS"), then the median
// of each program.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct FreeDeleter {
  void operator()(void* p) const { std::free(p); }
};
template <typename T>
using XcbReply = std::unique_ptr<T, FreeDeleter>;

// The window's title, as the program set it (WM_NAME, Latin-1 or UTF-8).
std::string Title(xcb_connection_t* x, xcb_window_t window) {
  const xcb_get_property_cookie_t cookie =
      xcb_get_property(x, 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256);
  const XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(x, cookie, nullptr));
  if (!reply) return {};
  const auto* text = static_cast<const char*>(xcb_get_property_value(reply.get()));
  return std::string(text, static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
}

// Starts `program` with its error output dropped; -1 when it cannot start.
pid_t Start(const char* program) {
  const pid_t pid = fork();
  if (pid == 0) {
    const int null = open("/dev/null", O_WRONLY);
    if (null >= 0) dup2(null, STDERR_FILENO);
    execl(program, program, static_cast<char*>(nullptr));
    _exit(127);
  }
  return pid;
}

// A start that shows no such window within this time (another window first,
// a box waiting for an answer) is given up.
constexpr std::chrono::seconds kGiveUp(30);

// Milliseconds from the start until a window with the title is mapped; a
// negative value when the program ended first or showed none in time.
double TimeOneStart(xcb_connection_t* x, const char* program, const std::string& prefix) {
  while (xcb_generic_event_t* stale = xcb_poll_for_event(x)) std::free(stale);
  const Clock::time_point start = Clock::now();
  const pid_t pid = Start(program);
  if (pid < 0) return -1;
  double elapsed = -1;
  const int fd = xcb_get_file_descriptor(x);
  while (elapsed < 0 && Clock::now() - start < kGiveUp) {
    pollfd wait{fd, POLLIN, 0};
    if (poll(&wait, 1, 100) == 0) {
      int status = 0;
      if (waitpid(pid, &status, WNOHANG) == pid) return -1;
      continue;
    }
    while (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
      if ((event->response_type & 0x7F) == XCB_MAP_NOTIFY && elapsed < 0) {
        const Clock::time_point mapped = Clock::now();
        const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
        if (Title(x, map->window).rfind(prefix, 0) == 0)
          elapsed = std::chrono::duration<double, std::milli>(mapped - start).count();
      }
      std::free(event);
    }
    if (xcb_connection_has_error(x)) break;
  }
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  return elapsed;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s RUNS TITLE-PREFIX PROGRAM [PROGRAM...]\n", argv[0]);
    return 2;
  }
  const int runs = std::atoi(argv[1]);
  const std::string prefix = argv[2];
  xcb_connection_t* x = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(x)) {
    std::fprintf(stderr, "no X display\n");
    return 1;
  }
  // Top-level windows are children of the root: their maps reach us here.
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
  const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(x, screen->root, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(x);

  std::map<std::string, std::vector<double>> times;
  for (int run = 0; run < runs; ++run) {
    for (int p = 3; p < argc; ++p) {
      const double ms = TimeOneStart(x, argv[p], prefix);
      if (ms < 0) {
        std::fprintf(stderr, "%s ended or showed no window titled '%s' in time\n", argv[p], prefix.c_str());
        return 1;
      }
      std::printf("%s %.1f\n", argv[p], ms);
      std::fflush(stdout);
      times[argv[p]].push_back(ms);
      usleep(100000);  // the ended program's resources go back first
    }
  }
  for (int p = 3; p < argc; ++p) {
    std::vector<double>& all = times[argv[p]];
    std::sort(all.begin(), all.end());
    std::printf("median %.1f ms  %s\n", all[all.size() / 2], argv[p]);
  }
  xcb_disconnect(x);
  return 0;
}
