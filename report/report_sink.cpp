// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/report_sink.h"

#include <cstdio>

namespace {

// Calls emit(segment, line_end) for every stretch of text between CR LF
// pairs; line_end is true when the stretch is followed by one.
template <typename Emit>
void ForEachLineSegment(std::string_view text, Emit emit) {
  for (;;) {
    const auto end = text.find("\r\n");
    if (end == std::string_view::npos) {
      emit(text, false);
      return;
    }
    emit(text.substr(0, end), true);
    text.remove_prefix(end + 2);
  }
}

// Neighbouring pieces of one colour as one, so that a coloured run is opened
// and closed once.
std::vector<ReportPiece> Coalesce(const std::vector<ReportPiece>& pieces) {
  std::vector<ReportPiece> out;
  for (const auto& p : pieces) {
    if (!out.empty() && out.back().colour == p.colour)
      out.back().text += p.text;
    else
      out.push_back(p);
  }
  return out;
}

const char* AnsiColour(Long colour) {
  switch (colour) {
    case kReportBlue:
      return "\x1b[34m";
    case kReportMagenta:
      return "\x1b[35m";
    default:
      return nullptr;
  }
}

}  // namespace

void ReportRecord::Insert(std::string_view text, Long colour) { pieces_.push_back({std::string(text), colour}); }

std::string ReportRecord::Text() const {
  std::string out;
  for (const auto& p : pieces_) out += p.text;
  return out;
}

std::string RenderPlain(const std::vector<ReportPiece>& pieces) {
  std::string out;
  for (const auto& p : pieces)
    ForEachLineSegment(p.text, [&](std::string_view s, bool line_end) {
      out += s;
      if (line_end) out += '\n';
    });
  return out;
}

std::string RenderAnsi(const std::vector<ReportPiece>& pieces) {
  std::string out;
  for (const auto& p : Coalesce(pieces)) {
    const char* on = AnsiColour(p.colour);
    ForEachLineSegment(p.text, [&](std::string_view s, bool line_end) {
      if (on && !s.empty()) {
        out += on;
        out += s;
        out += "\x1b[0m";
      } else {
        out += s;
      }
      if (line_end) out += '\n';
    });
  }
  return out;
}

std::string CssColour(Long colour) {
  const auto c = static_cast<unsigned long>(colour);
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%02lx%02lx%02lx", c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
  return buf;
}

std::string EscapeHtml(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string RenderHtmlPre(const std::vector<ReportPiece>& pieces) {
  std::string out;
  for (const auto& p : Coalesce(pieces)) {
    const bool coloured = p.colour != kReportBlack;
    ForEachLineSegment(p.text, [&](std::string_view s, bool line_end) {
      if (coloured && !s.empty())
        out += "<span style=\"color:" + CssColour(p.colour) + "\">" + EscapeHtml(s) + "</span>";
      else
        out += EscapeHtml(s);
      if (line_end) out += '\n';
    });
  }
  return out;
}
