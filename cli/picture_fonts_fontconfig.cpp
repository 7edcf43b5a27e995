// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures' fonts on Linux: fontconfig set up for the Liberation faces.
#include <fontconfig/fontconfig.h>
#include <sys/stat.h>

#include <string>

#include "cli/picture_fonts.h"

// Set by the build: the folder of the Liberation faces, and fontconfig's
// cache folder, which holds that folder's cache.
#ifndef RADEFF_PICTURE_FONT_DIR
#define RADEFF_PICTURE_FONT_DIR ""
#endif
#ifndef RADEFF_FONTCONFIG_CACHE_DIR
#define RADEFF_FONTCONFIG_CACHE_DIR ""
#endif

// The pictures' text is set in the Liberation faces alone, greyscale
// antialiased with slight hinting: what Debian's default font settings give
// them on the screen. A set-up of only that folder is read in a fraction of
// the time of the system's whole configuration, and the pictures come out
// the same whatever the machine's font settings. Without the folder the
// system's configuration is used.
void UsePictureFonts() {
  const std::string folder = RADEFF_PICTURE_FONT_DIR;
  struct stat info {};
  if (folder.empty() || stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return;
  std::string xml = "<fontconfig><dir>" + folder + "</dir>";
  if (const std::string cache = RADEFF_FONTCONFIG_CACHE_DIR; !cache.empty())
    xml += "<cachedir>" + cache + "</cachedir>";
  xml +=
      "<match target=\"pattern\">"
      "<edit name=\"antialias\" mode=\"append\"><bool>true</bool></edit>"
      "<edit name=\"hintstyle\" mode=\"append\"><const>hintslight</const></edit>"
      "<edit name=\"lcdfilter\" mode=\"append\"><const>lcddefault</const></edit>"
      "</match></fontconfig>";
  FcConfig* config = FcConfigCreate();
  if (config == nullptr) return;
  if (FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(xml.c_str()), FcTrue) &&
      FcConfigBuildFonts(config) && FcConfigSetCurrent(config))
    return;  // fontconfig holds the configuration from now on
  FcConfigDestroy(config);
}

