// SPDX-License-Identifier: GPL-3.0-or-later
// The results window's rich-text control as the report writer's sink. The
// user can select and copy the report but not change it.
#pragma once

#include "report/report_sink.h"
#include "toolkit/rich_text.h"

class ReportBox : public tk::RichTextBox, public ReportSink {
  Q_OBJECT
 public:
  explicit ReportBox(QWidget* parent = nullptr);

  // Inserts the text at the insertion point, colours exactly those
  // characters and leaves the insertion point after them.
  void Insert(std::string_view text, Long colour) override;
};
