// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/report_sink.h"
#include "report/report_writer.h"

namespace {

// A catalogue shower's heading in small: a blue line end inside a blue piece,
// black and magenta pieces, and text that HTML must escape.
std::vector<ReportPiece> Sample() {
  ReportRecord r;
  AppendReport(r, "\r\n", kReportBlack);
  AppendReport(r, "A <&> B  ", kReportBlue);
  AppendReport(r, "\r\n", kReportBlue);
  AppendReport(r, "  x°", kReportBlue);
  AppendReport(r, "\r\n", kReportBlack);
  AppendReport(r, "  0", kReportBlack);
  AppendReport(r, "   55", kReportMagenta);
  AppendReport(r, "   64", kReportMagenta);
  AppendReport(r, "\r\n", kReportBlack);
  return r.Pieces();
}

TEST(ReportSink, RecordKeepsPiecesInOrder) {
  ReportRecord r;
  AppendReport(r, "ab", kReportBlue);
  AppendReport(r, "\r\n", kReportBlack);
  EXPECT_EQ(r.Pieces(), (std::vector<ReportPiece>{{"ab", kReportBlue}, {"\r\n", kReportBlack}}));
  EXPECT_EQ(r.Text(), "ab\r\n");
}

TEST(ReportSink, Renderings) {
  const auto pieces = Sample();
  EXPECT_EQ(RenderPlain(pieces), "\nA <&> B  \n  x°\n  0   55   64\n");
  EXPECT_EQ(RenderAnsi(pieces), "\n\x1b[34mA <&> B  \x1b[0m\n\x1b[34m  x°\x1b[0m\n  0\x1b[35m   55   64\x1b[0m\n");
  EXPECT_EQ(RenderHtmlPre(pieces),
            "\n<span style=\"color:#0000ff\">A &lt;&amp;&gt; B  </span>\n"
            "<span style=\"color:#0000ff\">  x°</span>\n"
            "  0<span style=\"color:#ff00ff\">   55   64</span>\n");
}

TEST(ReportSink, CssColoursFromBlueGreenRed) {
  EXPECT_EQ(CssColour(kReportBlue), "#0000ff");
  EXPECT_EQ(CssColour(kReportMagenta), "#ff00ff");
  EXPECT_EQ(CssColour(0x0000FF), "#ff0000");
  EXPECT_EQ(CssColour(0x123456), "#563412");
}

}  // namespace
