// SPDX-License-Identifier: GPL-3.0-or-later
#include "tool/stream_output.h"

#include <cerrno>
#include <cstring>

StreamOutput::StreamOutput(std::FILE* stream, std::size_t gather, StreamOutput* before)
    : stream_(stream), gather_(gather), before_(before) {
  // Room for what is gathered and the piece that fills it up.
  if (gather_ > 0) std::setvbuf(stream_, nullptr, _IOFBF, 4 * gather_);
}

bool StreamOutput::Write(std::string_view text) {
  if (before_ != nullptr) before_->Drain();
  pending_.append(text);
  return pending_.size() < gather_ || Drain();
}

bool StreamOutput::Flush() { return Drain(); }

std::string StreamOutput::WriteError() const { return std::strerror(errno_); }

bool StreamOutput::Drain() {
  if (failed_) return false;
  if (pending_.empty()) return true;
  const bool written =
      std::fwrite(pending_.data(), 1, pending_.size(), stream_) == pending_.size() && std::fflush(stream_) == 0;
  pending_.clear();
  if (!written) {
    errno_ = errno;
    failed_ = true;
  }
  return written;
}
