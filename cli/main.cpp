// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/tool_main.h"
#include "platform/platform.h"

int main(int argc, char** argv) { return ToolMain(platform::Arguments(argc, argv), argv); }
