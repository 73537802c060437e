#include "wizard/ResourceStrings.h"

namespace kelvo::res {

namespace {

constexpr NativeString kStrings[] = {
    {kCancelInstruction, u"Abbrechen?"},
    {kCancelContent, u"Wollen Sie das Installationsprogramm wirklich abbrechen?"},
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
    {kPathNotAbsoluteContent,
     u"Das Verzeichnis für die Datenbank-Dateien muss vollständig angegeben werden, mit "
     u"Laufwerk (z. B. C:\\Datenbank) oder als Netzwerkpfad (\\\\Server\\Freigabe\\Datenbank)!"},
    {kConfigNotFound, u" wurde nicht gefunden! Bitte aus Startmenü heraus starten!"},
    {kSetupNotFound,
     u"Das Setup-Programm \"Setup\\Setup\" wurde nicht gefunden![LF]Diese Datei muss sich im "
     u"angegebenen Verzeichnis befinden."},
    {kSqlSetupNotFound,
     u"Das Setup-Programm \"[S]\" wurde nicht gefunden![LF]Diese Datei muss sich im "
     u"angegebenen Verzeichnis befinden."},
    {kErrorPrefix, u"Fehler "},
    {kSetupStartFailed, u" beim Aufruf des Programms Setup\\Setup.exe!"},
    {kSetupException, u"Fehler beim Aufruf des Programms Setup\\Setup.exe!"},
    {kSqlStartFailed, u" beim Aufruf des Programms \""},
    {kSqlException, u"Fehler beim Aufruf des Programms \""},
    {kProgramFailed, u"Das Programm [s] wurde mit dem Fehlercode [s] beendet!"},
    {kRestartRequired,
     u"Die Installation ist abgeschlossen. Der Computer muss neu gestartet werden, damit alle "
     u"Änderungen wirksam werden."},
    {kMediumPathTooLong,
     u"Das Programm [s] kann nicht gestartet werden: Der Pfad des Installationsmediums ist zu "
     u"lang.[LF]Kopieren Sie das Medium in einen Ordner mit kürzerem Pfad, z. B. C:\\Kelvo, und "
     u"starten Sie die Installation dort."},
    {kCommandLineTooLong,
     u"Das Programm [s] kann nicht gestartet werden: Seine Befehlszeile ist mit [s] Zeichen "
     u"länger als die erlaubten [s] Zeichen.[LF]Bitte kürzen Sie die Werte in KelvoInstall.ini."},
    {kSqlInstanceInstruction, u"Der SQL-Server \"[s]\" ist bereits installiert!"},
    {kSqlInstanceContent,
     u"Eine zweite Installation unter diesem Namen würde nach einigen Minuten fehlschlagen. Soll "
     u"die Installation des SQL-Servers übersprungen werden?"},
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

std::span<const NativeString> WizardStrings() {
  return kStrings;
}

}  // namespace kelvo::res
