// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/report_box.h"

ReportBox::ReportBox(QWidget* parent) : tk::RichTextBox(parent) {
  // Read only, but selectable and copied with the mouse or the keyboard:
  // hams paste the report into their mails.
  setReadOnly(true);
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  setAccessibleName(QStringLiteral("Report"));
}

void ReportBox::Insert(std::string_view text, Long colour) {
  const QString piece = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  const int start = SelStart();
  SetSelLength(0);
  SetSelText(piece);
  // Measured after the insertion: the control decides how a line end counts.
  const int length = SelStart() - start;
  SetSelStart(start);
  SetSelLength(length);
  SetSelColor(static_cast<std::uint32_t>(colour));
  SetSelLength(0);
  SetSelStart(start + length);
}
