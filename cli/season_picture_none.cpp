// SPDX-License-Identifier: GPL-3.0-or-later
// radeff-report: the season graph is drawn by radeff-report-graph.
#include "cli/season_picture.h"

bool WriteSeasonPicture(const std::string&, const SeasonGraph&, std::string& error) {
  error = "this build draws no pictures";
  return false;
}
