// SPDX-License-Identifier: GPL-3.0-or-later
// radeff-report itself: no Qt, so the text report starts at once. A picture
// request goes to radeff-report-graph.
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>

#include "cli/graph_picture.h"

// Where the helper lies relative to this program's folder once installed
// (bin/ to libexec/radeff/); set by the build.
#ifndef RADEFF_HELPER_FROM_BIN
#define RADEFF_HELPER_FROM_BIN "../libexec/radeff"
#endif

std::string HandOverPictureRequest(char** argv) {
  char self[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", self, sizeof self);
  if (length <= 0 || length >= static_cast<ssize_t>(sizeof self))
    return std::string("cannot find the folder of this program: ") + std::strerror(errno);
  std::string folder(self, static_cast<std::size_t>(length));
  folder.erase(folder.rfind('/') + 1);
  // Beside this program in the build tree, in libexec once installed. Only a
  // helper that is not there sends the search on; any other failure to start
  // it is the answer.
  const std::string beside = folder + "radeff-report-graph";
  const std::string installed = folder + RADEFF_HELPER_FROM_BIN "/radeff-report-graph";
  for (const std::string& tool : {beside, installed}) {
    execv(tool.c_str(), argv);
    if (errno != ENOENT) return "cannot start " + tool + " for the picture: " + std::strerror(errno);
  }
  return "cannot start " + beside + " or " + installed + " for the picture: " + std::strerror(ENOENT);
}

bool WriteGraphPicture(const std::string&, bool, std::string& error) {
  error = "this build draws no pictures";
  return false;
}
