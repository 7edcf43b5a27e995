// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/module.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <map>
#include <memory>
#include <utility>

#ifndef RADEFF_MODULES_FROM_BIN
#define RADEFF_MODULES_FROM_BIN "../libexec/radeff"
#endif
#ifndef RADEFF_MODULE_SUFFIX
#define RADEFF_MODULE_SUFFIX ".so"
#endif

namespace tk {

namespace {

// The file of the module in the first folder that has one; empty if none.
QString ModuleFile(const QStringList& folders, const QString& module) {
  for (const QString& folder : folders) {
    const QString path = QDir(folder).filePath(module + QStringLiteral(RADEFF_MODULE_SUFFIX));
    if (QFileInfo(path).isFile()) return path;
  }
  return {};
}

}  // namespace

QFunctionPointer ModuleFunction(const QStringList& folders, const QString& module, const char* name) {
  // One library per file, kept for the rest of the run: the functions handed
  // out, and what the module has set going (a tone still playing), outlive
  // the call. A QLibrary that goes leaves its library loaded, so these go
  // with the other statics at exit. A module that failed is noted as null.
  static std::map<QString, std::unique_ptr<QLibrary>> loaded;
  const QString key = folders.join(QChar(u'\n')) + QChar(u'\n') + module;
  auto found = loaded.find(key);
  if (found == loaded.end()) {
    std::unique_ptr<QLibrary> library;
    const QString file = ModuleFile(folders, module);
    if (!file.isEmpty()) {
      library = std::make_unique<QLibrary>(file);
      if (!library->load()) library.reset();
    }
    found = loaded.emplace(key, std::move(library)).first;
  }
  return found->second ? found->second->resolve(name) : nullptr;
}

QFunctionPointer ModuleFunction(const QString& module, const char* name) {
  static const QStringList folders = ProgramModuleFolders();
  return ModuleFunction(folders, module, name);
}

QStringList ProgramModuleFolders() {
  const QString program = QCoreApplication::applicationDirPath();
  return {program, QDir::cleanPath(program + QStringLiteral("/" RADEFF_MODULES_FROM_BIN))};
}

}  // namespace tk
