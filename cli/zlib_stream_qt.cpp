// SPDX-License-Identifier: GPL-3.0-or-later
// The zlib that the static Qt carries (its bundled copy, names prefixed).
#include <QtZlib/zlib.h>

#include "cli/zlib_stream.h"

// Level 2 as with libdeflate: the graph's rows of runs pack nearly as small
// as at the default level, in less time.
bool ZlibCompress(const unsigned char* data, std::size_t size, std::vector<unsigned char>& out) {
  uLongf packed = compressBound(static_cast<uLong>(size));
  out.resize(packed);
  if (compress2(out.data(), &packed, data, static_cast<uLong>(size), 2) != Z_OK) return false;
  out.resize(packed);
  return true;
}

std::uint32_t Crc32(const unsigned char* data, std::size_t size) {
  return static_cast<std::uint32_t>(crc32(0, data, static_cast<uInt>(size)));
}
