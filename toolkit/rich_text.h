// SPDX-License-Identifier: GPL-3.0-or-later
// Rich-text control with the operations the report needs: whole text,
// insertion point, selection length, replace the selection, colour of the
// selection, background colour. Positions count characters.
#pragma once

#include <QTextEdit>
#include <cstdint>

namespace tk {

class RichTextBox : public QTextEdit {
  Q_OBJECT
 public:
  explicit RichTextBox(QWidget* parent = nullptr);

  QString Text() const;  // line ends as CR LF
  void SetText(const QString& text);
  int SelStart() const;
  void SetSelStart(int position);
  int SelLength() const;
  void SetSelLength(int length);
  void SetSelText(const QString& text);  // replaces the selection
  void SetSelColor(std::uint32_t bgr);
  // Colour (0x00BBGGRR) of the character at a position, for tests.
  std::uint32_t ColorAt(int position) const;
  void SetBackColor(std::uint32_t bgr);
};

}  // namespace tk
