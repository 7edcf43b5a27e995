// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh folder per test and whole-file helpers for the settings tests.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#ifdef _WIN32
#include <random>
#endif

// A path of the settings procedures (UTF-8 on Windows, bytes elsewhere) as
// the standard library's path, and back.
inline std::filesystem::path FsPath(const std::string& path) {
#ifdef _WIN32
  return std::filesystem::path(std::u8string(path.begin(), path.end()));
#else
  return path;
#endif
}
inline std::string PathString(const std::filesystem::path& path) {
#ifdef _WIN32
  const std::u8string utf8 = path.u8string();
  return std::string(utf8.begin(), utf8.end());
#else
  return path.string();
#endif
}

class TempFolder {
 public:
  // `tail`, when given, is appended to the folder's name (a name in another
  // script, say).
  explicit TempFolder(const std::string& tail = {}) {
#ifdef _WIN32
    std::random_device random;
    for (int attempt = 0; attempt < 100 && path_.empty(); ++attempt) {
      const auto candidate = FsPath(::testing::TempDir() + "radeff-settings-" + std::to_string(random()) + tail);
      if (std::filesystem::create_directory(candidate)) path_ = candidate;
    }
    if (path_.empty()) ADD_FAILURE() << "no temporary folder";
#else
    std::string pattern = ::testing::TempDir() + "radeff-settings-XXXXXX";
    if (!mkdtemp(pattern.data())) ADD_FAILURE() << "mkdtemp failed";
    path_ = pattern + tail;
    if (!tail.empty()) std::filesystem::rename(pattern, path_);
#endif
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  std::string Path(const std::string& name) const { return PathString(path_ / FsPath(name)); }
  const std::filesystem::path& Root() const { return path_; }

  // Names of everything in the folder, sorted.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(path_)) names.push_back(PathString(e.path().filename()));
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  std::filesystem::path path_;
};

inline void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(FsPath(path), std::ios::binary) << bytes;
}

// The file's bytes, nullopt when it cannot be opened.
inline std::optional<std::string> ReadBytes(const std::string& path) {
  std::ifstream in(FsPath(path), std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}
