// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own modules: shared libraries that are loaded the first time
// one of their functions is needed, so that what they pull in (the sound
// system, the network) costs nothing at start. A module lies beside the
// program (the build tree) or in the folder the modules are installed in.
#pragma once

#include <QFunctionPointer>
#include <QString>
#include <QStringList>

namespace tk {

// The function `name` of the module `module` (its file name without prefix
// and suffix, "radeff-sound"), from the first of `folders` that holds the
// module. Returns: nullptr when no folder holds it, it cannot be loaded or it
// lacks the function. A module once loaded stays loaded for the rest of the
// run, and one that failed is not tried again.
QFunctionPointer ModuleFunction(const QStringList& folders, const QString& module, const char* name);

// The same, from the program's folders: its own, then the installed one.
QFunctionPointer ModuleFunction(const QString& module, const char* name);

// The folders the program looks in, in order: the program's own folder, and
// the modules' folder as installed relative to it.
QStringList ProgramModuleFolders();

}  // namespace tk
