#include "wizard/ResourceStrings.h"

namespace kelvo::res {

namespace {

constexpr NativeString kStrings[] = {
    {kCancelInstruction, u"Abbrechen?"},
    {kCancelContent, u"Wollen Sie das Installtionsprogramm wirklich abbrechen?"},
    {kErrorInstruction, u"Fehler!"},
    {kEmptyPathContent, u"Das Verzeichnis für die Datenbank-Dateien muss angegeben werden!"},
    {kMissingDirInstruction, u"Verzeichnis existiert nicht!"},
    {kMissingDirContent,
     u"Das Verzeichnis für die Datenbank-Dateien existiert nicht! Soll es angelegt werden?"},
    {kCreateDirFailedContent,
     u"Das Verzeichnis für die Datenbank-Dateien konnte nicht angelegt werden!"},
    {kCreateDirFailedExpanded,
     u"Vermutlich haben Sie kein Zugriffsrecht auf das Verzeichnis. Versuchen Sie, das "
     u"Verzeichnis manuell anzulegen. Lassen Sie sich die vollen Zugriffsrechte dafür "
     u"einrichten."},
    {kConfigNotFound, u" wurde nicht gefunden! Bitte aus Startmenü heraus starten!"},
    {kSetupNotFound,
     u"Das Setup-Programm \"Setup\\Setup\" wurde nicht gefunden![LF]Diese Datei muss sich im "
     u"angegebenene Verzeichnis befinden."},
    {kSqlSetupNotFound,
     u"Das Setup-Programm \"[S]\" wurde nicht gefunden![LF]Diese Datei muss sich im "
     u"angegebenene Verzeichnis befinden."},
    {kErrorPrefix, u"Fehler "},
    {kSetupStartFailed, u" beim Aufruf des Programms Setup\\Setup.exe!"},
    {kSetupException, u"Fehler beim Aufruf des Programms Setup\\Setup.exe!"},
    {kSqlStartFailed, u" beim Aufruf des Programms \""},
    {kSqlException, u"Fehler beim Aufruf des Programms \""},
    {kProgramFailed, u"Das Programm [s] wurde mit dem Fehlercode [s] beendet!"},
    {kRestartRequired,
     u"Die Installation ist abgeschlossen. Der Computer muss neu gestartet werden, damit alle "
     u"Änderungen wirksam werden."},
    {kStripMinimize, u"Minimieren"},
    {kStripMaximize, u"Maximieren"},
    {kStripRestore, u"Wiederherstellen"},
    {kStripClose, u"Schließen"},
    {kBrowseButton, u"Durchsuchen"},
    {kActionPress, u"Drücken"},
    {kActionCheck, u"Aktivieren"},
    {kActionUncheck, u"Deaktivieren"},
    {kActionOpen, u"Öffnen"},
};

}  // namespace

std::span<const NativeString> WizardStrings() { return kStrings; }

}  // namespace kelvo::res
