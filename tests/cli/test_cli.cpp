#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/run.h"
#include "core/sidereal.h"
#include "core/state.h"
#include "report/report_sink.h"
#include "report/report_writer.h"
#include "catalogue/catalogue.h"

namespace {

struct Result {
  int status = -1;
  std::string out, err;
};

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Runs the tool with the arguments in the C locale; no argument may hold a
// single quote.
Result RunTool(const std::vector<std::string>& args) {
  const std::string dir = ::testing::TempDir();
  // ctest runs the cases as parallel processes: one pair of files each.
  const std::string tag = std::to_string(::getpid());
  const std::string out = dir + "radeff_cli_out_" + tag, err = dir + "radeff_cli_err_" + tag;
  std::string command = "LC_ALL=C '" RADEFF_REPORT_EXE "'";
  for (const auto& a : args) command += " '" + a + "'";
  command += " >'" + out + "' 2>'" + err + "'";
  const int raw = std::system(command.c_str());
  Result r;
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  r.out = ReadFile(out);
  r.err = ReadFile(err);
  std::remove(out.c_str());
  std::remove(err.c_str());
  return r;
}

class NoList : public ShowerListHost {
 public:
  void ClearShowers() override {}
  void AppendShower(const std::string&) override {}
  void SetShowerIndex(int index) override { State.ShowerIndex = static_cast<Integer>(index); }
  int CalendarMonth() override { return 12; }
};

class Window : public ReportingRunHost {
 public:
  using ReportingRunHost::ReportingRunHost;
  Date ReadCalendar() override { return {1986, 12, 14}; }
  void ShowResults() override {}
  void ShowNotActive(const std::string&) override {}
  void HideNotActive() override {}
  void ShowNewCalculation() override {}
};

// The worked case as the results window would hold it, rendered as text.
std::string WorkedCaseInProcess() {
  ResetState();
  SetShortDatePattern("yyyy-MM-dd");
  State.RAText = "07:36";
  State.Declination = 32;
  NoList list;
  LoadCatalogue(list);
  State.ShowerIndex = 13;
  TakeOwnShower("07:36", "32.2");
  State.HomeLocator = "JN58KH";
  State.DXLocator = "JN41IW";
  ReportRecord record;
  Window window(record);
  StartCalculation(window);
  return RenderPlain(record.Pieces());
}

const std::vector<std::string> kWorkedCase = {"--home", "JN58KH", "--dx", "jn41iw", "--date", "1986-12-14",
                                              "--shower", "14", "--ra", "07:36", "--dec", "32.2"};

std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream s(text);
  for (std::string line; std::getline(s, line);) lines.push_back(line);
  return lines;
}

// The text of an HTML fragment: tags dropped, the three entities undone.
std::string TextOfHtml(const std::string& html) {
  std::string text;
  for (std::size_t i = 0; i < html.size(); ++i) {
    if (html[i] == '<') {
      i = html.find('>', i);
      continue;
    }
    if (html[i] == '&') {
      const std::size_t end = html.find(';', i);
      const std::string entity = html.substr(i, end - i + 1);
      text += entity == "&lt;" ? "<" : entity == "&gt;" ? ">" : entity == "&amp;" ? "&" : "?";
      i = end;
      continue;
    }
    text += html[i];
  }
  return text;
}

TEST(Cli, TextReportOfTheWorkedCase) {
  const Result r = RunTool(With(kWorkedCase, {"--color", "never"}));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, WorkedCaseInProcess());
  const auto lines = SplitLines(r.out);
  ASSERT_EQ(lines.size(), 34u);
  EXPECT_EQ(lines[1], "JN58KH - JN41IW      QRB =  729km       QTF = 194°   EL = 15°");
  EXPECT_EQ(lines[3], "Meteorshower = MyShower  R.A.= 07:36 DEC= 32.2");
  EXPECT_EQ(lines[10], "  0  128   68       55       70       44        8       64");
  EXPECT_EQ(lines[33], " 23  109   59       83       79       28       39       87");
}

TEST(Cli, HtmlPageOfTheWorkedCase) {
  const Result r = RunTool(With(kWorkedCase, {"--format", "html"}));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  const std::string& page = r.out;
  EXPECT_EQ(page.rfind("<!DOCTYPE html>\n", 0), 0u);
  EXPECT_EQ(page.substr(page.size() - 8), "</html>\n");
  EXPECT_NE(page.find("<meta charset=\"utf-8\">"), std::string::npos);
  EXPECT_NE(page.find("monospace"), std::string::npos);
  for (const char* external : {"http", "src=", "<link", "<script", "@import"})
    EXPECT_EQ(page.find(external), std::string::npos) << external;
  EXPECT_NE(page.find("<span style=\"color:#0000ff\">JN58KH - JN41IW"), std::string::npos);
  EXPECT_NE(page.find("  0  128   68<span style=\"color:#ff00ff\">       55       70</span>       44        8"
                      "<span style=\"color:#ff00ff\">       64</span>\n"),
            std::string::npos);
  // The <pre> block reads as the text report; the parser drops the line end
  // right after <pre>.
  const std::size_t pre = page.find("<pre>\n") + 6;
  const std::string block = page.substr(pre, page.find("</pre>") - pre);
  EXPECT_EQ(TextOfHtml(block), WorkedCaseInProcess());
  EXPECT_EQ(page.find("inactive\">"), std::string::npos) << "the own shower is always active";
}

TEST(Cli, NotActiveCaptionFollowsTheReport) {
  const std::vector<std::string> quadrantids = {"--dx", "JN41IW", "--date", "1986-12-14", "--shower", "1"};
  const Result text = RunTool(With(quadrantids, {"--color", "never"}));
  EXPECT_EQ(text.status, 0);
  const auto lines = SplitLines(text.out);
  ASSERT_EQ(lines.size(), 36u) << "two lines of shower heading, then the caption";
  EXPECT_EQ(lines[3], "Meteorshower = Quadrantids              Dez 28-Jan 12 ZHR  80  ");
  EXPECT_EQ(lines.back(), "Shower is not active on  Dec 14 1986");

  const Result html = RunTool(With(quadrantids, {"--format", "html"}));
  EXPECT_NE(html.out.find("<p class=\"inactive\">Shower is not active on  Dec 14 1986</p>"), std::string::npos);
}

TEST(Cli, Colours) {
  const struct {
    const char* mode;
    bool escapes;
  } cases[] = {{"always", true}, {"never", false}, {"auto", false}};  // auto: not a terminal here
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    const Result r = RunTool(With(kWorkedCase, {"--color", c.mode}));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out.find("\x1b[34mJN58KH - JN41IW") != std::string::npos, c.escapes);
    EXPECT_EQ(r.out.find("\x1b[35m       55       70\x1b[0m") != std::string::npos, c.escapes);
    EXPECT_EQ(r.out.find('\x1b') != std::string::npos, c.escapes);
  }
}

TEST(Cli, DefaultsAreTheProgramsOwn) {
  const Result r = RunTool({"--date", "2024-08-12", "--color", "never"});
  EXPECT_EQ(r.status, 0);
  const auto lines = SplitLines(r.out);
  ASSERT_GT(lines.size(), 10u);
  EXPECT_EQ(lines[1].substr(0, 15), "JN58KH - IP62OA");
  EXPECT_EQ(lines[3].rfind("Meteorshower = Perseids ", 0), 0u) << "the month's shower";
  EXPECT_EQ(lines[4], std::string(40, ' ') + "R.A.= 03:12 DEC= 58.0");
  // The own shower without --ra and --dec: the start-up's 07:36 and 32.
  const Result own = RunTool({"--date", "2024-08-12", "--shower", "14"});
  EXPECT_EQ(own.status, 0);
  EXPECT_EQ(SplitLines(own.out).at(3), "Meteorshower = MyShower  R.A.= 07:36 DEC= 32.0");
}

TEST(Cli, BadInputEndsWithTheInputWindowsMessage) {
  const struct {
    const char* name;
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {"home", {"--home", "JN58"}, "Please enter a valid value for the Home Locator"},
      {"both locators", {"--home", "SN58KH", "--dx", "JN58YA"}, "Please enter a valid value for the Home Locator"},
      {"dx", {"--dx", "JN58YA"}, "Please enter a valid value for the DX Locator"},
      {"empty dx", {"--dx", ""}, "Please enter a valid value for the DX Locator"},
      {"right ascension",
       {"--shower", "14", "--ra", "24:00", "--dec", "100"},
       "Please enter valid value for the right ascension e.g. 12:34"},
      {"short right ascension", {"--shower", "14", "--ra", "7:36"},
       "Please enter valid value for the right ascension e.g. 12:34"},
      {"declination", {"--shower", "14", "--dec", "90.5"}, "Please enter a valid value for the Declination"},
      {"declination text", {"--shower", "14", "--dec", "32°"}, "Please enter a valid value for the Declination"},
      {"no such day", {"--date", "2023-02-29"}, "Please select the day"},
      {"other date form", {"--date", "14.12.1986"}, "Please select the day"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fixed day unless the case is about the day.
    const bool has_date = c.args[0] == "--date";
    const Result r = RunTool(has_date ? c.args : With(c.args, {"--date=2024-02-29"}));
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, std::string(c.message) + "\n");
  }
}

TEST(Cli, UsageErrors) {
  const std::vector<std::vector<std::string>> cases = {
      {"--frobnicate"},          {"JN58KH"},
      {"--home"},                {"--shower", "15"},
      {"--shower", "0"},         {"--shower", "x"},
      {"--ra", "12:34"},         {"--shower", "3", "--dec", "10"},
      {"--color", "sometimes"},  {"--format", "pdf"},
      {"--best-direction"},      {"--graph="},
  };
  for (const auto& args : cases) {
    SCOPED_TRACE(args[0] + (args.size() > 1 ? " " + args[1] : ""));
    const Result r = RunTool(args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("radeff-report: "), std::string::npos);
    EXPECT_NE(r.err.find("--help"), std::string::npos);
  }
}

TEST(Cli, HelpAndVersion) {
  const Result version = RunTool({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "RADEFF V1.61\n");
  const Result help = RunTool({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("Usage: radeff-report", 0), 0u);
  EXPECT_NE(help.out.find("  14  MyShower"), std::string::npos);
  EXPECT_NE(help.out.find("   1  Quadrantids"), std::string::npos);
}

}  // namespace
