// SPDX-License-Identifier: GPL-3.0-or-later
// Checks of the texts typed into the input window before a run may start,
// and the input window's messages for the checks that fail.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The platform tone, frequency in Hz and duration in ms. The program installs
// the real one; until then (and in tests) the hook is silent.
using BeepHook = std::function<void(int hertz, int milliseconds)>;
void SetBeepHook(BeepHook hook);

// True when text is a six-character Maidenhead locator: field letters A-R,
// square digits 0-9, subsquare letters A-X, either case. No text at all
// (std::nullopt, as distinct from an empty text) beeps 800 Hz for 200 ms and
// gives false.
bool ValidLocator(std::optional<std::string_view> text);

// True when text is a five-character time of day "hh:mm", 00:00 to 23:59.
bool ValidRightAscension(std::string_view text);

// True when text, blanks around it allowed, is a number with the locale's
// decimal separator from -90 to 90, both bounds included.
bool ValidDeclination(std::string_view text);

// The fields the Start button checks, in the order it checks them.
enum class CheckedInput { kDay, kHomeLocator, kDXLocator, kRightAscension, kDeclination };

// Where the checks read their texts. Each is asked for only once the checks
// before it have passed, so a window can take a text into the calculation
// state at the moment its check is reached; Passed follows each check that
// passes.
class InputSource {
 public:
  virtual ~InputSource() = default;
  virtual bool DaySelected() = 0;
  virtual std::string HomeLocator() = 0;
  virtual std::string DXLocator() = 0;
  virtual std::string RightAscension() = 0;
  virtual std::string Declination() = 0;
  virtual void Passed(CheckedInput) {}
};

// The input checks in their one order: day selected, home locator, DX
// locator, right ascension, declination. The first field that fails, or
// none when all pass. The input window and the report tool both use it.
std::optional<CheckedInput> FirstFailedInput(InputSource& source);

// The message the input window shows for a field that fails.
std::string_view InputMessageFor(CheckedInput field);

// The same checks on texts at hand; the first failure's message.
struct InputTexts {
  bool day_selected;
  std::string_view home, dx;  // locators as typed
  std::string_view ra, dec;   // the shower's right ascension and declination
};
std::optional<std::string_view> FirstInputFault(const InputTexts& input);

// The input window's messages, in the order of its checks.
namespace InputMessage {
inline constexpr std::string_view kSelectDay = "Please select the day";
inline constexpr std::string_view kHomeLocator = "Please enter a valid value for the Home Locator";
inline constexpr std::string_view kDXLocator = "Please enter a valid value for the DX Locator";
inline constexpr std::string_view kRightAscension = "Please enter valid value for the right ascension e.g. 12:34";
inline constexpr std::string_view kDeclination = "Please enter a valid value for the Declination";
}  // namespace InputMessage
