// Checks of the texts typed into the input window before a run may start,
// and the input window's messages for the checks that fail.
#pragma once

#include <functional>
#include <optional>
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

// The texts the Start button checks.
struct InputTexts {
  bool day_selected;
  std::string_view home, dx;  // locators as typed
  std::string_view ra, dec;   // the shower's right ascension and declination
};

// The input checks in their one order: day selected, home locator, DX
// locator, right ascension, declination. The first failure's message, or
// none when all pass. The input window and the report tool both use it.
std::optional<std::string_view> FirstInputFault(const InputTexts& input);

// The input window's messages, in the order of its checks.
namespace InputMessage {
inline constexpr std::string_view kSelectDay = "Please select the day";
inline constexpr std::string_view kHomeLocator = "Please enter a valid value for the Home Locator";
inline constexpr std::string_view kDXLocator = "Please enter a valid value for the DX Locator";
inline constexpr std::string_view kRightAscension = "Please enter valid value for the right ascension e.g. 12:34";
inline constexpr std::string_view kDeclination = "Please enter a valid value for the Declination";
}  // namespace InputMessage
