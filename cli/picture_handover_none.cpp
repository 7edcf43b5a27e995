// SPDX-License-Identifier: GPL-3.0-or-later
// radeff-report built without Qt: no build draws its pictures, so a picture
// request is not handed over; the run refuses one with its reason.
#include "cli/graph_picture.h"

std::string HandOverPictureRequest(const std::vector<std::string>&, char**) { return {}; }
