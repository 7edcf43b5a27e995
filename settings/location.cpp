#include "settings/location.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "settings/platform.h"

namespace {

namespace fs = std::filesystem;

// Tries it rather than reading permission bits: those say nothing about a
// read-only mount for some users and everything is allowed for root. The
// folder stays a byte string throughout: a detour through text would turn a
// name that is not valid UTF-8 into another folder.
bool CanCreateFileIn(const std::string& folder) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return false;
  for (int attempt = 0; attempt < 8; ++attempt) {
    const std::string probe =
        settings_fs::TemporaryName((fs::path(folder) / "radeff-probe-").string() + std::to_string(attempt));
    std::FILE* file = std::fopen(probe.c_str(), "wx");
    if (file == nullptr) continue;
    std::fclose(file);
    fs::remove(probe, ec);
    return true;
  }
  return false;
}

}  // namespace

std::string SettingsFilePath(const std::string& program_folder,
                             const std::string& file_name) {
  std::error_code ec;
  const fs::path beside = fs::path(program_folder) / file_name;
  if (CanCreateFileIn(program_folder)) return beside.string();
  const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  if (config.isEmpty()) return beside.string();
  const fs::path folder =
      fs::path(QFile::encodeName(QDir(config).filePath(QStringLiteral("RADEFF"))).toStdString());
  // A failure shows later only as writes that change nothing.
  fs::create_directories(folder, ec);
  return (folder / file_name).string();
}

std::string ProgramFolder() { return settings_fs::ProgramFolder(); }
