// libFuzzer target for the settings file: the INI reader and editor on any
// text, the file reader and writer, and the start-up load, save and update
// check box on any file. Beyond "no crash, no sanitizer report" it checks:
// a written value reads back, writing it again changes nothing, other
// entries read as before, the file holds what the editor made and no
// temporary file stays, and a loaded file is never older than the program.
// Built and run by scripts/fuzz-settings.sh.
#include <fuzzer/FuzzedDataProvider.h>
#include <stdlib.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/convert.h"
#include "core/state.h"
#include "settings/profile.h"
#include "settings/settings.h"

namespace {

// One folder per fuzzing process, on tmpfs when there is one (every write
// syncs the file), removed when the run ends normally.
std::filesystem::path g_folder;

const std::filesystem::path& Folder() {
  if (g_folder.empty()) {
    std::string pattern = (std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp") +
                          std::string("/radeff-fuzz-XXXXXX");
    if (!mkdtemp(pattern.data())) std::abort();
    g_folder = pattern;
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(g_folder, ec);
    });
  }
  return g_folder;
}

void Check(bool ok) {
  if (!ok) std::abort();
}

// Names and values the editor's promises hold for: no line breaks, and
// nothing that would make the new line read as a section, a comment or
// another key.
bool PlainSection(const std::string& s) {
  return s.find_first_of("\n]") == std::string::npos;
}
bool PlainKey(const std::string& k) {
  const auto first = k.find_first_not_of(" \t\r\v\f");
  return k.find_first_of("\n=") == std::string::npos &&
         (first == std::string::npos || (k[first] != ';' && k[first] != '['));
}
// The reader's own matching of plain names, asked of a file that holds a.
bool SameSection(const std::string& a, const std::string& b) {
  return ProfileLookup("[" + a + "]\r\nk=x\r\n", b, "k").has_value();
}
bool SameKey(const std::string& a, const std::string& b) {
  return ProfileLookup("[s]\r\n" + a + "=x\r\n", "s", b).has_value();
}

void FuzzEditor(const std::string& text, const std::string& section, const std::string& key,
                const std::string& value, const std::string& other_section,
                const std::string& other_key) {
  const std::string edited = ProfileEdit(text, section, key, value);
  if (!PlainSection(section) || !PlainKey(key) || value.find('\n') != std::string::npos) return;
  // Reads back as the same value in a file of its own would.
  Check(ProfileLookup(edited, section, key) ==
        ProfileLookup("[s]\r\nk=" + value + "\r\n", "s", "k"));
  Check(ProfileEdit(edited, section, key, value) == edited);
  if (PlainSection(other_section) && PlainKey(other_key) &&
      !(SameSection(other_section, section) && SameKey(other_key, key)))
    Check(ProfileLookup(edited, other_section, other_key) ==
          ProfileLookup(text, other_section, other_key));
}

void Put(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string Get(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void FuzzFile(const std::string& text, const std::string& section, const std::string& key,
              const std::string& value, std::size_t size) {
  const std::string path = (Folder() / "radeff.ini").string();
  Put(path, text);
  std::string expected = ProfileLookup(text, section, key).value_or("default");
  if (size == 0) expected.clear();
  else if (expected.size() > size - 1) expected.resize(size - 1);
  Check(ProfileRead(path, section, key, "default", size) == expected);
  Check(ProfileWrite(path, section, key, value));
  Check(Get(path) == ProfileEdit(text, section, key, value));
  int entries = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(Folder())) ++entries;
  Check(entries == 1);
}

class FuzzHost : public SettingsHost {
 public:
  bool ticked = false;
  Single left = 9015, top = 6480;
  bool AutoUpdateTicked() const override { return ticked; }
  void SetAutoUpdateTicked(bool t) override {
    if (t == ticked) return;
    ticked = t;
    AutoUpdateClick();
  }
  Single ResultsLeft() const override { return left; }
  Single ResultsTop() const override { return top; }
  void SetResultsLeft(Single twips) override { left = twips; }
  void SetResultsTop(Single twips) override { top = twips; }
  Single ResultsWidth() const override { return 7425; }
  Single ResultsHeight() const override { return 9345; }
  Single GraphWidth() const override { return 12855; }
  Single ScreenWidth() const override { return 28800; }
  Single ScreenHeight() const override { return 16200; }
  void CheckForUpdate() override {}
};

void FuzzProcedures(const std::string& text, bool ticked, Integer shower_index) {
  const std::string path = (Folder() / "radeff.ini").string();
  Put(path, text);
  ResetState();
  State.AppVersion = "1.61";
  State.HomeLocator = "JN58KH";
  State.DXLocator = "IP62OA";
  State.RAText = "07:36";
  State.Declination = 32;
  State.UpdateCheck = "on";
  State.IniFileName = "radeff.ini";
  State.IniPath = path;
  FuzzHost host;
  host.ticked = ticked;
  SetSettingsHost(&host);
  LoadSettings();
  Check(LeadingNumber(ProfileRead(path, "Version", "Version", "0.0", 256)) >= 1.61);
  Check(std::isfinite(State.Declination));
  State.ShowerIndex = shower_index;
  SaveSettings();
  host.ticked = !host.ticked;
  AutoUpdateClick();
  SetSettingsHost(nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const int mode = in.ConsumeIntegralInRange(0, 7);
  const std::string section = in.ConsumeRandomLengthString(24);
  const std::string key = in.ConsumeRandomLengthString(24);
  const std::string value = in.ConsumeRandomLengthString(300);
  const std::string other_section = in.ConsumeRandomLengthString(24);
  const std::string other_key = in.ConsumeRandomLengthString(24);
  const auto read_size = in.ConsumeIntegralInRange<std::size_t>(0, 300);
  const bool ticked = in.ConsumeBool();
  const auto shower_index = in.ConsumeIntegralInRange<Integer>(-1, 14);
  const std::string text = in.ConsumeRemainingBytesAsString();
  // Mostly the editor, which needs no file and runs fastest.
  if (mode < 5)
    FuzzEditor(text, section, key, value, other_section, other_key);
  else if (mode < 7)
    FuzzFile(text, section, key, value, read_size);
  else
    FuzzProcedures(text, ticked, shower_index);
  return 0;
}
