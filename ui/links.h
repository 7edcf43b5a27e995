// SPDX-License-Identifier: GPL-3.0-or-later
// The addresses behind the program's links, all in this one place.
#pragma once

namespace links {

// The author's home page, shown and opened by the about window.
inline constexpr char kHomePage[] = "https://www.xy0abc.example/";
// The author's e-mail address, opened with the e-mail program. The about
// window shows it in full in a label 153 px wide: keep it that short.
inline constexpr char kEmail[] = "mailto:info@xy0abc.example";
// The IMO's meteor shower calendar, for the radiants of further showers.
inline constexpr char kShowerCalendar[] = "https://www.imo.net/resources/calendar/";

}  // namespace links
