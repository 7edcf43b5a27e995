// SPDX-License-Identifier: GPL-3.0-or-later
// frmInfo, the about window: the program's name, version and date, a credit
// line, and links to the author's home page and e-mail address. Opened not
// modal, centred on the window whose "&About" menu was chosen; its Ok button
// and its close box discard it, and the next showing creates it anew.
#pragma once

#include <QString>

#include "toolkit/window.h"

class QFrame;
class QPlainTextEdit;
class QPushButton;

namespace tk {
class Label;
}  // namespace tk

class frmInfo : public tk::Window {
  Q_OBJECT
 public:
  frmInfo();

  // Load: colours both links blue and fills Text1 with the about text.
  void Form_Load();

  // " RADEFF", the version line "Version V<AppVersion>  <AppDate>", an empty
  // line and the credit line, joined by CR LF.
  static QString AboutText();

  QPlainTextEdit* Text1;
  QFrame* Line1;
  tk::Label* lblHyperlink;  // the author's home page
  tk::Label* lblEmaillink;  // mailto: the author
  QPushButton* Command1;    // "&Ok"

  // The last pointer move over the link lay on its text.
  bool HyperlinkHover = false;
  bool EmaillinkHover = false;

  // The handlers; pointer positions in twips.
  void Form_MouseMove();
  void lblHyperlink_MouseMove(int x_twips, int y_twips);
  void lblEmaillink_MouseMove(int x_twips, int y_twips);
  void lblHyperlink_Click();
  void lblEmaillink_Click();
  void Command1_Click();
};

// Shows the about window centred on owner, not modal, with the focus, then
// lets pending window events run. Creates it (running its load) when it is
// not open.
void ShowAboutWindowOver(tk::Window& owner);

// The open about window; nullptr when there is none.
frmInfo* AboutWindow();

// Deletes the about window at once, without any handler: for the end of the
// program and between tests.
void UnloadAboutWindow();
