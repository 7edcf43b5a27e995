// SPDX-License-Identifier: GPL-3.0-or-later
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>

#include "toolkit/controls.h"
#include "toolkit/geometry.h"

class TestControls : public QObject {
  Q_OBJECT
 private slots:
  void ListStartsWithNothingSelected();
  void ListIndexFromCodeRaisesClick_data();
  void ListIndexFromCodeRaisesClick();
  void ListChoiceByUserRaisesClickOnce();
  void CheckBoxFromCodeRaisesClickOnChange_data();
  void CheckBoxFromCodeRaisesClickOnChange();
  void CheckBoxClickByUserRaisesClickOnce();
  void TextBoxBackColor();
  void CheckBoxBackColorLeavesSquareWhite_data();
  void CheckBoxBackColorLeavesSquareWhite();
  void LabelMouseMoveInTwips();
  void LabelClickNeedsReleaseInside();
  void LabelTextHeightCountsLines();
};

namespace {

void Fill(tk::DropDownList& list) {
  for (const char* entry : {"first", "second", "third"}) list.AddItem(entry);
}

}  // namespace

void TestControls::ListStartsWithNothingSelected() {
  tk::DropDownList list;
  QSignalSpy clicks(&list, &tk::DropDownList::Click);
  Fill(list);
  QCOMPARE(list.ListIndex(), -1);
  list.SetListIndex(1);
  list.Clear();
  Fill(list);
  QCOMPARE(list.ListIndex(), -1);
  QCOMPARE(clicks.size(), 1);  // AddItem and Clear raise none
}

void TestControls::ListIndexFromCodeRaisesClick_data() {
  QTest::addColumn<int>("before");
  QTest::addColumn<int>("index");
  QTest::newRow("nothing to first") << -1 << 0;
  QTest::newRow("first to last") << 0 << 2;
  QTest::newRow("same entry again") << 1 << 1;
  QTest::newRow("entry to nothing") << 2 << -1;
}

void TestControls::ListIndexFromCodeRaisesClick() {
  QFETCH(int, before);
  QFETCH(int, index);
  tk::DropDownList list;
  Fill(list);
  if (before >= 0) list.SetListIndex(before);
  QList<int> seen;  // the index the handler finds
  connect(&list, &tk::DropDownList::Click, &list, [&] { seen.append(list.ListIndex()); });
  list.SetListIndex(index);
  QCOMPARE(seen, QList<int>{index});
}

void TestControls::ListChoiceByUserRaisesClickOnce() {
  tk::DropDownList list;
  Fill(list);
  list.SetListIndex(0);
  list.show();
  QSignalSpy clicks(&list, &tk::DropDownList::Click);
  QTest::keyClick(&list, Qt::Key_Down);
  QCOMPARE(list.ListIndex(), 1);
  QCOMPARE(clicks.size(), 1);
}

void TestControls::CheckBoxFromCodeRaisesClickOnChange_data() {
  QTest::addColumn<int>("before");
  QTest::addColumn<int>("value");
  QTest::addColumn<int>("clicks");
  QTest::newRow("tick") << 0 << 1 << 1;
  QTest::newRow("clear") << 1 << 0 << 1;
  QTest::newRow("tick again") << 1 << 1 << 0;
  QTest::newRow("clear again") << 0 << 0 << 0;
}

void TestControls::CheckBoxFromCodeRaisesClickOnChange() {
  QFETCH(int, before);
  QFETCH(int, value);
  QFETCH(int, clicks);
  tk::CheckBox box("&Check for Updates");
  box.SetValue(before);
  QList<int> seen;  // the value the handler finds
  connect(&box, &tk::CheckBox::Click, &box, [&] { seen.append(box.Value()); });
  box.SetValue(value);
  QCOMPARE(box.Value(), value);
  QCOMPARE(seen, clicks ? QList<int>{value} : QList<int>{});
}

void TestControls::CheckBoxClickByUserRaisesClickOnce() {
  tk::CheckBox box("&Check for Updates");
  box.show();
  QSignalSpy clicks(&box, &tk::CheckBox::Click);
  QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(5, box.height() / 2));
  QCOMPARE(box.Value(), 1);
  QCOMPARE(clicks.size(), 1);
}

void TestControls::TextBoxBackColor() {
  tk::TextBox box;
  box.SetBackColor(0x00FFFF);  // yellow
  QCOMPARE(box.BackColor(), 0x00FFFFu);
  box.setEnabled(false);
  QCOMPARE(box.palette().color(QPalette::Disabled, QPalette::Base), QColor(255, 255, 0));
}

void TestControls::CheckBoxBackColorLeavesSquareWhite_data() {
  QTest::addColumn<bool>("ticked");
  QTest::newRow("clear") << false;
  QTest::newRow("ticked") << true;
}

void TestControls::CheckBoxBackColorLeavesSquareWhite() {
  QFETCH(bool, ticked);
  const std::uint32_t teal = 0xC0C000;
  QWidget frame;  // in a teal group box, as in the input window
  tk::SetBackColor(&frame, teal);
  tk::CheckBox box("&Check for Updates", &frame);
  box.resize(130, 19);
  box.SetValue(ticked ? 1 : 0);
  tk::SetBackColor(&box, teal);
  QCOMPARE(tk::BackColor(&box), teal);
  QStyleOptionButton option;
  option.initFrom(&box);
  const QRect square = box.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, &box);
  const QImage picture = box.grab().toImage();
  // Inside the square, off the tick; and at the right end of the caption area.
  const QPoint inside = square.topLeft() + QPoint(3, square.height() - 4);
  QCOMPARE(tk::ToBgr(picture.pixelColor(inside)), tk::kWhite);
  QCOMPARE(tk::ToBgr(picture.pixelColor(box.width() - 2, box.height() / 2)), teal);
}

void TestControls::LabelMouseMoveInTwips() {
  tk::Label label("https://www.xy0abc.example/");
  label.resize(161, 17);
  label.show();
  QVERIFY(QTest::qWaitForWindowExposed(&label));
  QSignalSpy moves(&label, &tk::Label::MouseMove);
  QTest::mouseMove(&label, QPoint(7, 3));  // no button held
  QCOMPARE(moves.size(), 1);
  QCOMPARE(moves.at(0).at(0).toInt(), 105);
  QCOMPARE(moves.at(0).at(1).toInt(), 45);
}

void TestControls::LabelClickNeedsReleaseInside() {
  tk::Label label("link");
  label.resize(100, 17);
  label.show();
  QVERIFY(QTest::qWaitForWindowExposed(&label));
  QSignalSpy clicks(&label, &tk::Label::Click);
  QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(10, 8));
  QCOMPARE(clicks.size(), 1);
  QTest::mousePress(&label, Qt::LeftButton, {}, QPoint(10, 8));
  QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(150, 8));
  QCOMPARE(clicks.size(), 1);
  QTest::mouseClick(&label, Qt::RightButton, {}, QPoint(10, 8));
  QCOMPARE(clicks.size(), 1);
}

void TestControls::LabelTextHeightCountsLines() {
  tk::Label label("one line");
  const int one = label.TextHeightTwips();
  QVERIFY(one > 0);
  QCOMPARE(one % 15, 0);
  label.setText("two\nlines");
  QCOMPARE(label.TextHeightTwips(), 2 * one);
}

QTEST_MAIN(TestControls)
#include "tst_controls.moc"
