// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/about_window.h"

#include <QFrame>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/program.h"
#include "core/state.h"
#include "toolkit/controls.h"
#include "toolkit/geometry.h"
#include "ui/info_window.h"
#include "ui/link_label.h"
#include "ui/links.h"

namespace {

using tk::kWhite;

frmInfo* g_about = nullptr;

}  // namespace

frmInfo::frmInfo() {
  setObjectName("frmInfo");
  setWindowTitle(QStringLiteral("RADEFF by ") + QString::fromLatin1(program::kAuthorCall));
  // As for every window, the designed size is the client area: as the outer
  // size it would cut off the Ok button.
  SetClientSizeTwips(3165, 2985);
  SetBackColor(kWhite);
  QWidget* c = Client();
  const QFont bold = tk::DesignFont("MS Sans Serif", 8.25, true);

  Text1 = MakeTextPane(c, bold, 360, 240, 3015, 855);
  Text1->setReadOnly(true);

  Line1 = new QFrame(c);
  Line1->setObjectName("Line1");
  Line1->setFrameShape(QFrame::HLine);
  Line1->setFrameShadow(QFrame::Plain);
  Line1->setLineWidth(1);
  // A drawn line: the pointer over it is over the window.
  Line1->setAttribute(Qt::WA_TransparentForMouseEvents);
  Line1->setGeometry(tk::Px(360), tk::Px(1200), tk::Px(2760 - 360), 1);

  lblHyperlink = new tk::Label(QString::fromLatin1(links::kHomePage), c);
  lblHyperlink->setObjectName("lblHyperlink");
  tk::SetBackColor(lblHyperlink, kWhite);
  StyleLink(*lblHyperlink);
  tk::PlaceTwips(lblHyperlink, 360, 1440, 2415, 255);

  lblEmaillink = new tk::Label(QString::fromLatin1(links::kEmail), c);
  lblEmaillink->setObjectName("lblEmaillink");
  tk::SetBackColor(lblEmaillink, kWhite);
  StyleLink(*lblEmaillink);
  tk::PlaceTwips(lblEmaillink, 360, 1800, 2295, 255);

  Command1 = tk::MakeButton(c, "Command1", "&Ok", tk::DesignFont("MS Sans Serif", 8.25, false), 960, 2280, 1215, 375);

  connect(this, &tk::Window::MouseMove, this, &frmInfo::Form_MouseMove);
  connect(lblHyperlink, &tk::Label::MouseMove, this, &frmInfo::lblHyperlink_MouseMove);
  connect(lblEmaillink, &tk::Label::MouseMove, this, &frmInfo::lblEmaillink_MouseMove);
  connect(lblHyperlink, &tk::Label::Click, this, &frmInfo::lblHyperlink_Click);
  connect(lblEmaillink, &tk::Label::Click, this, &frmInfo::lblEmaillink_Click);
  connect(Command1, &QPushButton::clicked, this, &frmInfo::Command1_Click);
}

QString frmInfo::AboutText() {
  const QString crlf = QStringLiteral("\r\n");
  return QStringLiteral(" RADEFF") + crlf + QStringLiteral("Version V") + QString::fromStdString(State.AppVersion) +
         QStringLiteral("  ") + QString::fromStdString(State.AppDate) + crlf + crlf + QStringLiteral("Written by ") +
         QString::fromLatin1(program::kAuthorCall);
}

void frmInfo::Form_Load() {
  tk::SetForeColor(lblHyperlink, kLinkBlue);
  tk::SetForeColor(lblEmaillink, kLinkBlue);
  // The text box keeps line ends as its own line breaks.
  Text1->setPlainText(AboutText().replace(QLatin1String("\r\n"), QLatin1String("\n")));
}

void frmInfo::Form_MouseMove() {
  RemoveLinkUnderline(*lblHyperlink);
  RemoveLinkUnderline(*lblEmaillink);
}

void frmInfo::lblHyperlink_MouseMove(int /*x_twips*/, int y_twips) {
  LinkMouseMove(*lblHyperlink, HyperlinkHover, y_twips);
}

void frmInfo::lblEmaillink_MouseMove(int /*x_twips*/, int y_twips) {
  LinkMouseMove(*lblEmaillink, EmaillinkHover, y_twips);
}

void frmInfo::lblHyperlink_Click() { OpenLink(*lblHyperlink, HyperlinkHover, QString::fromLatin1(kBrowserError)); }

void frmInfo::lblEmaillink_Click() { OpenLink(*lblEmaillink, EmaillinkHover, QString::fromLatin1(kEmailError)); }

void frmInfo::Command1_Click() { close(); }

void ShowAboutWindowOver(tk::Window& owner) { ShowOver(MadeOnFirstShowing(g_about), owner); }

frmInfo* AboutWindow() { return g_about; }

void UnloadAboutWindow() { Unload(g_about); }
