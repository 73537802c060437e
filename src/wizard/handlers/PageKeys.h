#pragma once
// What the keyboard presses on a page: Enter the page's forward button, Escape its "Beenden",
// Alt + a letter a bar button or a link label (the download hint). Access letters are picked
// from the captions, so they follow the interface language without marks in the language data.
#include <string_view>
#include <vector>

#include "platform/Text.h"
#include "wizard/pages/FormDefinition.h"

namespace kelvo {

// The bar buttons of a page, in the bar's order (left button first).
std::vector<const ControlDefinition*> BarButtonsOf(const FormDefinition& form,
                                                   std::string_view page);
// The page's forward button ("Weiter", "Installieren", "Beenden" on the last page).
std::string_view ForwardButtonOf(const FormDefinition& form, std::string_view page);
// The page's "Beenden".
std::string_view CancelButtonOf(const FormDefinition& form, std::string_view page);

// What Alt + a letter presses on a page: its bar buttons, then its labels that open something
// when clicked. Those take no focus: the letter is the keyboard's way to them, and the links
// come after the buttons so that the buttons' letters stay as they are.
std::vector<const ControlDefinition*> AccessKeyControlsOf(const FormDefinition& form,
                                                          std::string_view page);
// What a control's access letter is picked from: a button's caption, a link label's link.
Text AccessKeySource(const ControlDefinition& control, TextView caption);

// One access letter per caption (A-Z or 0-9, upper case): the first letter of a caption that
// no earlier caption took; 0 when every letter is taken.
std::vector<char16_t> AccessKeys(const std::vector<Text>& captions);
// The caption with "&" before the first occurrence of its access letter and every "&" of its
// own doubled, as the system's text drawing marks an access key.
Text MarkAccessKey(const Text& caption, char16_t key);
// "Alt+W": the key as screen readers name it.
Text AccessKeyShortcut(char16_t key);

}  // namespace kelvo
