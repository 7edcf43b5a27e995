// SPDX-License-Identifier: GPL-3.0-or-later
// radeff-report itself: no Qt, so the text report starts at once. A picture
// request goes to radeff-report-graph.
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "cli/graph_picture.h"
#include "platform/platform.h"

// Where the helper lies relative to this program's folder once installed
// (bin/ to libexec/radeff/); set by the build.
#ifndef RADEFF_HELPER_FROM_BIN
#define RADEFF_HELPER_FROM_BIN "../libexec/radeff"
#endif

namespace {

// The helper works on a few large images, about 5 MB in all, each page of
// which would cost a page fault on first touch. Served from the heap, which
// grows in steps of 8 MiB backed by huge pages where the system offers them,
// they cost a handful: on a virtual machine, where page faults are dear,
// that is about a quarter of the helper's time. The user's own settings
// come after ours and so take precedence.
void AskForHugePages() {
  std::string tunables = "glibc.malloc.hugetlb=1:glibc.malloc.mmap_threshold=33554432:glibc.malloc.top_pad=8388608";
  if (const char* own = std::getenv("GLIBC_TUNABLES"); own != nullptr && *own != '\0')
    tunables += std::string(":") + own;
  setenv("GLIBC_TUNABLES", tunables.c_str(), 1);
}

}  // namespace

std::string HandOverPictureRequest(const std::vector<std::string>&, char** argv) {
  const std::string folder = platform::ToolFolder();
  if (folder.empty()) return "cannot find the folder of this program";
  // Beside this program in the build tree, in libexec once installed. Only a
  // helper that is not there sends the search on; any other failure to start
  // it is the answer.
  const std::string beside = folder + "radeff-report-graph";
  const std::string installed = folder + RADEFF_HELPER_FROM_BIN "/radeff-report-graph";
  AskForHugePages();
  for (const std::string& tool : {beside, installed}) {
    execv(tool.c_str(), argv);
    if (errno != ENOENT) return "cannot start " + tool + " for the picture: " + std::strerror(errno);
  }
  return "cannot start " + beside + " or " + installed + " for the picture: " + std::strerror(ENOENT);
}
