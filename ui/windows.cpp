// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows.h"

#include "ui/about_window.h"
#include "ui/graph_window.h"
#include "ui/hint_window.h"
#include "ui/input_window.h"
#include "ui/results_window.h"

namespace {

Form2* g_form2 = nullptr;
Form3* g_form3 = nullptr;
Form4* g_form4 = nullptr;

// The pointer is set before the load handler runs, so that a load which
// touches its own window (the start-up does) finds it instead of making a
// second one.
template <typename Form>
Form& Touch(Form*& form) {
  if (!form) {
    form = new Form;
    form->Form_Load();
  }
  return *form;
}

template <typename Form>
void Discard(Form*& form) {
  if (!form) return;
  form->deleteLater();
  form = nullptr;
}

}  // namespace

Form2& TheForm2() { return Touch(g_form2); }
Form3& TheForm3() { return Touch(g_form3); }
Form4& TheForm4() { return Touch(g_form4); }

bool Form2Loaded() { return g_form2 != nullptr; }

void UnloadForm2() {
  if (!g_form2) return;
  g_form2->Form_QueryUnload();
  g_form2->hide();
  DiscardForm2();
}

void DiscardForm2() { Discard(g_form2); }
void DiscardForm4() { Discard(g_form4); }

void UnloadAllWindows() {
  UnloadAboutWindow();
  UnloadHintWindow();
  delete g_form2;
  g_form2 = nullptr;
  delete g_form4;
  g_form4 = nullptr;
  delete g_form3;
  g_form3 = nullptr;
}
