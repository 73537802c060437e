#include "dialogs/DialogStrings.h"

namespace kelvo::res {

namespace {

constexpr NativeString kStrings[] = {
    {kCaptionWarning, u"Warnung"},
    {kCaptionError, u"Fehler"},
    {kCaptionInformation, u"Informationen"},
    {kCaptionConfirmation, u"Bestätigen"},
    {kButtonYes, u"&Ja"},
    {kButtonNo, u"&Nein"},
    {kButtonOK, u"OK"},
    {kButtonCancel, u"Abbrechen"},
    {kButtonAbort, u"&Abbrechen"},
    {kButtonRetry, u"&Wiederholen"},
    {kButtonIgnore, u"&Ignorieren"},
    {kButtonAll, u"&Alle"},
    {kButtonNoToAll, u"&Alle Nein"},
    {kButtonYesToAll, u"A&lle Ja"},
    {kButtonHelp, u"&Hilfe"},
    {kButtonClose, u"&Schließen"},
    {kShowDetails, u"Details einblenden"},
    {kHideDetails, u"Details ausblenden"},
};

}  // namespace

std::span<const NativeString> DialogStrings() {
  return kStrings;
}

}  // namespace kelvo::res
