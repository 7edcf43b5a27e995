// SPDX-License-Identifier: GPL-3.0-or-later
#include "station/native_station_host.h"

#include <poll.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <ctime>

namespace {

volatile std::sig_atomic_t g_stop = 0;

extern "C" void OnStop(int) { g_stop = 1; }

}  // namespace

UtcSeconds NativeStationHost::NowUtc() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

bool NativeStationHost::Wait(double seconds) {
  // In steps of a tenth of a second at most, so that Ctrl+C ends the wait
  // at once.
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!g_stop) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    if (left.count() <= 0) return true;
    ::poll(nullptr, 0, static_cast<int>(left.count() < 100 ? left.count() : 100));
  }
  return false;
}

void NativeStationHost::CatchStop() {
  g_stop = 0;
  std::signal(SIGINT, OnStop);
  std::signal(SIGTERM, OnStop);
}

bool NativeStationHost::Stopped() { return g_stop != 0; }
