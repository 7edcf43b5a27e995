// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/validation.h"

#include <string>
#include <utility>

#include "core/convert.h"
#include "core/program.h"

namespace {

BeepHook g_beep;

bool InRange(char c, char lo, char hi) { return c >= lo && c <= hi; }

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
    if (g_beep) g_beep(program::kBeepHertz, program::kBeepMilliseconds);
    return false;
  }
  // Lengths are counted in bytes: a character outside ASCII fails the step
  // it stands in anyway, so the byte count decides the same.
  if (text->size() != 6) return false;
  const std::string copy = AsciiUpper(std::string(*text));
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

std::optional<CheckedInput> FirstFailedInput(InputSource& source) {
  if (!source.DaySelected()) return CheckedInput::kDay;
  source.Passed(CheckedInput::kDay);
  if (!ValidLocator(source.HomeLocator())) return CheckedInput::kHomeLocator;
  source.Passed(CheckedInput::kHomeLocator);
  if (!ValidLocator(source.DXLocator())) return CheckedInput::kDXLocator;
  source.Passed(CheckedInput::kDXLocator);
  if (!ValidRightAscension(source.RightAscension())) return CheckedInput::kRightAscension;
  source.Passed(CheckedInput::kRightAscension);
  if (!ValidDeclination(source.Declination())) return CheckedInput::kDeclination;
  source.Passed(CheckedInput::kDeclination);
  return std::nullopt;
}

std::string_view InputMessageFor(CheckedInput field) {
  switch (field) {
    case CheckedInput::kDay:
      return InputMessage::kSelectDay;
    case CheckedInput::kHomeLocator:
      return InputMessage::kHomeLocator;
    case CheckedInput::kDXLocator:
      return InputMessage::kDXLocator;
    case CheckedInput::kRightAscension:
      return InputMessage::kRightAscension;
    case CheckedInput::kDeclination:
      break;
  }
  return InputMessage::kDeclination;
}

std::optional<std::string_view> FirstInputFault(const InputTexts& in) {
  class Texts : public InputSource {
   public:
    explicit Texts(const InputTexts& t) : t_(t) {}
    bool DaySelected() override { return t_.day_selected; }
    std::string HomeLocator() override { return std::string(t_.home); }
    std::string DXLocator() override { return std::string(t_.dx); }
    std::string RightAscension() override { return std::string(t_.ra); }
    std::string Declination() override { return std::string(t_.dec); }

   private:
    const InputTexts& t_;
  } texts(in);
  const auto field = FirstFailedInput(texts);
  if (!field) return std::nullopt;
  return InputMessageFor(*field);
}
