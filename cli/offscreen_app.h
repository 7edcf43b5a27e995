// SPDX-License-Identifier: GPL-3.0-or-later
// Qt for radeff-report-graph's pictures, started on the offscreen platform
// only when a picture is asked for: the text report needs neither Qt nor a
// display.
#pragma once

#include <memory>

class QApplication;

// Starts Qt for its lifetime. Qt's notes about the environment (no runtime
// folder, say) are no concern of a picture file: only its critical and fatal
// messages reach stderr.
class OffscreenApp {
 public:
  OffscreenApp();
  ~OffscreenApp();
  OffscreenApp(const OffscreenApp&) = delete;
  OffscreenApp& operator=(const OffscreenApp&) = delete;

 private:
  // Qt keeps references to argc and argv: they live as long as the app.
  int argc_ = 3;
  char program_[14] = "radeff-report";
  char platform_option_[10] = "-platform";
  char platform_[10] = "offscreen";
  char* argv_[4] = {program_, platform_option_, platform_, nullptr};
  std::unique_ptr<QApplication> app_;
};
