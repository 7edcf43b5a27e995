; SPDX-License-Identifier: GPL-3.0-or-later
; RADEFF's installer for 64-bit Windows. Made by the build's target
; radeff_windows_installer:
;   makensis -DVERSION=1.61 -DFILES=<installed folder> -DOUT=<setup.exe> -DICON=<radeff.ico> installer.nsi
; A per-user install, no administrator needed: the program goes to
; %LOCALAPPDATA%\Programs\RADEFF, its Start-menu entry to the user's menu,
; its uninstaller is listed under the user's installed apps. /S installs
; silently, /D=FOLDER (last on the command line) chooses the folder.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!define KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\RADEFF"

Name "RADEFF ${VERSION}"
OutFile "${OUT}"
InstallDir "$LOCALAPPDATA\Programs\RADEFF"
InstallDirRegKey HKCU "${KEY}" "InstallLocation"
Icon "${ICON}"
UninstallIcon "${ICON}"
BrandingText "RADEFF ${VERSION}"

!include "MUI2.nsh"
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\radeff.exe"
!insertmacro MUI_PAGE_LICENSE "${FILES}\LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductName" "RADEFF"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "RADEFF ${VERSION} setup"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "LegalCopyright" "GNU General Public License, version 3 or later"

Section "RADEFF"
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  File "${FILES}\radeff.exe"
  File "${FILES}\radeff-report.exe"
  File "${FILES}\showers.csv"
  File "${FILES}\LICENSE.txt"
  File "${FILES}\README.txt"
  SetOutPath "$INSTDIR\fonts"
  File "${FILES}\fonts\*.*"
  SetOutPath "$INSTDIR\qt"
  File /nonfatal "${FILES}\qt\*.*"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\RADEFF.lnk" "$INSTDIR\radeff.exe" "" "$INSTDIR\radeff.exe" 0

  WriteRegStr HKCU "${KEY}" "DisplayName" "RADEFF ${VERSION}"
  WriteRegStr HKCU "${KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${KEY}" "Publisher" "XY0ABC"
  WriteRegStr HKCU "${KEY}" "DisplayIcon" "$INSTDIR\radeff.exe,0"
  WriteRegStr HKCU "${KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${KEY}" "NoRepair" 1
SectionEnd

; Removes what the installer put there and nothing else: the user's
; settings (radeff.ini beside the program, or in %APPDATA%\RADEFF) stay,
; and with them the folder that holds one.
Section "Uninstall"
  SetShellVarContext current
  Delete "$SMPROGRAMS\RADEFF.lnk"
  Delete "$INSTDIR\radeff.exe"
  Delete "$INSTDIR\radeff-report.exe"
  Delete "$INSTDIR\showers.csv"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\README.txt"
  RMDir /r "$INSTDIR\fonts"
  RMDir /r "$INSTDIR\qt"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${KEY}"
SectionEnd
