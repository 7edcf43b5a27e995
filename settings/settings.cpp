#include "settings/settings.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <string_view>

#include "core/convert.h"
#include "settings/profile.h"

std::string StoredVersion;

namespace {

constexpr int kReadSize = 256;  // every read: at most 255 characters
constexpr std::string_view kCrLf = "\r\n";

SettingsHost* g_host = nullptr;

SettingsHost& Host() {
  if (!g_host) throw std::logic_error("no settings host installed");
  return *g_host;
}

std::string Read(std::string_view section, std::string_view key,
                 std::string_view default_value) {
  return ReadIniString(section, key, default_value, State.IniPath, kReadSize);
}

// A failed write goes unnoticed: the next start finds the old file or none.
void Write(std::string_view section, std::string_view key, std::string_view value) {
  ProfileWrite(State.IniPath, section, key, value);
}

std::string WithCrLf(std::string value) { return value.append(kCrLf); }

// A number as this program writes it into the file: blanks around it, an
// optional sign, digits with the point as decimal separator, and the exponent
// that sign-place form uses for very large or small values (" 1E-05"). The
// point whatever the locale, since the file always carries it. False, value
// untouched, for anything else and for values beyond a double.
bool FileNumber(std::string_view text, double& value) {
  const auto b = text.find_first_not_of(" \t");
  if (b == std::string_view::npos) return false;
  const auto e = text.find_last_not_of(" \t");
  text = text.substr(b, e - b + 1);
  // from_chars takes a '-' but no '+'; it would also take "inf" and "nan".
  std::size_t lead = 0;
  if (text.front() == '+')
    text.remove_prefix(1);
  else if (text.front() == '-')
    lead = 1;
  if (text.size() <= lead || !((text[lead] >= '0' && text[lead] <= '9') || text[lead] == '.'))
    return false;
  double v = 0;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
  if (r.ec != std::errc{} || r.ptr != text.data() + text.size() || !std::isfinite(v))
    return false;
  value = v;
  return true;
}

// The same for a window edge, which is a single: a value beyond its range is
// not taken (converting it would be undefined).
bool FileSingle(std::string_view text, Single& value) {
  double v = 0;
  if (!FileNumber(text, v) || std::fabs(v) > FLT_MAX) return false;
  value = static_cast<Single>(v);
  return true;
}

// ASCII only, whatever the locale: "on" and the file name are ASCII.
std::string Upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

bool OwnShowerSelected() {
  return State.ShowerIndex + 1 == State.ShowerText.UBound();
}

// The results window's edge from the file; text that is not a number leaves
// the variable and the window as they are.
void ReadEdge(std::string_view key, std::string& saved, void (SettingsHost::*move)(Single)) {
  const std::string text = Read("Position", key, "0");
  Single twips = 0;
  if (!FileSingle(text, twips)) return;
  saved = text;
  (Host().*move)(twips);
}

// IniPath names a regular file whose name is IniFileName in any case; a
// folder of that name does not count.
bool SettingsFileExists() {
  std::error_code ec;
  const std::filesystem::path path(State.IniPath);
  if (!std::filesystem::is_regular_file(path, ec)) return false;
  return Upper(path.filename().string()) == Upper(State.IniFileName);
}

}  // namespace

void SetSettingsHost(SettingsHost* host) { g_host = host; }

void LoadSettings() {
  if (SettingsFileExists()) {
    ReadSettings();
    if (LeadingNumber(StoredVersion) >= LeadingNumber(State.AppVersion)) return;
    std::error_code ec;
    std::filesystem::remove(State.IniPath, ec);
  }
  CreateSettingsFile();
  ReadSettings();
}

void ReadSettings() {
  SettingsHost& host = Host();
  StoredVersion = Read("Version", "Version", "0.0");
  State.HomeLocator = Read("Locator", "Home_Locator", State.HomeLocator);
  State.DXLocator = Read("Locator", "DX_Locator", State.DXLocator);
  State.RAText = Read("MyShower", "RA", State.RAText);
  double dec = 0;
  if (FileNumber(Read("MyShower", "DEC", SystemNumber(State.Declination)), dec))
    State.Declination = dec;
  ReadEdge("Left", State.SavedLeft, &SettingsHost::SetResultsLeft);
  ReadEdge("Top", State.SavedTop, &SettingsHost::SetResultsTop);
  State.UpdateCheck = Read("AutoUpdateCheck", "UpdateCheck", State.UpdateCheck);
  // Runs AutoUpdateClick() inside when it changes the box.
  host.SetAutoUpdateTicked(Upper(State.UpdateCheck) == "ON");
}

void CreateSettingsFile() {
  SettingsHost& host = Host();
  // The CR LF after four values leaves an empty line between the sections.
  Write("Version", "Version", WithCrLf(State.AppVersion));
  Write("Locator", "Home_Locator", State.HomeLocator);
  Write("Locator", "DX_Locator", WithCrLf(State.DXLocator));
  Write("MyShower", "RA", State.RAText);
  Write("MyShower", "DEC", WithCrLf(SignPlace(State.Declination)));
  // When the box was clear its Click runs here: it writes "on", reads the
  // file (no position yet, so the window goes to 0, 0) and checks for updates.
  host.SetAutoUpdateTicked(true);
  Write("AutoUpdateCheck", "UpdateCheck", WithCrLf("on"));
  // Results and graph window side by side, centred across the screen.
  const double left =
      (static_cast<double>(host.ScreenWidth()) - host.ResultsWidth() - host.GraphWidth()) / 2;
  const double top = (static_cast<double>(host.ScreenHeight()) - host.ResultsHeight()) / 2;
  host.SetResultsLeft(static_cast<Single>(left));
  host.SetResultsTop(static_cast<Single>(top));
  Write("Position", "Left", SignPlace(host.ResultsLeft()));
  Write("Position", "Top", SignPlace(host.ResultsTop()));
}

void SaveSettings() {
  SettingsHost& host = Host();
  Write("Version", "Version", State.AppVersion);
  SaveLocators();
  if (OwnShowerSelected()) SaveOwnShower();
  Write("AutoUpdateCheck", "UpdateCheck", host.AutoUpdateTicked() ? "on" : "off");
  Write("Position", "Left", SignPlace(host.ResultsLeft()));
  Write("Position", "Top", SignPlace(host.ResultsTop()));
}

void AutoUpdateClick() {
  SettingsHost& host = Host();
  Write("AutoUpdateCheck", "UpdateCheck", host.AutoUpdateTicked() ? "on" : "off");
  // Finds the box as the file now says, so it does not raise this Click again
  // (unless the write failed and the file still says otherwise).
  ReadSettings();
  if (host.AutoUpdateTicked()) host.CheckForUpdate();
}

void SaveLocators() {
  Write("Locator", "Home_Locator", State.HomeLocator);
  Write("Locator", "DX_Locator", State.DXLocator);
}

void SaveOwnShower() {
  Write("MyShower", "RA", State.RAText);
  Write("MyShower", "DEC", SignPlace(State.Declination));
}
