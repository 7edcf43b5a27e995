#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "settings/profile.h"
#include "temp_folder.h"

namespace {

using namespace std::string_literals;

TEST(Profile, Read) {
  const std::string long_value(300, 'x');
  const struct {
    const char* name;
    std::string file;
    const char* section;
    const char* key;
    std::string expected;  // the reads pass "default" as the default
    std::size_t size = 256;
  } cases[] = {
      {"case of names ignored", "[locator]\r\nHOME_locator=JN58KH\r\n", "Locator", "Home_Locator", "JN58KH"},
      {"blanks around names and value", " [ Locator ] \r\n\t Home_Locator  =  JN58KH \t\r\n", "Locator", "Home_Locator", "JN58KH"},
      {"double quotes dropped, inner blanks kept", "[A]\r\nk= \" JN58KH \" \r\n", "A", "k", " JN58KH "},
      {"single quotes dropped", "[A]\r\nk='on'\r\n", "A", "k", "on"},
      {"unmatched quotes kept", "[A]\r\nk=\"on'\r\n", "A", "k", "\"on'"},
      {"a lone quote kept", "[A]\r\nk=\"\r\n", "A", "k", "\""},
      {"empty value is not the default", "[A]\r\nk=\r\n", "A", "k", ""},
      {"equals sign inside the value", "[A]\r\nk=a=b\r\n", "A", "k", "a=b"},
      {"missing key", "[A]\r\nj=1\r\n", "A", "k", "default"},
      {"missing section", "[B]\r\nk=1\r\n", "A", "k", "default"},
      {"key in the next section", "[A]\r\nj=1\r\n[B]\r\nk=1\r\n", "A", "k", "default"},
      {"entry before any section", "k=1\r\n[A]\r\n", "A", "k", "default"},
      {"no sections at all", "k=1\r\nhello\r\n", "A", "k", "default"},
      {"empty file", "", "A", "k", "default"},
      {"unclosed section line", "[A\r\nk=1\r\n", "A", "k", "default"},
      {"text after the section name", "[A] ; the first\r\nk=1\r\n", "A", "k", "1"},
      {"duplicate key: the first", "[A]\r\nk=1\r\nK=2\r\n", "A", "k", "1"},
      {"duplicate section: the first", "[A]\r\nj=1\r\n[a]\r\nk=2\r\n", "A", "k", "default"},
      {"comment line is no entry", "[A]\r\n;k=1\r\n  ; k=2\r\n", "A", "k", "default"},
      {"line without equals sign is no entry", "[A]\r\nk\r\n", "A", "k", "default"},
      {"LF-only line ends", "[A]\nj=1\nk=2\n", "A", "k", "2"},
      {"no final line end", "[A]\r\nk=2", "A", "k", "2"},
      {"NUL and high bytes kept", "[A]\r\nk=M\xFC\0ller\r\n"s, "A", "k", "M\xFC\0ller"s},
      {"value cut to size - 1", "[A]\r\nk=" + long_value + "\r\n", "A", "k", std::string(255, 'x')},
      {"size 1 holds only the zero", "[A]\r\nk=2\r\n", "A", "k", "", 1},
  };
  TempFolder folder;
  const std::string path = folder.Path("radeff.ini");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes(path, c.file);
    EXPECT_EQ(ProfileRead(path, c.section, c.key, "default", c.size), c.expected);
  }
}

TEST(Profile, ReadWithoutAReadableFile) {
  TempFolder folder;
  EXPECT_EQ(ProfileRead(folder.Path("radeff.ini"), "A", "k", "d", 256), "d");
  EXPECT_EQ(ProfileRead(folder.Path("radeff.ini"), "A", "k", std::string(300, 'd'), 256),
            std::string(255, 'd'));
  // A folder where the file should be.
  EXPECT_EQ(ProfileRead(folder.Root().string(), "A", "k", "d", 256), "d");
  EXPECT_EQ(ReadIniString("A", "k", "d", folder.Path("radeff.ini"), 0), "");
}

TEST(Profile, ReadsAVeryLongLine) {
  TempFolder folder;
  const std::string path = folder.Path("radeff.ini");
  WriteBytes(path, "[A]\r\nj=" + std::string(1 << 20, '[') + "\r\nk=1");
  EXPECT_EQ(ProfileRead(path, "A", "k", "d", 256), "1");
  EXPECT_EQ(ProfileRead(path, "A", "j", "d", 256), std::string(255, '['));
}

TEST(Profile, Write) {
  const struct {
    const char* name;
    std::optional<std::string> before;  // nullopt: no file
    const char* section;
    const char* key;
    const char* value;
    std::string after;
  } cases[] = {
      {"creates the file", std::nullopt, "Version", "Version", "1.61\r\n",
       "[Version]\r\nVersion=1.61\r\n\r\n"},
      {"empty file", "", "A", "k", "v", "[A]\r\nk=v\r\n"},
      {"appends a missing section at the end",
       "[Version]\r\nVersion=1.61\r\n\r\n; end\r\n", "Locator", "Home_Locator", "JN58KH",
       "[Version]\r\nVersion=1.61\r\n\r\n; end\r\n[Locator]\r\nHome_Locator=JN58KH\r\n"},
      {"adds a missing key after the last entry of its section",
       "[Locator]\r\nHome_Locator=A\r\n; note\r\n\r\n[MyShower]\r\nRA=07:36\r\n", "LOCATOR", "DX_Locator", "B",
       "[Locator]\r\nHome_Locator=A\r\nDX_Locator=B\r\n; note\r\n\r\n[MyShower]\r\nRA=07:36\r\n"},
      {"adds a key to a section without entries",
       "[A]\r\njunk\r\n\r\n[B]\r\n", "A", "k", "v", "[A]\r\nk=v\r\njunk\r\n\r\n[B]\r\n"},
      {"replaces the entry's line and nothing else",
       "; mine\r\n[version]\r\n  VERSION = 1.6 \r\nother=1\r\n[Unknown]\r\nfoo\r\n", "Version", "Version", "1.61",
       "; mine\r\n[version]\r\nVersion=1.61\r\nother=1\r\n[Unknown]\r\nfoo\r\n"},
      {"a value ending in CR LF leaves an empty line",
       "[Version]\r\nVersion=1.6\r\n[Locator]\r\n", "Version", "Version", "1.61\r\n",
       "[Version]\r\nVersion=1.61\r\n\r\n[Locator]\r\n"},
      {"a later write without CR LF keeps the empty line",
       "[Version]\r\nVersion=1.61\r\n\r\n[Locator]\r\n", "Version", "Version", "1.7",
       "[Version]\r\nVersion=1.7\r\n\r\n[Locator]\r\n"},
      {"LF-only lines stay as they are", "[A]\nx=1\ny=2\n", "A", "x", "9", "[A]\nx=9\r\ny=2\n"},
      {"no final line end, key added", "[A]\r\nx=1", "A", "y", "2", "[A]\r\nx=1\r\ny=2\r\n"},
      {"no final line end, section added", "[A]\r\nx=1", "B", "k", "v", "[A]\r\nx=1\r\n[B]\r\nk=v\r\n"},
      {"no final line end, entry replaced", "[A]\r\nx=1", "A", "x", "2", "[A]\r\nx=2\r\n"},
      {"duplicate key: the first is replaced", "[A]\r\nx=1\r\nX=2\r\n", "A", "x", "3",
       "[A]\r\nx=3\r\nX=2\r\n"},
      {"duplicate section: the first takes the key", "[A]\r\nx=1\r\n[a]\r\ny=2\r\n", "A", "y", "3",
       "[A]\r\nx=1\r\ny=3\r\n[a]\r\ny=2\r\n"},
      {"other bytes kept", "[A]\r\nname=M\xFC\0ller \r\n"s, "A", "k", "v",
       "[A]\r\nname=M\xFC\0ller \r\nk=v\r\n"s},
      {"value written as it is", "[A]\r\n", "A", "k", " \"quoted\" ", "[A]\r\nk= \"quoted\" \r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const std::string path = folder.Path("radeff.ini");
    if (c.before) WriteBytes(path, *c.before);
    EXPECT_TRUE(ProfileWrite(path, c.section, c.key, c.value));
    EXPECT_EQ(ReadBytes(path), c.after);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"radeff.ini"});  // no temporary left
  }
}

TEST(Profile, WriteKeepsThePermissions) {
  TempFolder folder;
  const std::string path = folder.Path("radeff.ini");
  WriteBytes(path, "[A]\r\nk=1\r\n");
  ASSERT_EQ(chmod(path.c_str(), 0640), 0);
  ASSERT_TRUE(ProfileWrite(path, "A", "k", "2"));
  struct stat st {};
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

// A write that cannot be done changes nothing, leaves nothing behind and
// tells only its caller.
TEST(Profile, FailedWriteChangesNothing) {
  TempFolder folder;
  WriteBytes(folder.Path("file"), "data");
  std::filesystem::create_directory(folder.Path("dir"));
  const struct {
    const char* name;
    std::string path;
  } cases[] = {
      {"folder does not exist", folder.Path("missing/radeff.ini")},
      {"folder is a file", folder.Path("file/radeff.ini")},
      {"a folder has the file's name", folder.Path("dir")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(ProfileWrite(c.path, "A", "k", "v"));
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"dir", "file"}));
    EXPECT_EQ(ReadBytes(folder.Path("file")), "data");
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path("dir")));
  }
}

TEST(Profile, FailedWriteInAReadOnlyFolder) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  TempFolder folder;
  const std::string path = folder.Path("radeff.ini");
  WriteBytes(path, "[A]\r\nk=1\r\n");
  ASSERT_EQ(chmod(folder.Root().c_str(), 0555), 0);
  EXPECT_FALSE(ProfileWrite(path, "A", "k", "2"));
  EXPECT_EQ(ReadBytes(path), "[A]\r\nk=1\r\n");
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"radeff.ini"});
}

// A full disk, made with a file size limit: write() fails part way.
TEST(Profile, FullDiskLeavesTheOldFile) {
  TempFolder folder;
  const std::string path = folder.Path("radeff.ini");
  const std::string old = "[A]\r\nk=1\r\n";
  WriteBytes(path, old);
  rlimit saved {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto old_handler = signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 64;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool written = ProfileWrite(path, "A", "k", std::string(1000, 'v'));
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, old_handler);
  EXPECT_FALSE(written);
  EXPECT_EQ(ReadBytes(path), old);
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"radeff.ini"});
}

// What the commit hook saw: the temporary file and the real one at that moment.
std::string g_file;
std::string g_temp;
std::optional<std::string> g_temp_text, g_file_text;

void RecordCommit(const std::string& temp) {
  g_temp = temp;
  g_temp_text = ReadBytes(temp);
  g_file_text = ReadBytes(g_file);
}

TEST(Profile, NewTextIsCompleteBeforeItReplacesTheFile) {
  TempFolder folder;
  g_file = folder.Path("radeff.ini");
  WriteBytes(g_file, "[A]\r\nk=1\r\n");
  SetProfileCommitHook(RecordCommit);
  const bool written = ProfileWrite(g_file, "A", "k", "2");
  SetProfileCommitHook(nullptr);
  EXPECT_TRUE(written);
  EXPECT_EQ(std::filesystem::path(g_temp).parent_path(), folder.Root());
  EXPECT_EQ(g_temp_text, "[A]\r\nk=2\r\n");
  EXPECT_EQ(g_file_text, "[A]\r\nk=1\r\n");
  EXPECT_EQ(ReadBytes(g_file), "[A]\r\nk=2\r\n");
  EXPECT_FALSE(std::filesystem::exists(g_temp));
}

[[noreturn]] void CrashAtCommit(const std::string&) { std::_Exit(42); }

TEST(Profile, CrashBeforeTheRenameLeavesTheOldFile) {
  TempFolder folder;
  const std::string path = folder.Path("radeff.ini");
  WriteBytes(path, "[A]\r\nk=1\r\n");
  EXPECT_EXIT(
      {
        SetProfileCommitHook(CrashAtCommit);
        ProfileWrite(path, "A", "k", "2");
      },
      ::testing::ExitedWithCode(42), "");
  EXPECT_EQ(ReadBytes(path), "[A]\r\nk=1\r\n");
  EXPECT_EQ(ProfileRead(path, "A", "k", "d", 256), "1");
  // The next write goes through; the crashed process's temporary file is
  // another name and stays.
  EXPECT_TRUE(ProfileWrite(path, "A", "k", "3"));
  EXPECT_EQ(ProfileRead(path, "A", "k", "d", 256), "3");
}

}  // namespace
