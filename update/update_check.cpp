// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/update_check.h"

#include <QByteArray>
#include <QCursor>
#include <QGuiApplication>
#include <optional>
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
constexpr qsizetype kMaxVersionLength = 16;

std::chrono::milliseconds g_check_deadline{10000};

double VersionNumber(const QString& text) { return LeadingNumber(text.toLatin1().toStdString()); }

// Digits and points only, with a digit among them: the one kind of text from
// the server that is ever shown.
bool IsVersion(const QString& text) {
  if (text.isEmpty() || text.size() > kMaxVersionLength) return false;
  bool digit = false;
  for (const QChar c : text) {
    if (c >= u'0' && c <= u'9')
      digit = true;
    else if (c != u'.')
      return false;
  }
  return digit;
}

// The text between the first marker and the next "<", blanks around it
// dropped; false when there is none that the 16-bit positions can hold or it
// is no version.
bool PublishedVersionText(const QString& page, QString& version) {
  const QString head = page.left(kLastPosition);
  const qsizetype marker = head.indexOf(kMarker);
  if (marker < 0) return false;
  const qsizetype start = marker + kMarker.size();
  const qsizetype end = head.indexOf(kTerminator, start);
  if (end < 0) return false;
  const QString text = head.mid(start, end - start).trimmed();
  if (!IsVersion(text)) return false;
  version = text;
  return true;
}

// The wait cursor over the program's windows while the check blocks them.
class BusyCursor {
 public:
  BusyCursor() {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return;
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    shown_ = true;
  }
  ~BusyCursor() {
    if (shown_) QGuiApplication::restoreOverrideCursor();
  }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;

 private:
  bool shown_ = false;
};

// FetchUrlText, with nothing when every attempt failed (an empty text may
// also be a page fetched empty).
std::optional<QString> FetchPageText(const QString& url) {
  // A monotonic clock: the deadline holds whatever the wall clock does.
  const auto deadline = std::chrono::steady_clock::now() + g_check_deadline;
  QByteArray body;
  {
    BusyCursor busy;
    // Every fetch of the check ends by the check's deadline.
    for (int retries = kRetries;; --retries) {
      if (tk::Fx().FetchPage(url, body, deadline)) return QString::fromLatin1(body);
      if (retries == 0 || std::chrono::steady_clock::now() >= deadline) break;
    }
  }
  UpdateCheckFailed();
  return std::nullopt;
}

}  // namespace

QString UpdatePageAddress() { return QStringLiteral("https://" RADEFF_UPDATE_HOST "/xy0abc/radeff.htm"); }

bool CheckForUpdate(const QString& pageAddress) {
  return CheckForUpdateOutcome(pageAddress) == UpdateOutcome::kOffered;
}

UpdateOutcome CheckForUpdateOutcome(const QString& pageAddress) {
  const double installed = LeadingNumber(State.AppVersion);
  const std::optional<QString> page = FetchPageText(pageAddress);
  if (!page) return UpdateOutcome::kNotFetched;
  QString version;
  if (!PublishedVersionText(*page, version)) return UpdateOutcome::kNotNewer;
  if (!(VersionNumber(version) > installed)) return UpdateOutcome::kNotNewer;
  OfferDownloadPage(version, pageAddress);
  return UpdateOutcome::kOffered;
}

std::chrono::milliseconds UpdateCheckDeadline() { return g_check_deadline; }

void SetUpdateCheckDeadline(std::chrono::milliseconds deadline) { g_check_deadline = deadline; }

QString FetchUrlText(const QString& url) { return FetchPageText(url).value_or(QString()); }

void UpdateCheckFailed() {
  tk::ErrorBeep();
  tk::MsgBox(QStringLiteral("Can't connect. Make sure host and port are correct or even if host "
                            "exists and check your firewall settings."),
             QStringLiteral("Update check is not possible"));
}

bool OfferDownloadPage(const QString& versionText, const QString& pageUrl) {
  const QString question = QStringLiteral("Version  V") + versionText +
                           QStringLiteral(
                               "  is available !  \r\n"
                               "Do you want to open the download page in your web "
                               "browser ?");
  const tk::MsgResult answer = tk::MsgBox(question + QStringLiteral("\r\n"), QStringLiteral("UpdateCheck"),
                                          tk::MsgButtons::YesNo, tk::MsgIcon::Question);
  if (answer != tk::MsgResult::Yes) return false;
  return tk::Fx().OpenUrl(pageUrl);
}

void CheckForUpdatesClicked(const QString& pageAddress) {
  if (CheckForUpdateOutcome(pageAddress) != UpdateOutcome::kNotNewer) return;
  tk::ErrorBeep();
  CenterNextMsgBox();
  tk::MsgBox(QStringLiteral("No updates available. You have the latest version !"), QStringLiteral("UpdateCheck"));
}
