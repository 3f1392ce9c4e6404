; Tessaly's Windows installer: per user, without administrator rights, into
; the user's own programs folder, with a Start-menu shortcut and an entry in
; "Add or Remove Programs". tools/package.sh runs it as
;   makensis -DVERSION=1.1.0 -DFILES=folder -DICON=tessaly.ico -DOUTFILE=setup.exe tools/tessaly.nsi
; It installs only into a new or empty folder or over an earlier Tessaly,
; never beside one installed elsewhere, and neither it nor the uninstaller
; touches a folder Tessaly is running from: the uninstaller deletes what the
; installer put there by name.
Unicode true
RequestExecutionLevel user
SetCompressor /SOLID lzma

!include LogicLib.nsh

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tessaly"

Name "Tessaly ${VERSION}"
OutFile "${OUTFILE}"
Icon "${ICON}"
UninstallIcon "${ICON}"
InstallDir "$LOCALAPPDATA\Programs\Tessaly"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"

VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "Tessaly"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "Tessaly ${VERSION} setup"
VIAddVersionKey "CompanyName" "The Tessaly authors"
VIAddVersionKey "LegalCopyright" "Copyright (C) the Tessaly authors"

; A shorter text than the default's three lines, so that the page shows it
; whole in wider fonts than Windows' own (under Wine, with none set, the
; system font).
DirText "Setup will install Tessaly ${VERSION} in this folder. To install it elsewhere, click Browse; click Install to start."
Page directory "" "" LeaveDirectoryPage
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

; Error levels of a refusal, for /S: the folder holds the user's files,
; Tessaly is running from it, or Tessaly is installed in another folder.
!define REFUSED_FOLDER 3
!define REFUSED_RUNNING 4
!define REFUSED_ELSEWHERE 5

; $R0: why Tessaly will not go into $INSTDIR, or "" when it may, and $R3 the
; refusal's error level. While a Tessaly is registered (its uninstaller is
; where its entry says), it goes only over that one: a second, elsewhere,
; would share its entry in "Add or Remove Programs" and its shortcut, and
; uninstalling either would take them from the other. Otherwise the folder
; must be new, empty, or hold an earlier Tessaly (its uninstaller,
; registered there).
Function CheckInstallFolder
  StrCpy $R0 ""
  ReadRegStr $R1 HKCU "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $R1 != ""
  ${AndIf} ${FileExists} "$R1\uninstall.exe"
    GetFullPathName $R2 $R1
    GetFullPathName $R3 $INSTDIR
    ${If} $R2 != $R3
      StrCpy $R0 "Tessaly is already installed in $R1.$\r$\n$\r$\nInstall it there, over the one installed, or uninstall that one first: two would share one entry in Add or Remove Programs and one Start menu shortcut, and uninstalling either would take them from the other."
      StrCpy $R3 ${REFUSED_ELSEWHERE}
      Return
    ${EndIf}
  ${EndIf}
  StrCpy $R3 ${REFUSED_FOLDER}
  ClearErrors
  FindFirst $R1 $R2 "$INSTDIR\*.*"
  ${DoUntil} ${Errors}
    ${If} $R2 != "."
    ${AndIf} $R2 != ".."
      StrCpy $R0 "$INSTDIR already holds files that are not Tessaly's.$\r$\n$\r$\nTessaly installs only into a new or empty folder, or over an earlier Tessaly: its uninstaller removes the files it installed by name, and would take yours with them. Choose another folder."
      ${Break}
    ${EndIf}
    FindNext $R1 $R2
  ${Loop}
  FindClose $R1
  ${If} $R0 != ""
    ReadRegStr $R1 HKCU "${UNINSTALL_KEY}" "InstallLocation"
    ${If} ${FileExists} "$INSTDIR\uninstall.exe"
    ${AndIf} $R1 == $INSTDIR
      StrCpy $R0 ""
    ${EndIf}
  ${EndIf}
FunctionEnd

Function LeaveDirectoryPage
  Call CheckInstallFolder
  ${If} $R0 != ""
    MessageBox MB_OK|MB_ICONSTOP $R0
    Abort
  ${EndIf}
FunctionEnd

; A program that runs cannot be opened for writing: that tells whether
; tessaly.exe or tessaly-calc.exe runs from $INSTDIR. Interactively it asks
; to close it and tries again; with /S, or on Cancel, it stops, nothing changed.
!macro RefuseWhileRunning un
Function ${un}RefuseWhileRunning
  ${Do}
    StrCpy $R0 ""
    ${If} ${FileExists} "$INSTDIR\tessaly.exe"
      ClearErrors
      FileOpen $R1 "$INSTDIR\tessaly.exe" a
      ${If} ${Errors}
        StrCpy $R0 "tessaly.exe"
      ${Else}
        FileClose $R1
      ${EndIf}
    ${EndIf}
    ${If} $R0 == ""
    ${AndIf} ${FileExists} "$INSTDIR\tessaly-calc.exe"
      ClearErrors
      FileOpen $R1 "$INSTDIR\tessaly-calc.exe" a
      ${If} ${Errors}
        StrCpy $R0 "tessaly-calc.exe"
      ${Else}
        FileClose $R1
      ${EndIf}
    ${EndIf}
    ${If} $R0 == ""
      Return
    ${EndIf}
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "Tessaly is running ($INSTDIR\$R0).$\r$\n$\r$\nClose it, then choose Retry. Cancel stops here and changes nothing." /SD IDCANCEL IDRETRY retry
    ${Break}
    retry:
  ${Loop}
  DetailPrint "Tessaly is running from $INSTDIR: nothing was changed."
  SetErrorLevel ${REFUSED_RUNNING}
  Quit
FunctionEnd
!macroend
!insertmacro RefuseWhileRunning ""
!insertmacro RefuseWhileRunning "un."

Section
  Call CheckInstallFolder
  ${If} $R0 != ""
    MessageBox MB_OK|MB_ICONSTOP $R0 /SD IDOK
    DetailPrint $R0
    SetErrorLevel $R3
    Quit
  ${EndIf}
  Call RefuseWhileRunning

  ; The user's programs folder is made by the first program that goes
  ; there; if that is Tessaly, its uninstaller removes it again when empty.
  ${If} $INSTDIR == "$LOCALAPPDATA\Programs\Tessaly"
  ${AndIfNot} ${FileExists} "$LOCALAPPDATA\Programs\*.*"
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "MadeProgramsFolder" 1
  ${EndIf}

  SetOutPath "$INSTDIR"
  File "${FILES}/tessaly.exe"
  File "${FILES}/tessaly-calc.exe"
  File "${FILES}/README.txt"
  File "${FILES}/LICENSE.txt"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateShortcut "$SMPROGRAMS\Tessaly.lnk" "$INSTDIR\tessaly.exe"

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Tessaly"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "The Tessaly authors"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tessaly.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  Call un.RefuseWhileRunning
  ReadRegDWORD $R2 HKCU "${UNINSTALL_KEY}" "MadeProgramsFolder"

  Delete "$SMPROGRAMS\Tessaly.lnk"
  Delete "$INSTDIR\tessaly.exe"
  Delete "$INSTDIR\tessaly-calc.exe"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\uninstall.exe"
  ; Only if empty: whatever the user put there stays.
  RMDir "$INSTDIR"
  ${If} $R2 = 1
    RMDir "$LOCALAPPDATA\Programs"
  ${EndIf}
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
