// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/controls.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPalette>

#include "toolkit/geometry.h"

namespace tk {

namespace {

// What a screen reader is told of a drop-down list: named by its caption
// (the label tied to it, or its accessible name) and valued by its choice.
// Qt's own interface names a list by its choice on this platform, so the
// list's caption would never be read.
class DropDownListAccessible : public QAccessibleWidget {
 public:
  explicit DropDownListAccessible(DropDownList* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return List()->currentText();
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.expandable = true;
    s.expanded = List()->view()->isVisible();
    s.collapsed = !s.expanded;
    return s;
  }
  // The entries, in the list's open view.
  int childCount() const override { return 1; }
  QAccessibleInterface* child(int index) const override {
    return index == 0 ? QAccessible::queryAccessibleInterface(List()->view()) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child != nullptr && child->object() == List()->view() ? 0 : -1;
  }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
  void doAction(const QString& name) override {
    if (name == showMenuAction() || name == pressAction()) List()->showPopup();
  }

 private:
  DropDownList* List() const { return static_cast<DropDownList*>(widget()); }
};

QAccessibleInterface* DropDownListFactory(const QString&, QObject* object) {
  // Only for the class itself: Qt asks again with each base class's name.
  if (object == nullptr || object->metaObject() != &DropDownList::staticMetaObject) return nullptr;
  return new DropDownListAccessible(static_cast<DropDownList*>(object));
}

}  // namespace

DropDownList::DropDownList(QWidget* parent) : QComboBox(parent) {
  static const bool accessible = (QAccessible::installFactory(DropDownListFactory), true);
  Q_UNUSED(accessible);
  setEditable(false);
  // activated() is the user's choice (mouse or keyboard), also of the entry
  // already selected; changes made from code come through SetListIndex.
  connect(this, &QComboBox::activated, this, [this] { emit Click(); });
}

void DropDownList::Clear() { clear(); }

void DropDownList::AddItem(const QString& text) {
  const bool first = count() == 0;
  addItem(text);
  // QComboBox selects the first entry added to an empty list; the list keeps
  // "nothing selected" until an index is set.
  if (first) setCurrentIndex(-1);
}

int DropDownList::ListIndex() const { return currentIndex(); }

void DropDownList::SetListIndex(int index) {
  setCurrentIndex(index);
  emit Click();
}

CheckBox::CheckBox(const QString& caption, QWidget* parent) : QCheckBox(caption, parent) {
  // clicked() comes only from the user; setChecked() from code does not emit it.
  connect(this, &QCheckBox::clicked, this, [this] { emit Click(); });
}

int CheckBox::Value() const { return isChecked() ? 1 : 0; }

void CheckBox::SetValue(int value) {
  const bool ticked = value != 0;
  if (ticked == isChecked()) return;
  setChecked(ticked);
  emit Click();
}

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {}

void TextBox::SetBackColor(std::uint32_t bgr) {
  QPalette palette = this->palette();
  palette.setColor(QPalette::Base, Bgr(bgr));
  setPalette(palette);
}

std::uint32_t TextBox::BackColor() const { return ToBgr(palette().color(QPalette::Base)); }

Label::Label(const QString& caption, QWidget* parent) : QLabel(caption, parent) { setMouseTracking(true); }

int Label::TextHeightTwips() const {
  // Like a text height in a window's font: one line height per line.
  const int lines = static_cast<int>(text().count(QLatin1Char('\n'))) + 1;
  return Twips(QFontMetrics(font()).height() * lines);
}

void Label::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  emit MouseMove(Twips(at.x()), Twips(at.y()));
  event->accept();
}

// Taking the press makes the label receive the release that completes a click.
void Label::mousePressEvent(QMouseEvent* event) { event->accept(); }

void Label::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    emit Click();
  }
  event->accept();
}

}  // namespace tk
