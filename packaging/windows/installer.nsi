; The per-user installer of the Windows program (built by package_script.cmake).
; It needs no administrator: the program goes into the user's own programs folder, where
; morx.exe may write MORX.CFG beside itself, and the shortcut into the user's Start menu.
; Defines: VERSION, OUTFILE, ICON, FILES (the folder with install_files.nsh and remove_files.nsh),
; SIZE_KB (what the installed files take, for the list of installed programs).

; A 64-bit installer for the 64-bit program: it runs wherever the program does.
Target amd64-unicode
!include "MUI2.nsh"

!define PRODUCT "Подбор съемников подшипников"
!define PUBLISHER "команда проекта МОРКС"  ; as the About box names it
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\morx"

; The standard Russian pages put the name into their sentences ("Выберите папку для установки
; ..."), where a title in quotes reads right: the second form is the one those sentences use.
Name "${PRODUCT}" "«${PRODUCT}»"
Caption "${PRODUCT} ${VERSION}: установка"
UninstallCaption "${PRODUCT}: удаление"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\morx"
RequestExecutionLevel user
SetCompressor /SOLID lzma
BrandingText " "

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\morx.exe"
; The Russian finish title takes three lines at the page's width.
!define MUI_FINISHPAGE_TITLE_3LINES

!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Russian"

Section
  SetShellVarContext current
!include "${FILES}/install_files.nsh"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\morx.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\morx.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Removes what the installer wrote, file by file. MORX.CFG holds the user's settings and is
; kept, and with it the folder.
Section "Uninstall"
  SetShellVarContext current
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
!include "${FILES}/remove_files.nsh"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
