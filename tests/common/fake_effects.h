// SPDX-License-Identifier: GPL-3.0-or-later
// A recording stand-in for the outside effects, for tests: message boxes are
// recorded and answered from a queue, beeps and opened addresses recorded,
// pages served from a field, today's date, the screen size and the area for
// windows fixed.
//
//   tk::FakeEffects fx;
//   tk::ScopedEffects install(fx);     // uninstalled when it goes out of scope
//                                      // (or tk::InstalledFakeEffects, below)
//   fx.answers.push_back(tk::MsgResult::Yes);
//   ... drive the window ...
//   QCOMPARE(fx.boxes.size(), 1);
//   QCOMPARE(fx.boxes[0].text, QString("..."));
//   QVERIFY(fx.boxes[0].centred);
//   QCOMPARE(fx.log, QStringList({"beep 800 200", "box ..."}));
#pragma once

#include <QList>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <utility>

#include "toolkit/effects.h"

namespace tk {

struct RecordedBox {
  QString text;
  QString title;
  MsgButtons buttons = MsgButtons::Ok;
  MsgIcon icon = MsgIcon::None;
  bool centred = false;
};

class FakeEffects : public Effects {
 public:
  // What happened, in order: "beep <hertz> <ms>", "box <text>", "open <address>",
  // "fetch <address>".
  QStringList log;

  QList<RecordedBox> boxes;
  // Answers for the next message boxes, front first. With none left an OK box
  // answers Ok and a Yes/No box No.
  std::deque<MsgResult> answers;
  // Called while a box is "showing", to look at the windows at that moment.
  std::function<void(const RecordedBox&)> on_box;

  QList<std::pair<int, int>> beeps;  // hertz, milliseconds

  QStringList opened;  // every address asked for, also failed ones
  bool open_succeeds = true;

  QStringList fetched;             // every address asked for
  std::optional<QByteArray> page;  // the body served; none: the fetch fails

  QDate today{2025, 4, 21};
  QSize screen_twips{1024 * 15, 768 * 15};
  // Where windows may lie, twips; by default none is given and windows stay
  // where they are put.
  QRect available_twips;

  MsgResult MessageBox(const QString& text, const QString& title, MsgButtons buttons, MsgIcon icon,
                       bool centred) override {
    const RecordedBox box{text, title, buttons, icon, centred};
    boxes.append(box);
    log.append(QStringLiteral("box ") + text);
    if (on_box) on_box(box);
    if (!answers.empty()) {
      const MsgResult answer = answers.front();
      answers.pop_front();
      return answer;
    }
    return buttons == MsgButtons::Ok ? MsgResult::Ok : MsgResult::No;
  }

  void Beep(int hertz, int milliseconds) override {
    beeps.append({hertz, milliseconds});
    log.append(QStringLiteral("beep %1 %2").arg(hertz).arg(milliseconds));
  }

  bool OpenUrl(const QString& address) override {
    opened.append(address);
    log.append(QStringLiteral("open ") + address);
    return open_succeeds;
  }

  bool FetchPage(const QString& address, QByteArray& body, std::optional<FetchDeadline>) override {
    fetched.append(address);
    log.append(QStringLiteral("fetch ") + address);
    if (!page) return false;
    body = *page;
    return true;
  }

  QDate Today() override { return today; }
  QSize ScreenSizeTwips() override { return screen_twips; }
  QRect AvailableAreaTwips(const QPoint&) override { return available_twips; }
};

// Installs an Effects for its lifetime and puts the previous one back.
class ScopedEffects {
 public:
  explicit ScopedEffects(Effects& effects) : previous_(InstalledEffects()) { SetEffects(&effects); }
  ~ScopedEffects() { SetEffects(previous_); }
  ScopedEffects(const ScopedEffects&) = delete;
  ScopedEffects& operator=(const ScopedEffects&) = delete;

 private:
  Effects* previous_;
};

// A FakeEffects installed for its own lifetime, as a test object's member;
// Fresh() starts an empty record before each test function.
//
//   tk::InstalledFakeEffects fx_;
//   void init() { fx_.Fresh(); }
class InstalledFakeEffects : public FakeEffects {
 public:
  void Fresh() { static_cast<FakeEffects&>(*this) = FakeEffects(); }

 private:
  ScopedEffects install_{*this};
};

}  // namespace tk
