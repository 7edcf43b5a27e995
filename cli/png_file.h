// SPDX-License-Identifier: GPL-3.0-or-later
// PNG pictures of the report tool, written so that a failure leaves nothing
// behind.
#pragma once

#include <string>

class QImage;

// Writes `image` as an 8-bit RGB PNG to `path`, through a temporary file
// beside it that replaces the target only when complete. Returns an empty
// text, or the reason of the failure ("cannot write 'PATH': ...").
std::string WritePngFile(const QImage& image, const std::string& path);
