// radeff-report: the report of one calculation run in a terminal, a script
// or a web page. It runs the same start-up defaults, input checks and run as
// the program's windows and prints the report as the results window shows it;
// on request it also writes the efficiency graph as a picture file.
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#include "cli/graph_picture.h"
#include "cli/options.h"
#include "core/convert.h"
#include "core/program.h"
#include "core/run.h"
#include "core/sidereal.h"
#include "core/state.h"
#include "report/report_sink.h"
#include "report/report_writer.h"
#include "catalogue/catalogue.h"
#include "catalogue/validation.h"

namespace {

constexpr int kNoPicture = 1;
constexpr int kBadInput = 2;

// The input window's shower list, reduced to what a run needs: selecting an
// entry sets ShowerIndex, as the list's Click does.
class ShowerList : public ShowerListHost {
 public:
  explicit ShowerList(int month) : month_(month) {}
  void ClearShowers() override {}
  void AppendShower(const std::string&) override {}
  void SetShowerIndex(int index) override { State.ShowerIndex = static_cast<Integer>(index); }
  int CalendarMonth() override { return month_; }

 private:
  int month_;
};

// The results window: the report goes into a record, the not-active caption
// is kept for printing after it.
class Host : public ReportingRunHost {
 public:
  Host(ReportSink& report, Date date) : ReportingRunHost(report), date_(date) {}
  Date ReadCalendar() override { return date_; }
  void ShowResults() override {}
  void ShowNotActive(const std::string& caption) override { caption_ = caption; }
  void HideNotActive() override { caption_.reset(); }
  void ShowNewCalculation() override {}
  const std::optional<std::string>& Caption() const { return caption_; }

 private:
  Date date_;
  std::optional<std::string> caption_;
};

void Print(std::string_view text, std::FILE* to) { std::fwrite(text.data(), 1, text.size(), to); }

int BadInput(std::string_view message) {
  Print(std::string(message) + "\n", stderr);
  return kBadInput;
}

RunHost::Date Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

// Exactly "YYYY-MM-DD", a day of the Gregorian calendar.
bool ReadDate(const std::string& text, RunHost::Date& date) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
  for (std::size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u})
    if (text[i] < '0' || text[i] > '9') return false;
  return ParseShortDate(text, date.year, date.month, date.day);
}

std::string UpperCase(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

// The start-up's defaults: locators from the options, the program's own
// shower until the options say otherwise.
void SetDefaults(const Options& o) {
  State.AppVersion = program::kVersion;
  State.HomeLocator = o.home;
  State.DXLocator = o.dx;
  State.RAText = program::kOwnShowerRA;
  State.Declination = program::kOwnShowerDeclination;
}

// The checks of the Start button, in its order; the first failure's message,
// or nothing when all pass.
std::optional<std::string_view> CheckInput(const std::string& ra, const std::string& dec) {
  if (!ValidLocator(State.HomeLocator)) return InputMessage::kHomeLocator;
  if (!ValidLocator(State.DXLocator)) return InputMessage::kDXLocator;
  if (!ValidRightAscension(ra)) return InputMessage::kRightAscension;
  if (!ValidDeclination(dec)) return InputMessage::kDeclination;
  return std::nullopt;
}

std::string HtmlPage(const ReportRecord& report, const std::optional<std::string>& caption) {
  std::string page =
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + EscapeHtml(program::Caption(program::kVersion)) +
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

bool UseColour(ColourMode mode) {
  if (mode == ColourMode::kAuto) return isatty(STDOUT_FILENO) == 1;
  return mode == ColourMode::kAlways;
}

std::string Help() {
  ShowerList list(1);
  LoadCatalogue(list);
  std::string text = UsageText() + "\nShowers:\n";
  for (int i = State.ShowerText.LBound(); i <= State.ShowerText.UBound(); ++i) {
    text += (i < 10 ? "   " : "  ") + std::to_string(i) + "  " + State.ShowerText(i) + "\n";
  }
  return text;
}

int Run(const Options& o) {
  RunHost::Date date = Today();
  if (o.date && !ReadDate(*o.date, date)) return BadInput(InputMessage::kSelectDay);
  SetDefaults(o);
  ShowerList list(date.month);
  LoadCatalogue(list);
  if (o.shower) State.ShowerIndex = static_cast<Integer>(*o.shower - 1);
  State.HomeLocator = UpperCase(State.HomeLocator);
  State.DXLocator = UpperCase(State.DXLocator);
  // The shower fields hold the selected row's values; the own shower's are
  // the typed ones.
  const int row = State.ShowerIndex + 1;
  const bool own = OwnShowerSelected();
  const std::string ra = own ? o.ra.value_or(State.ShowerRA(row)) : State.ShowerRA(row);
  const std::string dec = own && o.dec ? *o.dec : SystemNumber(State.ShowerDec(row));
  if (const auto message = CheckInput(ra, dec)) return BadInput(*message);
  if (own) TakeOwnShower(ra, dec);

  ReportRecord report;
  Host host(report, date);
  StartCalculation(host);
  const std::string out = o.format == OutputFormat::kHtml ? HtmlPage(report, host.Caption())
                                                          : TextOutput(report, host.Caption(), UseColour(o.colour));
  Print(out, stdout);
  if (o.graph) {
    std::string error;
    if (!WriteGraphPicture(*o.graph, o.best_direction, error)) {
      Print("radeff-report: " + error + "\n", stderr);
      return kNoPicture;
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
    Print("radeff-report: " + error + "\nTry 'radeff-report --help'.\n", stderr);
    return kBadInput;
  }
  if (options.help) {
    Print(Help(), stdout);
    return 0;
  }
  if (options.version) {
    Print(std::string("RADEFF V") + program::kVersion + "\n", stdout);
    return 0;
  }
  if (options.graph) {
    const std::string failed = HandOverPictureRequest(argv);
    if (!failed.empty()) {
      Print("radeff-report: " + failed + "\n", stderr);
      return kNoPicture;
    }
  }
  return Run(options);
}
