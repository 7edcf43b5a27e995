// SPDX-License-Identifier: GPL-3.0-or-later
// radeff-report: the report of one calculation run in a terminal, a script
// or a web page; a plan of many days; the year's shower peaks. It runs the
// same start-up defaults, input checks and run as the program's windows and
// prints the report as the results window shows it; on request it also
// writes the efficiency graph as a picture file.
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "catalogue/catalogue.h"
#include "cli/both_ends.h"
#include "cli/follow.h"
#include "cli/sked.h"
#include "cli/station_text.h"
#include "station/native_station_host.h"
#include "catalogue/validation.h"
#include "cli/graph_picture.h"
#include "cli/options.h"
#include "cli/platform.h"
#include "cli/saved_locators.h"
#include "cli/season.h"
#include "cli/season_picture.h"
#include "core/convert.h"
#include "core/program.h"
#include "core/showers.h"
#include "core/sidereal.h"
#include "core/state.h"
#include "report/icalendar.h"
#include "report/machine_formats.h"
#include "report/report_sink.h"
#include "report/report_writer.h"

namespace {

constexpr int kNotWritten = 1;
constexpr int kBadInput = 2;
constexpr int kMostDays = 366;  // of one plan
constexpr const char* kShowerFile = "showers.csv";

// Standard output, every write checked: a full disk or a closed pipe must
// not pass for a report.
bool g_write_failed = false;
int g_write_errno = 0;

void Out(std::string_view text) {
  if (g_write_failed) return;
  if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size()) {
    g_write_failed = true;
    g_write_errno = errno;
  }
}

void Err(std::string_view text) { std::fwrite(text.data(), 1, text.size(), stderr); }

int BadInput(std::string_view message) {
  Err("radeff-report: " + std::string(message) + "\n");
  return kBadInput;
}

// Flushes standard output; exit status 1 with the reason when any write of
// the report failed.
int Finish(int status) {
  if (!g_write_failed && std::fflush(stdout) != 0) {
    g_write_failed = true;
    g_write_errno = errno;
  }
  if (g_write_failed) {
    Err(std::string("radeff-report: cannot write the output: ") + std::strerror(g_write_errno) + "\n");
    return kNotWritten;
  }
  return status;
}

// Exactly "YYYY-MM-DD", a day of the Gregorian calendar.
bool ReadDate(const std::string& text, RunHost::Date& date) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
  for (std::size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u})
    if (text[i] < '0' || text[i] > '9') return false;
  return ParseShortDate(text, date.year, date.month, date.day);
}

std::string NotADay(std::string_view option, const std::string& text) {
  return std::string(option) + ": '" + text + "' is not a day (YYYY-MM-DD)";
}

bool UseColour(ColourMode mode) {
  // An explicit --color always wins over NO_COLOR, as that convention asks.
  if (mode == ColourMode::kAuto) return OutputIsTerminal() && !EnvironmentHas("NO_COLOR");
  return mode == ColourMode::kAlways;
}

std::string HtmlPage(const ReportRecord& report, const std::optional<std::string>& caption) {
  std::string page = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>" +
                     EscapeHtml(program::Caption(program::kVersion)) +
                     "</title>\n<style>\n"
                     "body { background: #ffffff; color: #000000; }\n"
                     "pre { font-family: \"Courier New\", Courier, monospace; font-size: 9.75pt; font-weight: bold; }\n"
                     "p.inactive { color: #ff0000; font-family: sans-serif; font-size: 13.5pt; font-weight: bold; "
                     "white-space: pre; }\n"
                     "</style>\n</head>\n<body>\n"
                     // A line end right after <pre> is dropped by the parser; this one keeps
                     // the report's own first, empty line.
                     "<pre>\n" +
                     RenderHtmlPre(report.Pieces()) + "</pre>\n";
  if (caption) page += "<p class=\"inactive\">" + EscapeHtml(*caption) + "</p>\n";
  return page + "</body>\n</html>\n";
}

std::string TextOutput(const ReportRecord& report, const std::optional<std::string>& caption, bool colour) {
  std::string out = colour ? RenderAnsi(report.Pieces()) : RenderPlain(report.Pieces());
  if (caption) out += colour ? "\x1b[31m" + *caption + "\x1b[0m\n" : *caption + "\n";
  return out;
}

class NoList : public ShowerListHost {
 public:
  void ClearShowers() override {}
  void AppendShower(const std::string&) override {}
  void SetShowerIndex(int) override {}
  int CalendarMonth() override { return 1; }
};

std::string Help() {
  NoList list;
  LoadCatalogue(list);
  std::string text = UsageText() + "\nShowers:\n";
  for (int i = State.ShowerText.LBound(); i <= State.ShowerText.UBound(); ++i) {
    text += (i < 10 ? "   " : "  ") + std::to_string(i) + "  " + State.ShowerText(i) + "\n";
  }
  return text;
}

// The shipped shower file: beside the program in the build tree, under
// share/radeff in an installed tree.
std::string DefaultShowerFile() {
  const std::string folder = ToolFolder();
  for (const std::string& path : {folder + kShowerFile, folder + "../share/radeff/" + kShowerFile})
    if (std::ifstream(path).good()) return path;
  return folder + "../share/radeff/" + kShowerFile;
}

bool LoadShowers(const Options& o, std::vector<Shower>& showers, std::string& file, std::string& error) {
  file = o.showers_file ? *o.showers_file : DefaultShowerFile();
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = (o.showers_file ? "--showers: " : "the shower file: ") + std::string("cannot read '") + file +
            "': " + std::strerror(errno);
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  return ParseShowerFile(text.str(), file, showers, error);
}

// Why a run's input check failed, naming the option (or the settings file)
// that gave the value.
struct Given {
  std::string home, dx;
  std::string home_from, dx_from;  // "--home" or "the saved home locator"
};

std::string Describe(std::string_view fault, const Given& g, const Options& o) {
  if (fault == InputMessage::kHomeLocator) return g.home_from + ": '" + g.home + "' is not a locator";
  if (fault == InputMessage::kDXLocator) return g.dx_from + ": '" + g.dx + "' is not a locator";
  if (fault == InputMessage::kRightAscension)
    return "--ra: '" + o.ra.value_or(program::kOwnShowerRA) + "' is not a right ascension (hh:mm)";
  if (fault == InputMessage::kDeclination)
    return "--dec: '" + o.dec.value_or("") + "' is not a declination (-90 to 90 degrees)";
  return std::string(fault);
}

int FailedCheck(std::string_view fault, const Given& g, const Options& o) {
  Err("radeff-report: " + Describe(fault, g, o) + "\n" + std::string(fault) + "\n");
  return kBadInput;
}

std::string PlanText(const DayRun& first, const std::vector<PlanLine>& lines, bool colour) {
  const PathNumbers& p = first.numbers.path;
  std::string out = p.home + " - " + p.dx + "   QRB = " + std::to_string(p.qrb_km) +
                    " km   QTF = " + std::to_string(p.qtf_deg) + "°   " + first.numbers.shower + "\n\n";
  out += "Date        Active  GMT  Eff%  Beam  Hours at 50 % or more\n";
  for (const PlanLine& l : lines) {
    char buf[96];
    if (l.best_hour) {
      std::snprintf(buf, sizeof buf, "%s  %-6s   %02lld  %4lld  %3d°  ", l.date.c_str(), l.active ? "yes" : "no",
                    *l.best_hour, *l.best_efficiency, *l.best_direction_deg);
    } else {
      // The radiant stays below the horizon all day.
      std::snprintf(buf, sizeof buf, "%s  %-6s   --    --    --  ", l.date.c_str(), l.active ? "yes" : "no");
    }
    std::string hours;
    for (std::size_t i = 0; i < l.good_hours.size(); ++i) {
      char h[8];
      std::snprintf(h, sizeof h, "%s%02lld", i ? " " : "", l.good_hours[i]);
      hours += h;
    }
    if (colour && !hours.empty()) hours = "\x1b[35m" + hours + "\x1b[0m";
    std::string line = std::string(buf) + hours;
    while (!line.empty() && line.back() == ' ') line.pop_back();
    out += line + "\n";
  }
  return out;
}

std::string PeaksText(int year, const std::vector<PeakLine>& peaks, bool colour) {
  const bool path = !peaks.empty() && peaks.front().with_path;
  std::string out = "Shower peaks " + std::to_string(year) + ", time UT, solar longitude J2000\n\n";
  out += "Date        UT     λ☉      Code  ZHR    R.A.    Dec";
  out += path ? "  Eff%  Name                        Best hours GMT\n" : "  Name\n";
  const bool local = !peaks.empty() && peaks.front().local;
  if (local) out.insert(out.find("UT   ") + 5, "  Local        ");
  for (const PeakLine& p : peaks) {
    char buf[160];
    std::snprintf(buf, sizeof buf, "%s  %s  %6.2f  %-4s  %3s  %6.1f  %+5.1f  ", p.date.c_str(), p.time.c_str(),
                  p.lambda, p.code.c_str(), p.zhr.c_str(), p.ra_deg, p.dec_deg);
    std::string line = buf;
    if (local) line.insert(p.date.size() + 2 + p.time.size(), "  " + PadRight(p.local ? p.local->text : "--", 13));
    if (path) {
      const std::string eff = p.peak_hour_efficiency ? std::to_string(*p.peak_hour_efficiency) : "--";
      line += std::string(eff.size() < 4 ? 4 - eff.size() : 0, ' ') + eff + "  ";
      std::string name = p.name;
      // Pad by characters, not bytes: names hold Greek letters.
      std::size_t shown = 0;
      for (unsigned char c : name) shown += (c & 0xC0) != 0x80;
      if (shown < 28) name += std::string(28 - shown, ' ');
      std::string hours;
      for (std::size_t i = 0; i < p.best_hours.size(); ++i) {
        char h[8];
        std::snprintf(h, sizeof h, "%s%02lld", i ? " " : "", p.best_hours[i]);
        hours += h;
      }
      if (colour && !hours.empty() && p.peak_hour_efficiency) hours = "\x1b[35m" + hours + "\x1b[0m";
      line += name + hours;
    } else {
      line += p.name;
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    out += line + "\n";
  }
  return out;
}

std::string AxisText(const DayNumbers& day, int minutes, const std::vector<AxisRow>& rows) {
  std::string out = day.path.home + " - " + day.path.dx + "   " + day.shower + "   " + day.date + "\n" +
                    "Best antenna axis every " + std::to_string(minutes) + " min, time UT\n\nUT      Axis   EL\n";
  for (const AxisRow& r : rows) {
    char buf[48];
    if (r.axis_deg)
      std::snprintf(buf, sizeof buf, "%s   %3d°  %3lld°\n", r.time.c_str(), *r.axis_deg, r.elevation_deg);
    else  // the radiant is below the horizon: nothing to turn to
      std::snprintf(buf, sizeof buf, "%s    --   %3lld°\n", r.time.c_str(), r.elevation_deg);
    out += buf;
  }
  return out;
}

// The station's clock, Ctrl+C, zones and rotators.
NativeStationHost g_station;

int Run(const Options& o) {
  // Locators: the options, else the saved settings, else the defaults.
  const SavedLocators saved =
      ReadSavedLocators(SavedSettingsFile(ToolFolder(), EnvironmentValue("XDG_CONFIG_HOME"), EnvironmentValue("HOME")));
  Given given;
  given.home = o.home ? *o.home : saved.home.value_or(program::kHomeLocator);
  given.dx = o.dx ? *o.dx : saved.dx.value_or(program::kDXLocator);
  given.home_from = o.home || !saved.home ? "--home" : "the saved home locator";
  given.dx_from = o.dx || !saved.dx ? "--dx" : "the saved DX locator";

  std::vector<Shower> showers;
  std::string shower_file;
  const bool need_showers = o.peaks || o.shower_key || o.showers_file;
  if (need_showers) {
    std::string error;
    if (!LoadShowers(o, showers, shower_file, error)) return BadInput(error);
  }

  DayInput input;
  input.home = given.home;
  input.dx = given.dx;
  input.row = o.shower.value_or(0);
  input.ra = o.ra;
  input.dec = o.dec;
  if (o.shower_key) {
    input.shower = FindShower(showers, *o.shower_key);
    if (!input.shower)
      return BadInput("--shower: '" + *o.shower_key + "' is neither a catalogue row (1 to 14) nor a shower of '" +
                      shower_file + "'\nTry 'radeff-report --help'.");
  }
  const bool colour = o.format == OutputFormat::kText && UseColour(o.colour);

  // The local-time zone, opened before anything is computed.
  std::unique_ptr<TimeZone> zone;
  if (o.tz) {
    std::string error;
    zone = g_station.OpenZone(*o.tz, error);
    if (!zone) return BadInput("--tz: " + error);
  }
  auto local_at = [&](RunHost::Date d, long long second) { return zone->At(UtcMoment(d, second)); };

  if (o.follow) {
    // A rotator turns for a path of the user's: given, or saved by the program.
    if (!o.home && !saved.home) return BadInput("--follow: no home locator: give --home (or save one in the program)");
    if (!o.dx && !saved.dx) return BadInput("--follow: no DX locator: give --dx (or save one in the program)");
    RunHost::Date date{};
    if (o.date && !ReadDate(*o.date, date)) return BadInput(NotADay("--date", *o.date));
    DayRun check;
    if (const auto fault = RunDay(input, o.date ? date : UtcDate(g_station.NowUtc()), check))
      return FailedCheck(*fault, given, o);
    FollowRequest request;
    request.input = input;
    if (o.date) request.date = date;
    request.every_minutes = o.every.value_or(2);
    request.once = o.once;
    request.dry_run = o.dry_run;
    request.model = o.rotator_model;
    request.port = o.rotator_port;
    request.rotator_text = o.rotator.value_or("");
    if (!o.dry_run) {
      // An unknown model is bad input: refused before anything is sent.
      std::string error;
      if (!g_station.MakeRotator(o.rotator_model, o.rotator_port, error)) return BadInput("--rotator: " + error);
    }
    const int status = Follow(request, g_station, [](const std::string& line) {
      Out(line);
      std::fflush(stdout);
    }, [](const std::string& line) { Err(line); });
    return Finish(status);
  }

  if (o.peaks) {
    const int year = o.year.value_or(LocalToday().year);
    const bool path = o.home || o.dx;
    if (path) {
      if (const auto fault = FirstInputFault({true, input.home, input.dx, "00:00", "0"}))
        return FailedCheck(*fault, given, o);
    }
    std::vector<PeakLine> peaks = YearPeaks(showers, year, path ? &input : nullptr);
    if (zone)
      for (PeakLine& p : peaks) {
        RunHost::Date d{};
        ReadDate(p.date, d);
        p.local = local_at(d, std::stoll(p.time.substr(0, 2)) * 3600 + std::stoll(p.time.substr(3, 2)) * 60);
      }
    if (o.format == OutputFormat::kCsv)
      Out(PeaksCsv(peaks));
    else if (o.format == OutputFormat::kJson)
      Out(PeaksJson(year, peaks));
    else
      Out(PeaksText(year, peaks, colour));
    return Finish(0);
  }

  if (o.from) {
    RunHost::Date from{}, to{};
    if (!ReadDate(*o.from, from)) return BadInput(NotADay("--from", *o.from));
    if (!ReadDate(*o.to, to)) return BadInput(NotADay("--to", *o.to));
    const std::vector<RunHost::Date> days = DaysBetween(from, to);
    if (days.empty()) return BadInput("--to: '" + *o.to + "' is before --from '" + *o.from + "'");
    if (days.size() > kMostDays)
      return BadInput("--to: '" + *o.to + "' makes " + std::to_string(days.size()) + " days; a plan takes at most 366");
    std::vector<PlanLine> lines;
    DayRun first;
    SeasonGraph graph;
    std::vector<CalendarEvent> events;
    for (const RunHost::Date& d : days) {
      DayRun run;
      const auto fault = o.both_ends ? RunDayBothEnds(input, d, run) : RunDay(input, d, run);
      if (fault) return FailedCheck(*fault, given, o);
      lines.push_back(PlanFromDay(run.numbers));
      PlanLine& line = lines.back();
      if (o.both_ends) line.both = BothEndsOfDay(run.numbers);
      const std::optional<long long> best = line.both ? line.both->best_hour : line.best_hour;
      if (zone && best) line.best_local = local_at(d, *best * 3600);
      if (o.format == OutputFormat::kIcs)
        for (CalendarEvent& e : SkedEvents(run.numbers)) events.push_back(std::move(e));
      if (o.season_graph) {
        graph.dates.push_back(run.numbers.date);
        graph.bands.push_back(SeasonGraphRow());
        graph.peak.push_back(input.shower && PeakOnDay(*input.shower, d));
        graph.active.push_back(run.numbers.active);
      }
      if (lines.size() == 1) first = std::move(run);
    }
    if (o.format == OutputFormat::kIcs)
      Out(WriteCalendar(events, CalendarStamp(g_station.NowUtc())));
    else if (o.format == OutputFormat::kCsv)
      Out(PlanCsv(lines));
    else if (o.format == OutputFormat::kJson)
      Out(PlanJson(first.numbers.shower, first.numbers.path, lines));
    else if (o.both_ends || zone)
      Out(StationPlanText(first, lines, colour, o.tz.value_or("")));
    else
      Out(PlanText(first, lines, colour));
    const int status = Finish(0);
    if (status != 0 || !o.season_graph) return status;
    const PathNumbers& p = first.numbers.path;
    graph.title = p.home + " - " + p.dx + "   " + first.numbers.shower + "   " + *o.from + " to " + *o.to +
                  "   path-line efficiency, hours GMT";
    std::string error;
    if (!WriteSeasonPicture(*o.season_graph, graph, error)) {
      Err("radeff-report: " + error + "\n");
      return kNotWritten;
    }
    return 0;
  }

  RunHost::Date date = LocalToday();
  if (o.date && !ReadDate(*o.date, date)) {
    Err("radeff-report: " + NotADay("--date", *o.date) + "\n" + std::string(InputMessage::kSelectDay) + "\n");
    return kBadInput;
  }
  DayRun run;
  if (const auto fault = o.both_ends ? RunDayBothEnds(input, date, run) : RunDay(input, date, run))
    return FailedCheck(*fault, given, o);
  if (zone)
    for (const HourNumbers& h : run.numbers.hours) run.numbers.local.push_back(local_at(date, h.hour * 3600));
  if (o.axis_table) {
    const std::vector<AxisRow> rows = BestDirectionTable(*o.axis_table);
    if (o.format == OutputFormat::kCsv)
      Out(AxisCsv(rows));
    else if (o.format == OutputFormat::kJson)
      Out(AxisJson(run.numbers, *o.axis_table, rows));
    else
      Out(AxisText(run.numbers, *o.axis_table, rows));
    return Finish(0);
  }
  switch (o.format) {
    case OutputFormat::kHtml:
      Out(HtmlPage(run.report, run.caption));
      break;
    case OutputFormat::kCsv:
      Out(DayCsv(run.numbers));
      break;
    case OutputFormat::kJson:
      Out(DayJson(run.numbers));
      break;
    case OutputFormat::kText:
      Out(TextOutput(run.report, run.caption, colour));
      if (o.both_ends || zone) Out(StationDayText(run.numbers, o.tz.value_or("")));
      break;
    case OutputFormat::kIcs:  // refused with the options: the planner's only
      break;
  }
  const int status = Finish(0);
  if (status != 0) return status;
  if (o.graph) {
    std::string error;
    if (!WriteGraphPicture(*o.graph, o.best_direction, error)) {
      Err("radeff-report: " + error + "\n");
      return kNotWritten;
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Numbers follow the user's locale for the decimal separator only; dates
  // stay ISO. Nothing else reads the C library's locale, so it goes back to
  // "C" at once. A separator of more than one byte is not one the number
  // conversions can take; the point stands in for it.
  if (std::setlocale(LC_NUMERIC, "")) {
    const std::lconv* lc = std::localeconv();
    const char* point = lc ? lc->decimal_point : nullptr;
    SetDecimalSeparator(point && point[0] && !point[1] ? point[0] : '.');
    std::setlocale(LC_NUMERIC, "C");
  }
  SetShortDatePattern("yyyy-MM-dd");

  Options options;
  std::string error;
  if (!ParseOptions(argc, argv, options, error)) {
    Err("radeff-report: " + error + "\nTry 'radeff-report --help'.\n");
    return kBadInput;
  }
  if (options.help) {
    Out(Help());
    return Finish(0);
  }
  if (options.version) {
    Out(std::string("RADEFF V") + program::kVersion + "\n");
    return Finish(0);
  }
  if (options.graph || options.season_graph) {
    const std::string failed = HandOverPictureRequest(argv);
    if (!failed.empty()) {
      Err("radeff-report: " + failed + "\n");
      return kNotWritten;
    }
  }
  return Run(options);
}
