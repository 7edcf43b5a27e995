// SPDX-License-Identifier: GPL-3.0-or-later
// An iCalendar file (RFC 5545) of skeds: one event per run of good hours.
// Lines end in CRLF and are folded at 75 octets without splitting a UTF-8
// character; texts are escaped; all times are UTC.
#pragma once

#include <string>
#include <vector>

struct CalendarEvent {
  std::string uid;          // unique and stable for the same sked
  std::string start, end;   // UTC, "YYYYMMDDTHHMMSSZ"
  std::string summary;      // one line
  std::string description;  // may hold line ends
};

// The whole file. `stamp` is the DTSTAMP of every event, the moment the
// file was made, UTC "YYYYMMDDTHHMMSSZ".
std::string WriteCalendar(const std::vector<CalendarEvent>& events, const std::string& stamp);

// A TEXT value: backslash, semicolon and comma escaped, a line end as \n.
std::string CalendarText(const std::string& text);

// One content line folded to at most 75 octets a line, CRLF after each.
std::string FoldCalendarLine(const std::string& line);
