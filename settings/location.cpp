#include "settings/location.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace {

// Tries it rather than reading permission bits: those say nothing about a
// read-only mount for some users and everything is allowed for root.
bool CanCreateFileIn(const QString& folder) {
  if (!QFileInfo(folder).isDir()) return false;
  QTemporaryFile probe(QDir(folder).filePath(QStringLiteral("radeff-probe-XXXXXX")));
  return probe.open();  // removed again when probe goes
}

}  // namespace

std::string SettingsFilePath(const std::string& program_folder,
                             const std::string& file_name) {
  const QString name = QFile::decodeName(file_name.c_str());
  QString folder = QFile::decodeName(program_folder.c_str());
  if (!CanCreateFileIn(folder)) {
    const QString config =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (!config.isEmpty()) {
      folder = QDir(config).filePath(QStringLiteral("RADEFF"));
      // A failure shows later only as writes that change nothing.
      QDir().mkpath(folder);
    }
  }
  return QFile::encodeName(QDir(folder).filePath(name)).toStdString();
}
