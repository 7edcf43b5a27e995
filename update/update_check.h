// SPDX-License-Identifier: GPL-3.0-or-later
// The update check: fetches the program's update page, reads the published
// version that follows the marker ">RADEFF V" and offers the page when that
// version is higher than the program's own. Every message, beep, link and
// fetch goes through the toolkit's effects seam.
#pragma once

#include <QString>
#include <chrono>

// The update page: https, the host chosen when the program is built, the
// path "/xy0abc/radeff.htm". The same address is fetched and opened.
QString UpdatePageAddress();

// Fetches pageAddress and compares the version it names with AppVersion.
// Returns: true when a newer version was found and offered (whatever the
// user answered); false when the page has no usable marker, the version is
// not higher, or the page was not fetched (the failure box has then been
// shown).
// Notes: versions are compared as decimal numbers by their leading number,
// so "1.7" is newer than "1.61" and "1.10" is older. The text between the
// marker and the "<" (blanks around it dropped) must be a version, digits
// and points only, at most 16 characters: anything else, which would be the
// server's words in our box, counts as no newer version. Text positions are
// 16-bit: a marker or terminator beyond character 32767, or a marker with no
// "<" after it, counts as no newer version. Blocks while the page is fetched.
bool CheckForUpdate(const QString& pageAddress = UpdatePageAddress());

// What one check came to.
enum class UpdateOutcome {
  kOffered,     // a newer version was offered (whatever the user answered)
  kNotNewer,    // the page was fetched and names no newer version
  kNotFetched,  // every attempt failed; the failure box has been shown
};
// CheckForUpdate telling a page that names no newer version from one that
// could not be fetched.
UpdateOutcome CheckForUpdateOutcome(const QString& pageAddress = UpdatePageAddress());

// The body of url with every byte taken as one character (Latin-1).
// Up to 11 fetch attempts, one after another without pause, all of them
// within UpdateCheckDeadline (the attempt under way is cut short, no further
// one starts), under the wait cursor; when all fail, UpdateCheckFailed runs
// (the cursor back to normal) and the result is empty.
QString FetchUrlText(const QString& url);

// The time the attempts of one check may take in all: 10 s, so that a server
// that accepts and never answers does not hold the program's first start.
// Tests make it short.
std::chrono::milliseconds UpdateCheckDeadline();
void SetUpdateCheckDeadline(std::chrono::milliseconds deadline);

// Beep, then the box (not centred) saying that the page is unreachable.
void UpdateCheckFailed();

// Asks (not centred) whether to open pageUrl for versionText; opens it on
// Yes. Returns true when the user said Yes and the page was opened. Only
// pageUrl is ever opened: nothing from the page itself.
bool OfferDownloadPage(const QString& versionText, const QString& pageUrl);

// The input window's "&Check for Updates": the check, and when the page was
// fetched and offers nothing, a beep and the centred "No updates available"
// box. A failed fetch shows the failure box only: "You have the latest
// version" would report the failure as a success.
void CheckForUpdatesClicked(const QString& pageAddress = UpdatePageAddress());
