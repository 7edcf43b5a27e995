// SPDX-License-Identifier: GPL-3.0-or-later
// The native report tool's station: the system clock, Ctrl+C, the system's
// zone database and Hamlib's rotators.
#pragma once

#include "tool/station_host.h"

class NativeStationHost : public StationHost {
 public:
  UtcSeconds NowUtc() override;
  bool Wait(double seconds) override;
  void CatchStop() override;
  bool Stopped() override;
  std::unique_ptr<TimeZone> OpenZone(const std::string& name, std::string& error) override;
  std::unique_ptr<Rotator> MakeRotator(int model, const std::string& port, std::string& error) override;
};
