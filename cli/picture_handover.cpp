// radeff-report itself: no Qt, so the text report starts at once. A picture
// request goes to radeff-report-graph.
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>

#include "cli/graph_picture.h"

std::string HandOverPictureRequest(char** argv) {
  char self[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", self, sizeof self);
  if (length <= 0 || length >= static_cast<ssize_t>(sizeof self))
    return std::string("cannot find the folder of this program: ") + std::strerror(errno);
  std::string tool(self, static_cast<std::size_t>(length));
  tool = tool.substr(0, tool.rfind('/') + 1) + "radeff-report-graph";
  execv(tool.c_str(), argv);
  return "cannot start " + tool + " for the picture: " + std::strerror(errno);
}

bool WriteGraphPicture(const std::string&, bool, std::string& error) {
  error = "this build draws no pictures";
  return false;
}
