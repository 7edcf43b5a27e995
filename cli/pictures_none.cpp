// SPDX-License-Identifier: GPL-3.0-or-later
// radeff-report built without Qt: it draws no pictures and hands no picture
// request over; the run refuses one with its reason.
#include "cli/graph_picture.h"

std::string HandOverPictureRequest(char**) { return {}; }

bool WriteGraphPicture(const std::string&, bool, std::string& error) {
  error = "this build draws no pictures";
  return false;
}
