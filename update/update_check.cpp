#include "update/update_check.h"

#include <QByteArray>

#include <string>

#include "core/convert.h"
#include "core/state.h"
#include "toolkit/effects.h"
#include "update/msgbox_pos.h"

#ifndef RADEFF_UPDATE_HOST
#error "RADEFF_UPDATE_HOST must name the update page's host"
#endif

namespace {

constexpr QLatin1String kMarker(">RADEFF V");
constexpr QChar kTerminator = u'<';
// Positions in the page are 16-bit: the marker and its terminator must both
// lie within the first 32767 characters.
constexpr qsizetype kLastPosition = 32767;
constexpr int kRetries = 10;  // after the first attempt

double VersionNumber(const QString& text) {
  return LeadingNumber(text.toLatin1().toStdString());
}

// The text between the first marker and the next "<"; false when there is
// none that the 16-bit positions can hold.
bool PublishedVersionText(const QString& page, QString& version) {
  const QString head = page.left(kLastPosition);
  const qsizetype marker = head.indexOf(kMarker);
  if (marker < 0) return false;
  const qsizetype start = marker + kMarker.size();
  const qsizetype end = head.indexOf(kTerminator, start);
  if (end < 0) return false;
  version = head.mid(start, end - start);
  return true;
}

}  // namespace

QString UpdatePageAddress() {
  return QStringLiteral("https://" RADEFF_UPDATE_HOST "/xy0abc/radeff.htm");
}

bool CheckForUpdate(const QString& pageAddress) {
  const double installed = LeadingNumber(State.AppVersion);
  const QString page = FetchUrlText(pageAddress);
  QString version;
  if (!PublishedVersionText(page, version)) return false;
  if (!(VersionNumber(version) > installed)) return false;
  OfferDownloadPage(version, pageAddress);
  return true;
}

QString FetchUrlText(const QString& url) {
  QByteArray body;
  for (int retries = kRetries;; --retries) {
    if (tk::Fx().FetchPage(url, body)) return QString::fromLatin1(body);
    if (retries == 0) break;
  }
  UpdateCheckFailed();
  return {};
}

void UpdateCheckFailed() {
  tk::Fx().Beep(800, 200);
  tk::MsgBox(QStringLiteral("Can't connect. Make sure host and port are correct or even if host "
                            "exists and check your firewall settings."),
             QStringLiteral("Update check is not possible"));
}

bool OfferDownloadPage(const QString& versionText, const QString& pageUrl) {
  const QString question = QStringLiteral("Version  V") + versionText +
                           QStringLiteral("  is available !  \r\n"
                                          "Do you want to open the download page in your web "
                                          "browser ?");
  const tk::MsgResult answer =
      tk::MsgBox(question + QStringLiteral("\r\n"), QStringLiteral("UpdateCheck"),
                 tk::MsgButtons::YesNo, tk::MsgIcon::Question);
  if (answer != tk::MsgResult::Yes) return false;
  return tk::Fx().OpenUrl(pageUrl);
}

void CheckForUpdatesClicked(const QString& pageAddress) {
  if (CheckForUpdate(pageAddress)) return;
  tk::Fx().Beep(800, 200);
  CenterNextMsgBox();
  tk::MsgBox(QStringLiteral("No updates available. You have the latest version !"),
             QStringLiteral("UpdateCheck"));
}
