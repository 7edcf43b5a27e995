#include "cli/options.h"

#include <string_view>

namespace {

bool ParseRow(const std::string& text, int& row) {
  if (text.empty() || text.size() > 2) return false;
  row = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    row = row * 10 + (c - '0');
  }
  return row >= 1 && row <= 14;
}

// Applies one option that takes a value.
bool Apply(std::string_view name, const std::string& value, Options& o, std::string& error) {
  if (name == "--home") {
    o.home = value;
  } else if (name == "--dx") {
    o.dx = value;
  } else if (name == "--date") {
    o.date = value;
  } else if (name == "--ra") {
    o.ra = value;
  } else if (name == "--dec") {
    o.dec = value;
  } else if (name == "--shower") {
    int row = 0;
    if (!ParseRow(value, row)) {
      error = "--shower takes a catalogue row from 1 to 14, not '" + value + "'";
      return false;
    }
    o.shower = row;
  } else if (name == "--graph") {
    if (value.empty()) {
      error = "--graph takes the name of a PNG file";
      return false;
    }
    o.graph = value;
  } else if (name == "--color") {
    if (value == "auto") o.colour = ColourMode::kAuto;
    else if (value == "always") o.colour = ColourMode::kAlways;
    else if (value == "never") o.colour = ColourMode::kNever;
    else {
      error = "--color takes auto, always or never, not '" + value + "'";
      return false;
    }
  } else if (name == "--format") {
    if (value == "text") o.format = OutputFormat::kText;
    else if (value == "html") o.format = OutputFormat::kHtml;
    else {
      error = "--format takes text or html, not '" + value + "'";
      return false;
    }
  } else {
    error = "unknown option '" + std::string(name) + "'";
    return false;
  }
  return true;
}

bool TakesValue(std::string_view name) {
  for (std::string_view n : {"--home", "--dx", "--date", "--shower", "--ra", "--dec", "--color", "--format",
                                "--graph"})
    if (name == n) return true;
  return false;
}

}  // namespace

bool ParseOptions(int argc, char** argv, Options& o, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help") {
      o.help = true;
      continue;
    }
    if (arg == "--version") {
      o.version = true;
      continue;
    }
    if (arg == "--best-direction") {
      o.best_direction = true;
      continue;
    }
    const auto eq = arg.find('=');
    const std::string_view name = arg.substr(0, eq);
    if (!TakesValue(name)) {
      error = "unknown option '" + std::string(arg) + "'";
      return false;
    }
    std::string value;
    if (eq != std::string_view::npos) {
      value = std::string(arg.substr(eq + 1));
    } else if (i + 1 < argc) {
      value = argv[++i];
    } else {
      error = "option '" + std::string(name) + "' needs a value";
      return false;
    }
    if (!Apply(name, value, o, error)) return false;
  }
  if ((o.ra || o.dec) && o.shower != 14) {
    error = "--ra and --dec belong to the own shower, --shower 14";
    return false;
  }
  if (o.best_direction && !o.graph) {
    error = "--best-direction draws on the graph of --graph FILE.png";
    return false;
  }
  return true;
}

std::string UsageText() {
  return "Usage: radeff-report [options]\n"
         "Prints the meteor-scatter efficiency report of one path, day and shower.\n"
         "\n"
         "  --home LOC          home locator (default JN58KH)\n"
         "  --dx LOC            DX locator (default IP62OA)\n"
         "  --date YYYY-MM-DD   day of the report (default today)\n"
         "  --shower N          catalogue row 1-14 (default: the shower of the month)\n"
         "  --ra hh:mm          right ascension of the own shower, row 14 (default 07:36)\n"
         "  --dec DEG           declination of the own shower in degrees (default 32)\n"
         "  --color WHEN        auto, always or never (default auto: on a terminal)\n"
         "  --format FORMAT     text or html (default text)\n"
         "  --graph FILE.png    also write the efficiency graph as a PNG picture\n"
         "  --best-direction    draw the best antenna direction on the graph\n"
         "  --help              show this help\n"
         "  --version           show the version\n"
         "\n"
         "Exit status: 0 on success, 1 when the picture cannot be written,\n"
         "2 on bad input or a usage error.\n";
}
