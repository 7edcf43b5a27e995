// SPDX-License-Identifier: GPL-3.0-or-later
// What a PNG file needs of a compression library, one file a library:
// libdeflate on Linux (zlib_stream_libdeflate.cpp), the zlib a static Qt
// carries on Windows (zlib_stream_qt.cpp).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// `size` bytes as one zlib stream (RFC 1950) in `out`; false on failure.
bool ZlibCompress(const unsigned char* data, std::size_t size, std::vector<unsigned char>& out);

// CRC-32 (ISO 3309, as PNG's chunks use it) of `size` bytes.
std::uint32_t Crc32(const unsigned char* data, std::size_t size);
