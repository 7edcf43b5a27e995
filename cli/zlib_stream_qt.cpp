// SPDX-License-Identifier: GPL-3.0-or-later
#include <QByteArray>
#include <array>

#include "cli/zlib_stream.h"

// qCompress writes the stream after four bytes of its own (the original
// size, big-endian). Level 2 as with libdeflate: the graph's rows of runs
// pack nearly as small as at the default level, in less time.
bool ZlibCompress(const unsigned char* data, std::size_t size, std::vector<unsigned char>& out) {
  const QByteArray packed = qCompress(data, static_cast<qsizetype>(size), 2);
  if (packed.size() <= 4) return false;
  out.assign(packed.constBegin() + 4, packed.constEnd());
  return true;
}

// Bit by bit with the reflected polynomial 0xEDB88320, a byte at a time
// through a table made once.
std::uint32_t Crc32(const unsigned char* data, std::size_t size) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1u) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFFu] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}
