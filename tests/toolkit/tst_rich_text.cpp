// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include "toolkit/rich_text.h"

class TestRichText : public QObject {
  Q_OBJECT
 private slots:
  void AppendedRunsKeepTheirColours();
  void PositionsCountLineEndsAsTwo_data();
  void PositionsCountLineEndsAsTwo();
  void EmptyingLeavesInsertionPointAtStart();
};

namespace {

constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kBlue = 0xFF0000;
constexpr std::uint32_t kMagenta = 0xFF00FF;

// Appends as the report does: insert at the insertion point S, colour the L
// characters from S, leave the insertion point at S + L.
void Append(tk::RichTextBox& box, const QString& text, std::uint32_t colour) {
  const int start = box.SelStart();
  const int length = static_cast<int>(text.size());
  box.SetSelLength(0);
  box.SetSelText(text);
  box.SetSelStart(start);
  box.SetSelLength(length);
  box.SetSelColor(colour);
  box.SetSelLength(0);
  box.SetSelStart(start + length);
}

}  // namespace

void TestRichText::AppendedRunsKeepTheirColours() {
  tk::RichTextBox box;
  box.SetText("");
  Append(box, "QRB\r\n", kBlue);
  Append(box, " 1879", kBlack);
  Append(box, "\r\n\r\nOK", kMagenta);
  const QString text = "QRB\r\n 1879\r\n\r\nOK";
  QCOMPARE(box.Text(), text);
  QCOMPARE(box.SelStart(), text.size());
  QCOMPARE(box.SelLength(), 0);
  const QList<std::uint32_t> expected{kBlue,  kBlue,  kBlue,    kBlue,    kBlue,    kBlack,   kBlack,   kBlack,
                                      kBlack, kBlack, kMagenta, kMagenta, kMagenta, kMagenta, kMagenta, kMagenta};
  for (int i = 0; i < text.size(); ++i) {
    QVERIFY2(box.ColorAt(i) == expected.at(i), qPrintable(QString("position %1").arg(i)));
  }
}

void TestRichText::PositionsCountLineEndsAsTwo_data() {
  QTest::addColumn<int>("start");
  QTest::addColumn<int>("length");
  QTest::addColumn<QString>("selected_replaced_by_x");
  // "ab\r\ncd": a 0, b 1, CR 2, LF 3, c 4, d 5.
  QTest::newRow("across the line end") << 1 << 4 << "aXd";
  QTest::newRow("the line end alone") << 2 << 2 << "abXcd";
  QTest::newRow("from the start of the second line") << 4 << 1 << "ab\r\nXd";
  QTest::newRow("empty at the end") << 6 << 0 << "ab\r\ncdX";
  QTest::newRow("start beyond the end") << 40 << 3 << "ab\r\ncdX";
}

void TestRichText::PositionsCountLineEndsAsTwo() {
  QFETCH(int, start);
  QFETCH(int, length);
  QFETCH(QString, selected_replaced_by_x);
  tk::RichTextBox box;
  box.SetText("ab\r\ncd");
  box.SetSelStart(start);
  box.SetSelLength(length);
  box.SetSelText("X");
  QCOMPARE(box.Text(), selected_replaced_by_x);
  // The insertion point follows the inserted text.
  QCOMPARE(box.SelStart(), selected_replaced_by_x.indexOf('X') + 1);
  QCOMPARE(box.SelLength(), 0);
}

void TestRichText::EmptyingLeavesInsertionPointAtStart() {
  tk::RichTextBox box;
  box.SetText("old\r\nreport");
  box.SetSelStart(8);
  box.SetText("");
  QCOMPARE(box.Text(), QString());
  QCOMPARE(box.SelStart(), 0);
  Append(box, "new", kBlue);
  QCOMPARE(box.Text(), QString("new"));
  QCOMPARE(box.ColorAt(0), kBlue);
}

QTEST_MAIN(TestRichText)
#include "tst_rich_text.moc"
