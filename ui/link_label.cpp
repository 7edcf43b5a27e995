// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/link_label.h"

#include <QFont>

#include "toolkit/controls.h"
#include "toolkit/effects.h"
#include "toolkit/geometry.h"
#include "update/msgbox_pos.h"

namespace {

void SetUnderline(tk::Label& label, bool underline) {
  QFont font = label.font();
  font.setUnderline(underline);
  label.setFont(font);
}

}  // namespace

bool PointerOnLinkText(int label_height_twips, int text_height_twips, int y_twips) {
  const double band = (label_height_twips - text_height_twips) / 2.0;
  return y_twips > band && y_twips < label_height_twips - band;
}

void StyleLink(tk::Label& label) {
  label.setTextFormat(Qt::PlainText);
  label.setFont(tk::DesignFont("MS Sans Serif", 8.25, true));
  // The pointer test takes the text as centred in the label's height.
  label.setAlignment((label.alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
}

void LinkMouseMove(tk::Label& label, bool& hover, int y_twips) {
  if (PointerOnLinkText(tk::Twips(label.height()), label.TextHeightTwips(), y_twips)) {
    hover = true;
    label.setCursor(Qt::PointingHandCursor);
    SetUnderline(label, true);
    tk::SetForeColor(&label, kLinkBlue);
  } else {
    hover = false;
    label.unsetCursor();
  }
}

void RemoveLinkUnderline(tk::Label& label) { SetUnderline(label, false); }

void OpenLink(const tk::Label& label, bool hover, const QString& error_text) {
  if (!hover) return;
  if (tk::Fx().OpenUrl(label.text())) return;
  CenterNextMsgBox();
  tk::MsgBox(error_text, QStringLiteral("Error"), tk::MsgButtons::Ok, tk::MsgIcon::Stop);
}
