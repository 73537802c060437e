; The peer the wizard is measured against: an NSIS Modern UI 2 installer with the same five
; pages (welcome, components, directory, install, finish), German with English and Italian
; built in. It installs nothing: its sections only wait, so running it is harmless.
Unicode true
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!include "MUI2.nsh"

Name "Kelvo"
OutFile "${OUTPUT}"
InstallDir "$PROGRAMFILES\Kelvo"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Italian"

LangString DESC_Program ${LANG_GERMAN} "Die Programmdateien"
LangString DESC_Program ${LANG_ENGLISH} "The program files"
LangString DESC_Program ${LANG_ITALIAN} "I file del programma"
LangString DESC_Database ${LANG_GERMAN} "Der Datenbankserver"
LangString DESC_Database ${LANG_ENGLISH} "The database server"
LangString DESC_Database ${LANG_ITALIAN} "Il server del database"

Function .onInit
  ; German, whatever the system's language, like the wizard.
  StrCpy $LANGUAGE ${LANG_GERMAN}
FunctionEnd

Section "Kelvo" SecProgram
  SectionIn RO
  Sleep 500
SectionEnd

Section "SQL Server" SecDatabase
  Sleep 500
SectionEnd

!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
  !insertmacro MUI_DESCRIPTION_TEXT ${SecProgram} $(DESC_Program)
  !insertmacro MUI_DESCRIPTION_TEXT ${SecDatabase} $(DESC_Database)
!insertmacro MUI_FUNCTION_DESCRIPTION_END
