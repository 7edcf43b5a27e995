// SPDX-License-Identifier: GPL-3.0-or-later
// radeff-report: the graph is drawn by the drawing build (or by none).
#include "cli/graph_picture.h"

bool WriteGraphPicture(const std::string&, bool, std::string& error) {
  error = "this build draws no pictures";
  return false;
}
