// SPDX-License-Identifier: GPL-3.0-or-later
// On Windows the window program is also the report tool's picture helper:
// radeff-report.exe starts it with this switch before its own arguments.
#pragma once

inline constexpr const char* kDrawPicturesSwitch = "--radeff-report-pictures";
