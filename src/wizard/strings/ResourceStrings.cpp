/*
 * Holds the wizard's own German texts as one constant table of number and text pairs and hands it
 * out as a span. The numbers are the res:: constants; the texts keep their markers, such as "[s]",
 * "[S]", "[LF]", "<b>", "<BR>" and "&lt;", exactly as written, because nothing here fills or
 * converts them. ProgramStrings puts this table ahead of the dialog and localizer tables, so a
 * number found both here and in one of them reads with this text. Several entries spell out names
 * that other code reads, such as the command-line switches, the settings file's sections and keys,
 * and the checks' names, so they have to change along with those names.
 */
#include "wizard/strings/ResourceStrings.h"

namespace kelvo::res {

namespace {

// Order within the array matters only when a number appears twice, because the lookup takes the
// first entry that matches. The help entry's list of switches is typed out by hand: /lang, /sql,
// /datadir and the others match the names that Apply accepts in ParseSwitches, so a switch renamed
// or added there needs its line here. The password check's text tells the user to set SaPassword
// under [SqlServer] in KelvoInstall.ini, the key that kSettingsKeys marks secret. The plan's
// machine-check texts open with check names, such as pending-restart, the same name the help text
// gives as an example for /skip.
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
    {kPathFieldKeys, u"Alt+Nach-unten oder F4 öffnet die Ordnerauswahl."},
    {kRestartAfterFailure,
     u"Der Computer muss neu gestartet werden, damit die Änderungen der ausgeführten "
     u"Installationsprogramme wirksam werden. Die Installation ist nicht vollständig."},
    {kStepProgramFiles, u"Programmdateien"},
    {kStepSqlServer, u"Microsoft SQL-Server"},
    {kProgressProgramFiles, u"Die Programmdateien werden installiert …"},
    {kProgressSqlServer, u"Der Microsoft SQL-Server wird installiert …"},
    {kElapsed, u"Verstrichene Zeit: [s] (insgesamt [s])"},
    {kStepOfSteps, u"Schritt [s] von [s]: [s]"},
    {kReasonExitCode, u"mit dem Exit-Code [s] beendet ([s])"},
    {kMeaningFailure, u"Fehler"},
    {kMeaningSeeSummary, u"Fehler, siehe die Zusammenfassung des Installationsprogramms"},
    {kMeaningAnotherInstallation, u"eine andere Installation läuft"},
    {kMeaningCancelled, u"abgebrochen"},
    {kReasonMissing, u"fehlt: [s]"},
    {kReasonNotStarted, u"konnte nicht gestartet werden: [s]"},
    {kReasonError, u"Fehler [s]"},
    {kReasonPathTooLong, u"Der Pfad des Installationsmediums ist zu lang."},
    {kReasonCommandLineTooLong,
     u"Die Befehlszeile ist mit [s] Zeichen länger als die erlaubten [s] Zeichen."},
    {kReasonFolderNotCreated, u"Das Verzeichnis [s] konnte nicht angelegt werden: [s]"},
    {kFinishedIncomplete,
     u"<b>Die Installation ist nicht vollständig</b><BR><BR>Diese Schritte sind "
     u"fehlgeschlagen:"},
    {kSummaryReason, u"Das Installationsprogramm meldet: „[s]“<BR>Zusammenfassung: [s]"},
    {kAskAtEnd,
     u"Wenn Sie den Assistenten beenden, werden Sie gefragt, ob das Kelvo-Konfigurationsprogramm "
     u"trotzdem gestartet werden soll."},
    {kLogLink, u"Einzelheiten stehen im Protokoll <u>[s]</u>"},
    {kFinishedRestartNeeded,
     u"<b>Installation wurde durchgeführt</b><BR><BR><b>Der Computer muss noch neu gestartet "
     u"werden</b>, damit alle Änderungen wirksam werden. Starten Sie ihn neu, bevor Sie mit Kelvo "
     u"arbeiten.<BR><BR>Sie können den Assistenten nun beenden. Danach wird das "
     u"Kelvo-Konfigurationsprogramm gestartet."},
    {kRestartStillNeeded,
     u"<b>Der Computer muss neu gestartet werden</b>, damit die Änderungen der ausgeführten "
     u"Installationsprogramme wirksam werden."},
    {kNextStepAgain,
     u"Was zu tun ist: Beheben Sie die Ursache und starten Sie den Assistenten erneut."},
    {kNextStepProgramFilesOnly,
     u"Was zu tun ist: Beheben Sie die Ursache, starten Sie den Assistenten erneut und wählen Sie "
     u"„SQL-Server <b>nicht</b> installieren!“: Dann werden nur die Programmdateien installiert."},
    {kNextStepSqlServerOnly,
     u"Was zu tun ist: Beheben Sie die Ursache, starten Sie den Assistenten erneut und wählen Sie "
     u"„Programmdateien <b>nicht</b> installieren!“: Dann wird nur der SQL-Server installiert."},
    {kSummaryPlace,
     u"Die Zusammenfassung des SQL-Server-Setups (Summary.txt) liegt im Ordner "
     u"%ProgramFiles%\\Microsoft SQL Server\\&lt;Version&gt;\\Setup Bootstrap\\Log."},
    {kLogNotOpened,
     u"Das Protokoll [s] konnte nicht geöffnet werden: [s][LF]Öffnen Sie die Datei mit einem "
     u"Texteditor, z. B. Notepad."},
    {kConfigAfterFailureInstruction, u"Die Installation ist nicht vollständig!"},
    {kConfigAfterFailureContent,
     u"Soll das Kelvo-Konfigurationsprogramm trotzdem gestartet werden?"},
    {kSwitchesHelp,
     u"Aufruf: KelvoInstall.exe [Schalter][LF][LF]"
     u"/quiet – ohne Fenster und ohne Fragen[LF]"
     u"/passive – nur der Fortschritt, ohne Fragen[LF]"
     u"/lang=<Sprache> – z. B. ENG oder IT[LF]"
     u"/sql=x64|x86|no – der Datenbank-Server (Vorgabe: x64)[LF]"
     u"/datadir=<Pfad> – das Verzeichnis für die Datenbank-Dateien (nötig mit /quiet, /passive "
     u"und /plan, wenn der Datenbank-Server installiert wird)[LF]"
     u"/program=no – die Programmdateien nicht installieren[LF]"
     u"/config=yes – am Ende das Konfigurationsprogramm starten[LF]"
     u"/log=<Datei> – die Protokolldatei[LF]"
     u"/plan[=<Datei>] – zeigt, was ausgeführt würde, und führt nichts aus[LF]"
     u"/seal – schreibt die Prüfsummen des Mediums in KelvoInstall.sha256[LF]"
     u"/skip=<Prüfung>[,<Prüfung>…] – fährt trotz dieser Befunde fort, z. B. pending-restart[LF]"
     u"/forcerestart – startet den Computer neu, wenn ein Neustart nötig ist, und fährt danach "
     u"fort[LF]"
     u"/resume – setzt eine Installation nach einem Neustart fort[LF]"
     u"/? oder /help – diese Übersicht[LF][LF]"
     u"Rückgabewerte: 0 fertig, 3010 fertig mit Neustart, 1641 Neustart eingeleitet, "
     u"1602 abgebrochen, 1603 Fehler, 1618 eine andere Installation läuft, "
     u"350 nichts ausgeführt, zuerst ist ein Neustart nötig, 87 ungültiger Schalter."},
    {kBadSwitch, u"Unbekannter Schalter oder ungültiger Wert: [s][LF]/? zeigt die Schalter."},
    {kSettingsUnreadable,
     u"Die Einstellungsdatei [s] ist vorhanden, kann aber nicht gelesen werden:[LF][s][LF][LF]"
     u"Ohne ihre Werte wird nichts installiert."},
    {kSettingsNotes, u"Die Einstellungsdatei enthält Einträge, die nicht verwendet werden:[LF][s]"},
    {kStepMediumCheck, u"Prüfung des Installationsmediums"},
    {kProgressMediumCheck, u"Das Installationsmedium wird geprüft …"},
    {kMediumFileMissing,
     u"Die Datei [s] fehlt auf dem Installationsmedium oder kann nicht gelesen werden.[LF]"
     u"Es wurde nichts installiert. Kopieren Sie das Medium vollständig und starten Sie die "
     u"Installation noch einmal."},
    {kMediumFileChanged,
     u"Die Datei [s] auf dem Installationsmedium ist beschädigt oder verändert: Ihre Prüfsumme "
     u"stimmt nicht mit [s] überein.[LF]Es wurde nichts installiert. Kopieren Sie das Medium "
     u"neu und starten Sie die Installation noch einmal."},
    {kMediumFileNotSealed,
     u"Die Datei [s] auf dem Installationsmedium ist nicht in [s] verzeichnet. Ungeprüft wird "
     u"sie nicht verwendet.[LF]Es wurde nichts installiert. Wenn die Installationsprogramme und "
     u"KelvoInstall.ini vollständig auf dem Medium liegen, versiegeln Sie es neu mit "
     u"\"KelvoInstall.exe /seal\" und starten Sie die Installation noch einmal."},
    {kSealAgainAfterEdit,
     u"Das Medium ist versiegelt: Versiegeln Sie es danach neu mit \"KelvoInstall.exe /seal\"."},
    {kPlanLanguage, u"Sprache der Oberfläche: [s]"},
    {kPlanLanguageRefused,
     u"Sprache der Oberfläche: [s] – die Sprachdaten für /lang=[s] sind nicht verwendbar"},
    {kPlanDoneBeforeRestart, u"vor dem Neustart erledigt: wird nicht noch einmal gestartet"},
    {kPlanConfigurationOnFinish, u"Danach startet \"Beenden\" das Konfigurationsprogramm:"},
    {kPlanConfigurationAtEnd, u"Danach wird das Konfigurationsprogramm gestartet (/config=yes):"},
    {kPlanOr, u" oder "},
    {kMediumSealBroken,
     u"Die Prüfsummendatei [s] des Installationsmediums kann nicht gelesen werden: [s][LF]Es "
     u"wurde nichts installiert."},
    {kPlanCheckMedium,
     u"ob die benötigten Dateien des Mediums mit [s] übereinstimmen und jedes Programm darin "
     u"verzeichnet ist"},
    {kPlanNoMediumCheck, u"das Medium wird nicht geprüft: [s] fehlt"},
    {kPlanHeading, u"Kelvo-Installation – Ablauf der Installation ([s])"},
    {kPlanInteractive, u"mit Fenster"},
    {kPlanProgram, u"Programm: [s]"},
    {kPlanFolder, u"Arbeitsordner: [s]"},
    {kPlanCommandLine, u"Befehlszeile: [s]"},
    {kPlanNoSteps, u"Es wird kein Programm gestartet."},
    {kPlanFolders, u"Ordner, die angelegt würden:"},
    {kPlanChecks, u"Vor dem Start wird geprüft:"},
    {kPlanNone, u"keine"},
    {kPlanCheckPresent, u"ob [s] auf dem Medium vorhanden ist"},
    {kPlanCheckLength, u"ob die Befehlszeile von [s] höchstens [s] Zeichen lang ist"},
    {kPlanCheckInstance, u"ob der SQL-Server \"[s]\" schon installiert ist"},
    {kCheckPendingRestart,
     u"Auf diesem Computer steht ein Neustart aus; die Installation von SQL Server schlägt dann "
     u"fehl. Starten Sie den Computer neu und setzen Sie die Installation danach fort."},
    {kCheckFreeSpace,
     u"Auf dem Laufwerk [s] sind nur [s] MB frei; SQL Server Express braucht mindestens [s] MB. "
     u"Schaffen Sie dort Platz oder wählen Sie einen Datenbankordner auf einem anderen Laufwerk."},
    {kCheckDataFolder,
     u"Im Datenbankordner [s] kann SQL Server keine Datenbanken anlegen: [s]. Wählen Sie einen "
     u"Ordner auf einem lokalen, fest eingebauten Laufwerk."},
    {kFolderCompressed, u"er ist komprimiert"},
    {kFolderEncrypted, u"er ist verschlüsselt"},
    {kFolderReadOnly, u"sein Laufwerk ist schreibgeschützt"},
    {kFolderRemovable, u"er liegt auf einem Wechseldatenträger"},
    {kFolderNetwork, u"er liegt im Netzwerk"},
    {kFolderDriveRoot, u"er ist das Stammverzeichnis eines Laufwerks"},
    {kCheckServiceLeftover,
     u"Der Dienst [s] ist vorhanden, aber kein SQL-Server \"[s]\" ist registriert: Reste einer "
     u"unvollständig entfernten Installation. Entfernen Sie diese Reste, bevor Sie den "
     u"Datenbankserver installieren."},
    {kCheckDatabaseFiles,
     u"Im Datenbankordner [s] liegen bereits Datenbankdateien ([s]). Wählen Sie einen leeren "
     u"Ordner, oder sichern und entfernen Sie diese Dateien."},
    {kCheckPasswordRefused,
     u"Die Kennwortrichtlinie dieses Computers lehnt das Kennwort des SQL-Server-Administrators "
     u"(sa) ab. Tragen Sie in KelvoInstall.ini unter [SqlServer] bei SaPassword ein Kennwort ein, "
     u"das die Richtlinie erfüllt."},
    {kCheckSectorSize,
     u"Das Laufwerk [s] meldet eine physische Sektorgröße von [s] Byte; über 4 KB startet SQL "
     u"Server nicht. Wählen Sie einen Datenbankordner auf einem anderen Laufwerk, oder richten Sie "
     u"Windows zuvor dafür ein (ForcedPhysicalSectorSizeInBytes)."},
    {kChecksInstruction, u"Vor der Installation des Datenbankservers wurde Folgendes gefunden"},
    {kChecksBlocking, u"Verhindert die Installation:"},
    {kChecksWarnings, u"Warnung:"},
    {kChecksBack, u"&Zurück"},
    {kChecksRestart, u"&Neu starten und danach fortfahren"},
    {kChecksGoOn, u"&Trotzdem fortfahren"},
    {kChecksFixFirst,
     u"Es wurde nichts installiert. Beheben Sie die Ursache und wählen Sie dann erneut "
     u"\"Installieren\"."},
    {kRestartOfferInstruction, u"Der Computer muss neu gestartet werden"},
    {kRestartOfferContent,
     u"\"[s]\" verlangt einen Neustart. Erst danach lässt sich der Datenbankserver sicher "
     u"installieren."},
    {kRestartNow, u"Jetzt &neu starten und danach fortfahren"},
    {kGoOnWithoutRestart, u"&Ohne Neustart fortfahren (auf eigenes Risiko)"},
    {kStopForRestart, u"Jetzt &beenden und nach dem nächsten Neustart fortfahren"},
    {kContinueAfterRestart,
     u"Die Installation wird nach dem nächsten Neustart fortgesetzt, sobald Sie sich mit diesem "
     u"Benutzerkonto anmelden."},
    {kRestartNotStarted,
     u"Der Neustart konnte nicht begonnen werden: [s][LF]Starten Sie den Computer selbst neu; "
     u"die Installation wird danach fortgesetzt."},
    {kStateNotSaved,
     u"Der Stand der Installation konnte nicht gespeichert werden: [s][LF]Starten Sie die "
     u"Installation nach dem Neustart selbst noch einmal."},
    {kDoneBeforeRestart, u"Vor dem Neustart erledigt: [s]"},
    {kMediumGoneInstruction, u"Das Installationsmedium fehlt"},
    {kMediumGoneContent,
     u"[s] ist nicht erreichbar. Legen Sie das Installationsmedium ein oder verbinden Sie das "
     u"Netzlaufwerk, und wählen Sie dann \"Wiederholen\"."},
    {kPlanMachineChecks, u"Vor dem Datenbankserver wird am Computer geprüft:"},
    {kPlanCheckPendingRestart, u"pending-restart: ob ein Neustart aussteht"},
    {kPlanCheckFreeSpace,
     u"free-space: ob mindestens [s] MB frei sind auf dem Systemlaufwerk und [s] MB auf dem "
     u"Laufwerk des Datenbankordners"},
    {kPlanCheckDataFolder,
     u"data-folder: ob der Datenbankordner auf einem lokalen, festen, beschreibbaren Laufwerk "
     u"liegt, weder komprimiert noch verschlüsselt und kein Stammverzeichnis ist"},
    {kPlanCheckLeftover,
     u"instance-leftover: ob Reste eines SQL-Servers \"[s]\" oder Datenbankdateien im "
     u"Datenbankordner liegen"},
    {kPlanCheckPassword, u"sa-password: ob die Kennwortrichtlinie das SA-Kennwort annimmt"},
    {kPlanCheckSector,
     u"sector-size: ob das Laufwerk des Datenbankordners Sektoren von höchstens 4 KB hat"},
    {kPlanCheckSkipped, u"[s]: übersprungen (/skip)"},
    {kPlanRestart, u"Verlangt ein Programm einen Neustart und folgen weitere: [s]"},
    {kPlanRestartAsk,
     u"Auswahl zwischen Neustart, Fortfahren ohne Neustart und Fortsetzung nach dem nächsten "
     u"Neustart"},
    {kPlanRestartExit,
     u"Ende mit 3010; nach dem Neustart setzt die Anmeldung oder derselbe Aufruf die "
     u"Installation fort"},
    {kPlanRestartForced,
     u"Neustart des Computers (/forcerestart); nach der Anmeldung geht die Installation weiter"},
    {kPlanRestartSkipped, u"weiter ohne Neustart (/skip=pending-restart)"},
    {kDataFolderMissing,
     u"Der Schalter /datadir=<Pfad> fehlt: Er ist nötig, wenn der Datenbank-Server installiert "
     u"wird."},
};

}  // namespace

// The span views the constexpr array at namespace scope, so it stays valid for the whole run and
// never needs freeing. Each call returns a view of the same entries in the order written above,
// and ProgramStrings copies them once into its combined list.
std::span<const NativeString> WizardStrings() {
  // The array converts to the span with its size known at compile time, so entries added to the
  // table are included without a separate count to keep up to date.
  return kStrings;
}

}  // namespace kelvo::res
