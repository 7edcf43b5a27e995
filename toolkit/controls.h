// SPDX-License-Identifier: GPL-3.0-or-later
// Controls whose behaviour the windows rely on beyond what plain Qt widgets
// give: a list and a check box that raise Click also when changed from code,
// a text box with a background colour, and a label with pointer tracking.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <cstdint>

namespace tk {

// Drop-down list without typing. Setting ListIndex from code raises Click,
// exactly as a user's choice does; -1 selects nothing.
class DropDownList : public QComboBox {
  Q_OBJECT
 public:
  explicit DropDownList(QWidget* parent = nullptr);
  void Clear();
  void AddItem(const QString& text);
  int ListIndex() const;
  void SetListIndex(int index);
 signals:
  void Click();
};

// Check box whose Value (0 clear, 1 ticked) set from code raises Click when
// it changes, like a user's click.
class CheckBox : public QCheckBox {
  Q_OBJECT
 public:
  explicit CheckBox(const QString& caption, QWidget* parent = nullptr);
  int Value() const;
  void SetValue(int value);
 signals:
  void Click();
};

// Text field. QLineEdit::textChanged is the Change event: it fires for code
// changes of the text too.
class TextBox : public QLineEdit {
  Q_OBJECT
 public:
  explicit TextBox(QWidget* parent = nullptr);
  void SetBackColor(std::uint32_t bgr);
  std::uint32_t BackColor() const;
};

// Label with Click and MouseMove (pointer position in twips inside the label).
class Label : public QLabel {
  Q_OBJECT
 public:
  explicit Label(const QString& caption = {}, QWidget* parent = nullptr);
  // Height in twips of the caption's text in the label's font.
  int TextHeightTwips() const;
 signals:
  void Click();
  void MouseMove(int x_twips, int y_twips);

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace tk
