// Starting the program's windows afresh for a test, with the recording
// effects in force, and the few steps that every window test takes.
#pragma once

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "core/state.h"
#include "tests/toolkit/fake_effects.h"
#include "ui/graph_window.h"
#include "ui/input_window.h"
#include "ui/report_box.h"
#include "ui/results_window.h"
#include "ui/toolkit/calendar.h"
#include "ui/toolkit/controls.h"
#include "ui/toolkit/geometry.h"
#include "ui/windows.h"

namespace test {

// Discards every window and the calculation state, then loads the results
// window, which runs the start-up on the fake's today.
inline void StartProgram() {
  UnloadAllWindows();
  ResetState();
  TheForm4();
}

inline Form3& Input() { return TheForm3(); }
inline Form4& Results() { return TheForm4(); }

// Replaces a field's text as typing would: Change runs on every keystroke.
inline void Type(tk::TextBox* field, const QString& text) {
  field->selectAll();
  QTest::keyClick(field, Qt::Key_Delete);
  QTest::keyClicks(field, text);
}

inline void ClickStart() { QTest::mouseClick(Input().Command1, Qt::LeftButton); }

// The window's background for text fields, as the fields show it unpainted.
inline std::uint32_t FieldBackground() { return tk::ToBgr(QApplication::palette().color(QPalette::Base)); }

constexpr std::uint32_t kYellow = 0x00FFFF;
constexpr int kOwnShower = 13;  // list index of the last catalogue row

}  // namespace test
