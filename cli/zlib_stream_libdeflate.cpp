// SPDX-License-Identifier: GPL-3.0-or-later
#include <libdeflate.h>

#include <memory>

#include "cli/zlib_stream.h"

// libdeflate at level 2 takes less time than at level 1, which runs fewer
// instructions but stalls more, and well under half of zlib's at its level
// 3, for a smaller file.
bool ZlibCompress(const unsigned char* data, std::size_t size, std::vector<unsigned char>& out) {
  const std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> compressor(
      libdeflate_alloc_compressor(2), libdeflate_free_compressor);
  if (!compressor) return false;
  // Uninitialised: of the bound, only the compressed size is touched.
  const std::size_t bound = libdeflate_zlib_compress_bound(compressor.get(), size);
  std::unique_ptr<unsigned char[]> packed(new unsigned char[bound]);
  const std::size_t packed_size = libdeflate_zlib_compress(compressor.get(), data, size, packed.get(), bound);
  if (packed_size == 0) return false;
  out.assign(packed.get(), packed.get() + packed_size);
  return true;
}

std::uint32_t Crc32(const unsigned char* data, std::size_t size) {
  return libdeflate_crc32(0, data, size);
}
