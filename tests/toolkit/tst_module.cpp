// SPDX-License-Identifier: GPL-3.0-or-later
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <chrono>
#include <optional>

#include "toolkit/module.h"
#include "update/https_limits.h"

// The program's modules, built beside the program.
#if !defined(RADEFF_MODULE_BUILD_DIR) || !defined(RADEFF_MODULE_SUFFIX)
#error "RADEFF_MODULE_BUILD_DIR and RADEFF_MODULE_SUFFIX must name the modules' folder and file suffix"
#endif

namespace {

using Fetch = ModuleFetchFunction;

const QString kBuilt = QStringLiteral(RADEFF_MODULE_BUILD_DIR);

}  // namespace

class TestModule : public QObject {
  Q_OBJECT
 private slots:
  void Lookup_data();
  void Lookup();
  void NotALibrary();
  void InstalledFolderBesideProgram();
  void HttpsModuleFetchesUnderGivenLimits();
};

void TestModule::Lookup_data() {
  QTest::addColumn<bool>("first_empty");
  QTest::addColumn<QString>("module");
  QTest::addColumn<QByteArray>("function");
  QTest::addColumn<bool>("found");
  QTest::newRow("in the first folder") << false << "radeff-https" << QByteArray("RadeffFetchOverHttps") << true;
  QTest::newRow("in the second folder") << true << "radeff-https" << QByteArray("RadeffFetchOverHttps") << true;
  QTest::newRow("no such function") << false << "radeff-https" << QByteArray("RadeffNoSuchFunction") << false;
  QTest::newRow("no such module") << true << "radeff-none" << QByteArray("RadeffFetchOverHttps") << false;
#ifdef RADEFF_HAVE_SOUND_MODULE
  QTest::newRow("the beep's module") << true << "radeff-sound" << QByteArray("RadeffPlayTone") << true;
#endif
}

void TestModule::Lookup() {
  QFETCH(bool, first_empty);
  QFETCH(QString, module);
  QFETCH(QByteArray, function);
  QFETCH(bool, found);
  QTemporaryDir empty;
  const QStringList folders = first_empty ? QStringList{empty.path(), kBuilt} : QStringList{kBuilt, empty.path()};
  QCOMPARE(tk::ModuleFunction(folders, module, function.constData()) != nullptr, found);
}

// A file of the module's name that cannot be loaded counts as no module, and
// the search does not go on to a later folder once it has found the file.
void TestModule::NotALibrary() {
  QTemporaryDir dir;
  QFile fake(dir.filePath(QStringLiteral("radeff-https" RADEFF_MODULE_SUFFIX)));
  QVERIFY(fake.open(QIODevice::WriteOnly));
  fake.write("not a shared library\n");
  fake.close();
  QVERIFY(!tk::ModuleFunction({dir.path(), kBuilt}, QStringLiteral("radeff-https"), "RadeffFetchOverHttps"));
}

// The program looks beside itself first, then in the installed folder.
void TestModule::InstalledFolderBesideProgram() {
  const QStringList folders = tk::ProgramModuleFolders();
  QCOMPARE(folders.size(), 2);
  QCOMPARE(folders.at(0), QCoreApplication::applicationDirPath());
  QVERIFY(folders.at(1) != folders.at(0));
  QVERIFY(QDir::isAbsolutePath(folders.at(1)));
}

// The module's client keeps its own checks and takes the limits it is
// given; none of these fetches reaches the network.
void TestModule::HttpsModuleFetchesUnderGivenLimits() {
  const auto fetch =
      reinterpret_cast<Fetch>(tk::ModuleFunction({kBuilt}, QStringLiteral("radeff-https"), "RadeffFetchOverHttps"));
  QVERIFY(fetch);
  QByteArray body("left over");
  QVERIFY(!fetch(QStringLiteral("http://www.example.com/"), body, std::chrono::milliseconds(5000), std::nullopt));
  QVERIFY(body.isEmpty());
  const auto passed = std::chrono::steady_clock::now() - std::chrono::seconds(1);
  QVERIFY(!fetch(QStringLiteral("https://www.example.com/"), body, std::chrono::milliseconds(5000), passed));
  QVERIFY(!fetch(QStringLiteral("https://www.example.com/"), body, std::chrono::milliseconds(0), std::nullopt));
}

QTEST_MAIN(TestModule)
#include "tst_module.moc"
