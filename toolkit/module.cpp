// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/module.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLibrary>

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
  // One library per file, never unloaded: the functions handed out, and what
  // the module has set going (a tone still playing), outlive the call.
  static QHash<QString, QLibrary*> loaded;
  const QString key = folders.join(QChar(u'\n')) + QChar(u'\n') + module;
  auto found = loaded.find(key);
  if (found == loaded.end()) {
    QLibrary* library = nullptr;
    const QString file = ModuleFile(folders, module);
    if (!file.isEmpty()) {
      library = new QLibrary(file);
      if (!library->load()) {
        delete library;
        library = nullptr;
      }
    }
    found = loaded.insert(key, library);
  }
  return found.value() != nullptr ? found.value()->resolve(name) : nullptr;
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
