// SPDX-License-Identifier: GPL-3.0-or-later
// Where the report's text goes, and an in-memory record of it with its
// renderings for a terminal and a web page.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/state.h"

// Report colours, 0x00BBGGRR.
constexpr Long kReportBlack = 0;
constexpr Long kReportBlue = 0xFF0000;
constexpr Long kReportMagenta = 0xFF00FF;

// The results window's rich-text control, or anything standing in for it.
class ReportSink {
 public:
  virtual ~ReportSink() = default;
  // Inserts text (UTF-8, line ends CR LF) at the insertion point in one
  // colour and leaves the insertion point after it.
  virtual void Insert(std::string_view text, Long colour) = 0;
};

struct ReportPiece {
  std::string text;
  Long colour;
  bool operator==(const ReportPiece&) const = default;
};

// Records the pieces in the order they arrive. Nothing ever moves its
// insertion point, so every piece goes to the end.
class ReportRecord : public ReportSink {
 public:
  void Insert(std::string_view text, Long colour) override;
  const std::vector<ReportPiece>& Pieces() const { return pieces_; }
  // The whole text, CR LF as written.
  std::string Text() const;

 private:
  std::vector<ReportPiece> pieces_;
};

// Renderings of a record; CR LF becomes "\n". Plain text drops the colours.
std::string RenderPlain(const std::vector<ReportPiece>& pieces);
// ANSI colours for blue and magenta; black stays the terminal's own colour,
// so the report reads on dark terminals too. Every coloured run ends before
// its line end.
std::string RenderAnsi(const std::vector<ReportPiece>& pieces);
// The body of a <pre> block: & < > escaped, non-black pieces in coloured
// spans.
std::string RenderHtmlPre(const std::vector<ReportPiece>& pieces);

// A colour 0x00BBGGRR as a CSS "#rrggbb".
std::string CssColour(Long colour);
// & < > as HTML entities.
std::string EscapeHtml(std::string_view text);
