// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/catalogue.h"

#include "core/convert.h"
#include "core/state.h"

namespace {

struct CatalogueRow {
  const char* text;  // 46 characters, shown in a fixed-pitch font
  const char* ra;    // "hh:mm"
  double dec;        // degrees
  Integer first;     // activity window, days of a common year; 0 or below
  Integer last;      // starts in the previous December (28 December = -3)
};

// December is "Dez" in the display texts; the texts are shown as they stand.
constexpr CatalogueRow kRows[13] = {
    {"Quadrantids              Dez 28-Jan 12 ZHR  80", "15:20", 49, -3, 12},
    {"Alpha-Centaurids         Jan 31-Feb 20 ZHR   6", "14:04", -58, 31, 51},
    {"Gamma-Normids            Feb 25-Mar 28 ZHR   6", "15:56", -50, 56, 87},
    {"Lyrids                   Apr 14-Apr 30 ZHR  18", "18:04", 34, 104, 120},
    {"Eta Aquariids            Apr 19-May 28 ZHR  50", "22:32", -1, 109, 148},
    {"Daytime Arietids         May 14-Jun 24 ZHR  30", "02:52", 24, 134, 175},
    {"South Delta Aquariids    Jul 12-Aug 23 ZHR  25", "22:40", -16, 193, 235},
    {"Perseids                 Jul 17-Aug 24 ZHR 100", "03:12", 58, 198, 236},
    {"Sept. Epsilon-Perseids   Sep 05-Sep 21 ZHR   8", "03:12", 40, 248, 264},
    {"Orionids                 Oct 02-Nov 07 ZHR  20", "06:20", 16, 275, 311},
    {"Leonids                  Nov 06-Nov 30 ZHR  10", "10:08", 22, 310, 334},
    {"Geminids                 Dez 04-Dez 20 ZHR 150", "07:28", 33, 338, 354},
    {"Ursids                   Dez 17-Dez 26 ZHR  10", "14:28", 76, 351, 360},
};

void WriteRows() {
  for (int i = 1; i <= 13; ++i) {
    const CatalogueRow& r = kRows[i - 1];
    State.ShowerText(i) = r.text;
    State.ShowerRA(i) = r.ra;
    State.ShowerDec(i) = r.dec;
    State.ShowerFirstDay(i) = r.first;
    State.ShowerLastDay(i) = r.last;
  }
  // The own shower: active on every day of the year.
  const int own = OwnShowerRow();
  State.ShowerText(own) = "MyShower                 Enter shower data";
  State.ShowerRA(own) = State.RAText;
  State.ShowerDec(own) = State.Declination;
  State.ShowerFirstDay(own) = 1;
  State.ShowerLastDay(own) = 366;
}

}  // namespace

void LoadCatalogue(ShowerListHost& list) {
  WriteRows();
  for (int i = State.ShowerText.LBound(); i <= State.ShowerText.UBound(); ++i) list.AppendShower(State.ShowerText(i));
  PreselectShower(list);
}

void PreselectShower(ShowerListHost& list) {
  const auto month = static_cast<Integer>(list.CalendarMonth());
  State.SelMonth = month;
  list.SetShowerIndex(month - 1);
}

void TakeOwnShower(std::string_view raText, std::string_view decText) {
  double dec = 0;
  StrictNumber(decText, dec);
  const int own = OwnShowerRow();
  State.ShowerRA(own) = std::string(raText);
  State.ShowerDec(own) = dec;
  State.RAText = std::string(raText);
  State.Declination = dec;
}
