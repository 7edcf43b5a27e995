// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/hint_window.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include "toolkit/controls.h"
#include "toolkit/geometry.h"
#include "ui/info_window.h"
#include "ui/link_label.h"
#include "ui/links.h"

namespace {

using tk::kWhite;

frmIbo* g_hint = nullptr;

}  // namespace

frmIbo::frmIbo() {
  setObjectName("frmIbo");
  SetTitleBar(false);
  SetClientSizeTwips(5535, 2235);  // as every window: the client area
  SetBackColor(kWhite);
  QWidget* c = Client();
  const QFont bold = tk::DesignFont("MS Sans Serif", 8.25, true);

  Text1 = MakeTextPane(c, bold, 120, 0, 5295, 1335);

  // Transparent: no background of its own.
  lblHyperlink = new tk::Label(QString(), c);
  lblHyperlink->setObjectName("lblHyperlink");
  lblHyperlink->setAlignment(Qt::AlignHCenter);
  StyleLink(*lblHyperlink);
  tk::PlaceTwips(lblHyperlink, 120, 1320, 5535, 255);

  Command1 = tk::MakeButton(c, "Command1", "&Ok", bold, 2160, 1680, 1215, 375);

  connect(this, &tk::Window::MouseMove, this, &frmIbo::Form_MouseMove);
  connect(lblHyperlink, &tk::Label::MouseMove, this, &frmIbo::lblHyperlink_MouseMove);
  connect(lblHyperlink, &tk::Label::Click, this, &frmIbo::lblHyperlink_Click);
  connect(Command1, &QPushButton::clicked, this, &frmIbo::Command1_Click);
}

QString frmIbo::HintText() {
  const QString crlf = QStringLiteral("\r\n");
  return QStringLiteral(
             "Please enter the right ascension and declination data for the meteor shower of "
             "your choice in the yellow fields.") +
         crlf + crlf + QStringLiteral("An excellent source with data for more meteor showers is the") + crlf + crlf +
         QString(22, QLatin1Char(' ')) + QStringLiteral("IMO Meteor Shower Calendar.");
}

void frmIbo::Form_Load() {
  tk::SetForeColor(lblHyperlink, kLinkBlue);
  lblHyperlink->setText(QString::fromLatin1(links::kShowerCalendar));
  // The text box keeps line ends as its own line breaks.
  Text1->setPlainText(HintText().replace(QLatin1String("\r\n"), QLatin1String("\n")));
}

void frmIbo::Form_MouseMove() { RemoveLinkUnderline(*lblHyperlink); }

void frmIbo::lblHyperlink_MouseMove(int /*x_twips*/, int y_twips) {
  LinkMouseMove(*lblHyperlink, HyperlinkHover, y_twips);
}

void frmIbo::lblHyperlink_Click() { OpenLink(*lblHyperlink, HyperlinkHover, QString::fromLatin1(kBrowserError)); }

void frmIbo::Command1_Click() { close(); }

void ShowHintWindowOver(tk::Window& owner) { ShowOver(MadeOnFirstShowing(g_hint), owner); }

void HideHintWindow() {
  if (g_hint) g_hint->hide();
}

frmIbo* HintWindow() { return g_hint; }

void UnloadHintWindow() { Unload(g_hint); }
