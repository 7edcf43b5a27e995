#include "catalogue/validation.h"

#include <string>
#include <utility>

#include "core/convert.h"

namespace {

BeepHook g_beep;

bool InRange(char c, char lo, char hi) { return c >= lo && c <= hi; }

char Upper(char c) { return InRange(c, 'a', 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// A time of day in the form the window asks for. The platform's time reader
// would take a few more five-character forms, but the run reads hours and
// minutes by position, so only this one gives a meaningful right ascension.
bool ReadTimeOfDay(std::string_view text) {
  if (text.size() != 5 || text[2] != ':') return false;
  for (std::size_t i : {0u, 1u, 3u, 4u})
    if (!InRange(text[i], '0', '9')) return false;
  const int hours = (text[0] - '0') * 10 + (text[1] - '0');
  const int minutes = (text[3] - '0') * 10 + (text[4] - '0');
  return hours <= 23 && minutes <= 59;
}

}  // namespace

void SetBeepHook(BeepHook hook) { g_beep = std::move(hook); }

bool ValidLocator(std::optional<std::string_view> text) {
  if (!text) {
    if (g_beep) g_beep(800, 200);
    return false;
  }
  // Lengths are counted in bytes: a character outside ASCII fails the step
  // it stands in anyway, so the byte count decides the same.
  if (text->size() != 6) return false;
  std::string copy(*text);
  for (char& c : copy) c = Upper(c);
  const char lo[6] = {'A', 'A', '0', '0', 'A', 'A'};
  const char hi[6] = {'R', 'R', '9', '9', 'X', 'X'};
  for (std::size_t i = 0; i < 6; ++i)
    if (!InRange(copy[i], lo[i], hi[i])) return false;
  return true;
}

bool ValidRightAscension(std::string_view text) {
  if (text.size() != 5) return false;
  return ReadTimeOfDay(text);
}

bool ValidDeclination(std::string_view text) {
  double value = 0;
  if (!StrictNumber(text, value)) return false;
  return value >= -90 && value <= 90;
}

std::optional<std::string_view> FirstInputFault(const InputTexts& in) {
  if (!in.day_selected) return InputMessage::kSelectDay;
  if (!ValidLocator(in.home)) return InputMessage::kHomeLocator;
  if (!ValidLocator(in.dx)) return InputMessage::kDXLocator;
  if (!ValidRightAscension(in.ra)) return InputMessage::kRightAscension;
  if (!ValidDeclination(in.dec)) return InputMessage::kDeclination;
  return std::nullopt;
}
