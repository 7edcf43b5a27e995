// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/rich_text.h"

#include <QPalette>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "toolkit/geometry.h"

// Positions count the characters of Text(), where a line end is CR LF, two
// characters; the document holds one block separator per line end. The
// conversions below map between the two counts. A position between CR and
// LF maps to the line end itself.

namespace tk {

namespace {

QString ToDocument(const QString& text) {
  QString plain = text;
  plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  plain.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return plain;
}

// Document position of an outer position, clamped to the document.
int ToDocPosition(const QTextDocument* document, int position) {
  const QString plain = document->toPlainText();
  int outer = 0;
  int doc = 0;
  while (doc < plain.size() && outer < position) {
    outer += plain.at(doc) == QLatin1Char('\n') ? 2 : 1;
    if (outer > position) break;  // inside a CR LF pair
    ++doc;
  }
  return doc;
}

int ToOuterPosition(const QTextDocument* document, int doc_position) {
  const QString plain = document->toPlainText();
  const int end = std::min(doc_position, static_cast<int>(plain.size()));
  return end + static_cast<int>(plain.left(end).count(QLatin1Char('\n')));
}

}  // namespace

RichTextBox::RichTextBox(QWidget* parent) : QTextEdit(parent) {
  setAcceptRichText(false);
  setUndoRedoEnabled(false);
}

QString RichTextBox::Text() const {
  QString text = toPlainText();
  text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
  return text;
}

void RichTextBox::SetText(const QString& text) {
  setPlainText(ToDocument(text));
  QTextCursor cursor = textCursor();
  cursor.movePosition(QTextCursor::Start);
  setTextCursor(cursor);
}

int RichTextBox::SelStart() const { return ToOuterPosition(document(), textCursor().selectionStart()); }

void RichTextBox::SetSelStart(int position) {
  QTextCursor cursor = textCursor();
  cursor.setPosition(ToDocPosition(document(), std::max(position, 0)));
  setTextCursor(cursor);
}

int RichTextBox::SelLength() const {
  const QTextCursor cursor = textCursor();
  return ToOuterPosition(document(), cursor.selectionEnd()) - ToOuterPosition(document(), cursor.selectionStart());
}

void RichTextBox::SetSelLength(int length) {
  const int start = SelStart();
  QTextCursor cursor = textCursor();
  cursor.setPosition(ToDocPosition(document(), start));
  cursor.setPosition(ToDocPosition(document(), start + std::max(length, 0)), QTextCursor::KeepAnchor);
  setTextCursor(cursor);
}

void RichTextBox::SetSelText(const QString& text) {
  QTextCursor cursor = textCursor();
  cursor.insertText(ToDocument(text));
  setTextCursor(cursor);
}

void RichTextBox::SetSelColor(std::uint32_t bgr) {
  QTextCharFormat format;
  format.setForeground(Bgr(bgr));
  // Without a selection this sets the colour of text typed next.
  QTextCursor cursor = textCursor();
  cursor.mergeCharFormat(format);
  setTextCursor(cursor);
}

std::uint32_t RichTextBox::ColorAt(int position) const {
  const QTextDocument* doc = document();
  const int at = ToDocPosition(doc, position);
  QTextCharFormat format;
  if (doc->characterAt(at) == QChar::ParagraphSeparator) {
    // A line end carries the character format of the block it opens.
    format = doc->findBlock(at + 1).charFormat();
  } else {
    QTextCursor cursor(const_cast<QTextDocument*>(doc));
    cursor.setPosition(at);
    cursor.setPosition(at + 1, QTextCursor::KeepAnchor);
    format = cursor.charFormat();
  }
  if (!format.hasProperty(QTextFormat::ForegroundBrush)) {
    return ToBgr(palette().color(QPalette::Text));
  }
  return ToBgr(format.foreground().color());
}

void RichTextBox::SetBackColor(std::uint32_t bgr) {
  QPalette palette = this->palette();
  palette.setColor(QPalette::Base, Bgr(bgr));
  palette.setColor(QPalette::Window, Bgr(bgr));
  setPalette(palette);
}

}  // namespace tk
