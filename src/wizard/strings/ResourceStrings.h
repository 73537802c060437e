#pragma once
// The wizard's resource strings: their numbers in the string table and their German texts.
#include <span>

#include "platform/StringSource.h"

namespace kelvo::res {

// Page navigation and cancelling.
inline constexpr int kCancelInstruction = 65023;  // "Abbrechen?"
inline constexpr int kCancelContent = 64992;
inline constexpr int kErrorInstruction = 65001;  // "Fehler!"
inline constexpr int kEmptyPathContent = 65002;
inline constexpr int kMissingDirInstruction = 65003;
inline constexpr int kMissingDirContent = 65004;
inline constexpr int kCreateDirFailedContent = 65005;
inline constexpr int kCreateDirFailedExpanded = 65006;
inline constexpr int kPathNotAbsoluteContent = 64940;

// Finishing: appended to the configuration program's file name.
inline constexpr int kConfigNotFound = 64993;

// The installation run.
inline constexpr int kSetupNotFound = 64994;
inline constexpr int kSqlSetupNotFound = 64998;  // one argument: the installer's path
inline constexpr int kErrorPrefix = 64980;       // "Fehler " + code
inline constexpr int kSetupStartFailed = 64981;  // after the code
inline constexpr int kSetupException = 64982;
inline constexpr int kSqlStartFailed = 64983;  // after the code, before the path
inline constexpr int kSqlException = 64984;    // before the path
inline constexpr int kProgramFailed = 64985;   // arguments: path, exit code
inline constexpr int kRestartRequired = 64986;
// After a run in which a step failed: the restart without calling the installation complete.
inline constexpr int kRestartAfterFailure = 64967;

// The run's progress and its end.
inline constexpr int kStepProgramFiles = 64960;  // the steps as the finished page names them
inline constexpr int kStepSqlServer = 64961;
inline constexpr int kProgressProgramFiles = 64962;  // the wait panel's line for each step
inline constexpr int kProgressSqlServer = 64963;
inline constexpr int kElapsed = 64964;      // arguments: the step's time, the run's time
inline constexpr int kStepOfSteps = 64971;  // arguments: the step's number, the count, its line

// Why a step failed, as the finished page lists it.
inline constexpr int kReasonExitCode = 64920;  // arguments: the code, its meaning
inline constexpr int kMeaningFailure = 64921;
inline constexpr int kMeaningSeeSummary = 64922;  // the SQL installer's own failures
inline constexpr int kMeaningAnotherInstallation = 64923;
inline constexpr int kMeaningCancelled = 64924;
inline constexpr int kReasonMissing = 64925;     // argument: the program on the medium
inline constexpr int kReasonNotStarted = 64926;  // argument: what stopped it
inline constexpr int kReasonError = 64927;       // argument: the system's error number
inline constexpr int kReasonPathTooLong = 64928;
inline constexpr int kReasonCommandLineTooLong = 64929;  // arguments: length, limit
inline constexpr int kReasonFolderNotCreated = 64930;    // arguments: the folder, the error

// The finished page after a run in which steps failed, and "Beenden" there.
inline constexpr int kFinishedIncomplete = 64931;  // HTML: the headline and the list's heading
inline constexpr int kSummaryReason = 64932;       // HTML; arguments: the line, the summary's path
inline constexpr int kAskAtEnd = 64933;            // HTML: what "Beenden" does now
inline constexpr int kLogLink = 64934;             // HTML; argument: the log's path
// HTML: the page's own text when the run went well but a restart is still owed.
inline constexpr int kFinishedRestartNeeded = 64850;
inline constexpr int kRestartStillNeeded = 64851;  // HTML, below the failed steps
inline constexpr int kNextStepAgain = 64852;       // HTML: what to do about a failed step
inline constexpr int kNextStepProgramFilesOnly = 64853;
inline constexpr int kNextStepSqlServerOnly = 64854;
inline constexpr int kSummaryPlace = 64855;  // HTML: where the SQL installer keeps its summaries
// The run log could not be opened; arguments: the log's path, the system's reason.
inline constexpr int kLogNotOpened = 64856;
inline constexpr int kConfigAfterFailureInstruction = 64935;
inline constexpr int kConfigAfterFailureContent = 64936;

// Unattended use.
inline constexpr int kSwitchesHelp = 64968;
inline constexpr int kBadSwitch = 64969;  // one argument: the argument
inline constexpr int kDataFolderMissing = 64970;

// An installer that cannot be started from this medium, and the check before the SQL installer.
inline constexpr int kMediumPathTooLong = 64941;       // argument: the program
inline constexpr int kCommandLineTooLong = 64942;      // arguments: program, length, limit
inline constexpr int kSqlInstanceInstruction = 64943;  // argument: the instance's name
inline constexpr int kSqlInstanceContent = 64944;

// The settings file, when it cannot be used or holds entries that are not.
inline constexpr int kSettingsUnreadable = 64912;  // arguments: the file, the reason
inline constexpr int kSettingsNotes = 64913;       // argument: the notes, one a line

// The medium checked against its seal before the run.
inline constexpr int kStepMediumCheck = 64870;      // the check as the finished page names it
inline constexpr int kProgressMediumCheck = 64871;  // the wait panel's line while it runs
inline constexpr int kMediumFileMissing = 64872;    // argument: the file
inline constexpr int kMediumFileChanged = 64873;    // arguments: the file, the seal
inline constexpr int kMediumSealBroken = 64874;     // arguments: the seal, the reason
inline constexpr int kMediumFileNotSealed = 64700;  // arguments: the file, the seal
inline constexpr int kSealAgainAfterEdit = 64701;
inline constexpr int kPlanLanguage = 64702;         // argument: the language box's text
inline constexpr int kPlanLanguageRefused = 64703;  // arguments: the box's text, the asked one
inline constexpr int kPlanDoneBeforeRestart = 64704;
inline constexpr int kPlanConfigurationOnFinish = 64705;
inline constexpr int kPlanConfigurationAtEnd = 64706;
inline constexpr int kPlanOr = 64707;             // between the configuration program's places
inline constexpr int kPlanCheckMedium = 64875;    // argument: the seal
inline constexpr int kPlanNoMediumCheck = 64876;  // argument: the seal

// The plan of the run (/plan).
inline constexpr int kPlanHeading = 64900;      // argument: the mode
inline constexpr int kPlanInteractive = 64901;  // the mode without /quiet or /passive
inline constexpr int kPlanProgram = 64902;
inline constexpr int kPlanFolder = 64903;
inline constexpr int kPlanCommandLine = 64904;
inline constexpr int kPlanNoSteps = 64905;
inline constexpr int kPlanFolders = 64906;
inline constexpr int kPlanChecks = 64907;
inline constexpr int kPlanNone = 64908;
inline constexpr int kPlanCheckPresent = 64909;   // argument: the program on the medium
inline constexpr int kPlanCheckLength = 64910;    // arguments: the program, the limit
inline constexpr int kPlanCheckInstance = 64911;  // argument: the instance

// The checks before the database server's installation: a sentence for each finding.
inline constexpr int kCheckPendingRestart = 64800;
inline constexpr int kCheckFreeSpace = 64801;   // arguments: the drive, its free MB, the MB needed
inline constexpr int kCheckDataFolder = 64802;  // arguments: the folder, the phrases below
inline constexpr int kFolderCompressed = 64803;
inline constexpr int kFolderEncrypted = 64804;
inline constexpr int kFolderReadOnly = 64805;
inline constexpr int kFolderRemovable = 64806;
inline constexpr int kFolderNetwork = 64807;
inline constexpr int kFolderDriveRoot = 64808;
inline constexpr int kCheckServiceLeftover = 64809;  // arguments: the service, the instance
inline constexpr int kCheckDatabaseFiles = 64810;    // arguments: the folder, the files
inline constexpr int kCheckPasswordRefused = 64811;
inline constexpr int kCheckSectorSize = 64813;  // arguments: the drive, the sector size
// The dialog that shows the findings.
inline constexpr int kChecksInstruction = 64814;
inline constexpr int kChecksBlocking = 64815;  // the heading of the blocking findings
inline constexpr int kChecksWarnings = 64816;  // and of the warnings
inline constexpr int kChecksBack = 64817;
inline constexpr int kChecksRestart = 64818;
inline constexpr int kChecksGoOn = 64819;
inline constexpr int kChecksFixFirst = 64820;  // below blocking findings

// A restart between the steps, and the run that goes on after it.
inline constexpr int kRestartOfferInstruction = 64821;
inline constexpr int kRestartOfferContent = 64822;  // argument: the step that asked for it
inline constexpr int kRestartNow = 64823;
inline constexpr int kGoOnWithoutRestart = 64824;
inline constexpr int kStopForRestart = 64825;
inline constexpr int kContinueAfterRestart = 64826;
inline constexpr int kRestartNotStarted = 64827;  // argument: the system's reason
inline constexpr int kStateNotSaved = 64828;      // argument: the system's reason
inline constexpr int kDoneBeforeRestart = 64829;  // argument: the steps
inline constexpr int kMediumGoneInstruction = 64830;
inline constexpr int kMediumGoneContent = 64831;  // argument: the program on the medium

// The checks and the restart in the plan (/plan).
inline constexpr int kPlanMachineChecks = 64832;
inline constexpr int kPlanCheckPendingRestart = 64833;
inline constexpr int kPlanCheckFreeSpace =
    64834;  // arguments: the MB on the system drive, on the data drive
inline constexpr int kPlanCheckDataFolder = 64835;
inline constexpr int kPlanCheckLeftover = 64836;  // argument: the instance
inline constexpr int kPlanCheckPassword = 64837;
inline constexpr int kPlanCheckSector = 64838;
inline constexpr int kPlanCheckSkipped = 64839;  // argument: the check
inline constexpr int kPlanRestart = 64840;       // argument: one of the four below
inline constexpr int kPlanRestartAsk = 64841;
inline constexpr int kPlanRestartExit = 64842;
inline constexpr int kPlanRestartForced = 64843;
inline constexpr int kPlanRestartSkipped = 64844;

// What the window's own controls are called and what they do, for screen readers.
inline constexpr int kStripMinimize = 64950;
inline constexpr int kStripMaximize = 64951;
inline constexpr int kStripRestore = 64952;
inline constexpr int kStripClose = 64953;
inline constexpr int kBrowseButton = 64954;
inline constexpr int kActionPress = 64955;
inline constexpr int kActionCheck = 64956;
inline constexpr int kActionUncheck = 64957;
inline constexpr int kActionOpen = 64958;
// The path field's description: the keys that open the folder chooser from it.
inline constexpr int kPathFieldKeys = 64959;

std::span<const NativeString> WizardStrings();

}  // namespace kelvo::res
