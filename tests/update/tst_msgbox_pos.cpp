// SPDX-License-Identifier: GPL-3.0-or-later
// The centring armed by CenterNextMsgBox serves exactly the next box.
#include <QtTest>

#include "tests/common/fake_effects.h"
#include "update/msgbox_pos.h"

class TestMsgBoxPos : public QObject {
  Q_OBJECT
 private slots:
  void CentresOnlyTheNextBox();
};

// Boxes are shown before arming, right after it and after that once more; only the middle one may
// be centred, so an arming serves one box and does not reach back.
void TestMsgBoxPos::CentresOnlyTheNextBox() {
  tk::FakeEffects fx;
  // For this scope the boxes are recorded in fx.boxes rather than shown.
  tk::ScopedEffects install(fx);
  tk::MsgBox("before arming", "");
  CenterNextMsgBox();
  tk::MsgBox("Please select the day", "");
  tk::MsgBox("shown without arming again", "");
  QCOMPARE(fx.boxes.size(), 3);
  QVERIFY(!fx.boxes[0].centred);
  QVERIFY(fx.boxes[1].centred);
  QVERIFY(!fx.boxes[2].centred);
}

QTEST_MAIN(TestMsgBoxPos)
#include "tst_msgbox_pos.moc"
