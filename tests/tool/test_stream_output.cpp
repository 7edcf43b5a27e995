// SPDX-License-Identifier: GPL-3.0-or-later
#include "tool/stream_output.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

std::string Contents(std::FILE* f) {
  std::fflush(f);
  std::rewind(f);
  std::string text;
  for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
  return text;
}

// Output and error sharing one file, as on a terminal or with 2>&1.
TEST(StreamOutput, AMessageKeepsItsPlaceAfterTheGatheredReport) {
  File shared(std::tmpfile());
  ASSERT_TRUE(shared);
  StreamOutput out(shared.get(), 1024);
  StreamOutput err(shared.get(), 0, &out);
  EXPECT_TRUE(out.Write("line 1\n"));
  EXPECT_TRUE(out.Write("line 2\n"));
  EXPECT_EQ(Contents(shared.get()), "") << "the report's pieces are gathered";
  EXPECT_TRUE(err.Write("warning\n"));
  EXPECT_TRUE(out.Write("line 3\n"));
  EXPECT_TRUE(out.Flush());
  EXPECT_EQ(Contents(shared.get()), "line 1\nline 2\nwarning\nline 3\n");
}

TEST(StreamOutput, GatheredTextGoesOutWhenFullAndAtTheEnd) {
  File file(std::tmpfile());
  ASSERT_TRUE(file);
  {
    StreamOutput out(file.get(), 8);
    EXPECT_TRUE(out.Write("1234"));
    EXPECT_EQ(Contents(file.get()), "");
    EXPECT_TRUE(out.Write("5678"));
    EXPECT_EQ(Contents(file.get()), "12345678");
    EXPECT_TRUE(out.Write("tail"));
  }
  // A run that ended without a flush (a usage error) loses nothing.
  EXPECT_EQ(Contents(file.get()), "12345678tail");
}

}  // namespace
