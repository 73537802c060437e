#include "dialogs/MessageDialogs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <utility>

#include "dialogs/DialogStrings.h"
#include "platform/ApplicationTitle.h"
#include "unit/dialogs/DialogFakes.h"

namespace kelvo {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Field;

auto Button(Text caption, int id) {
  return AllOf(Field(&DialogButton::caption, caption), Field(&DialogButton::id, id));
}

class DialogsTest : public testing::Test {
 protected:
  test::RecordingPresenter presenter;
  test::LabelStrings strings;
  MessageDialogs dialogs{presenter, strings};

  Text S(int id) const { return strings.Load(id); }

  const MessageBoxSpec& Box(Text msg, std::vector<Text> args = {}, std::uint8_t type = mtError,
                            std::uint16_t buttons = mbOK) {
    dialogs.ShowMessageDlg(std::move(msg), args, type, buttons, 0);
    return presenter.boxes.back();
  }
  const TaskDialogSpec& Task(std::uint8_t icon, std::uint8_t buttons, std::int32_t def) {
    dialogs.ShowTaskDlg(u"i", {}, u"c", u"", u"", icon, buttons, def);
    return presenter.tasks.back();
  }
};

// --- Token expansion -------------------------------------------------------------------------

TEST_F(DialogsTest, MissingSqlInstallerShowsTwoLinesWithThePathInQuotes) {
  const Text msg =
      u"Das Setup-Programm \"[S]\" wurde nicht gefunden![LF]Diese Datei muss sich im "
      u"angegebenen Verzeichnis befinden.";
  EXPECT_EQ(Box(msg, {u"SqlExpress\\SQLEXPR_x86_DEU.exe"}).text,
            u"Das Setup-Programm \"SqlExpress\\SQLEXPR_x86_DEU.exe\" wurde nicht gefunden!\r\n"
            u"Diese Datei muss sich im angegebenen Verzeichnis befinden.");
}

struct ArgumentCase {
  const char* name;
  Text msg;
  std::vector<Text> args;
  Text expected;
};

class MessageArguments : public DialogsTest, public testing::WithParamInterface<ArgumentCase> {};

TEST_P(MessageArguments, FillTheTokensInOrder) {
  EXPECT_EQ(Box(GetParam().msg, GetParam().args).text, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MessageArguments,
    testing::Values(
        ArgumentCase{"InOrder", u"[s] and [S]", {u"1", u"2"}, u"1 and 2"},
        ArgumentCase{"ExtraArgumentsChangeNothing", u"<[s]>", {u"1", u"2", u"3"}, u"<1>"},
        ArgumentCase{"MissingArgumentsLeaveTokens", u"[s] [s] [s]", {u"1"}, u"1 [s] [s]"},
        ArgumentCase{"NoArguments", u"a[s]b[LF]", {}, u"a[s]b\r\n"},
        ArgumentCase{"LineBreakInArgumentIsLiteral", u"[s][lf]", {u"x[LF]y"}, u"x[LF]y\r\n"},
        ArgumentCase{"ArgumentTokenGoesToNextArgument", u"[s] end", {u"a[s]", u"b"}, u"ab end"},
        ArgumentCase{"LineBreakLowerCase", u"a[lf]b[Lf]c", {}, u"a\r\nb\r\nc"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(DialogsTest, TaskDialogExpandsEachTextItsOwnWay) {
  dialogs.ShowTaskDlg(u"I[s][LF]", {u"x[lf]"}, u"C[s][LF]c", u"E[lf]e", u"F[LF][s]", tiError, cbOK,
                      1);
  const auto& task = presenter.tasks.back();
  EXPECT_EQ(task.instruction, u"Ix[lf]\r\n");
  EXPECT_EQ(task.content, u"C[s]\rc");
  EXPECT_EQ(task.expandedText, u"E\re");
  EXPECT_EQ(task.footer, u"F[LF][s]");
}

// --- Message box ---------------------------------------------------------------------------

struct TypeCase {
  std::uint8_t type;
  int captionId;  // 0: the application title
  DialogIcon icon;
};

class MessageTypes : public DialogsTest, public testing::WithParamInterface<TypeCase> {};

TEST_P(MessageTypes, GiveCaptionAndIcon) {
  const auto& box = Box(u"m", {}, GetParam().type);
  EXPECT_EQ(box.caption,
            GetParam().captionId == 0 ? Text(kApplicationTitle) : S(GetParam().captionId));
  EXPECT_EQ(box.icon, GetParam().icon);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MessageTypes,
    testing::Values(TypeCase{mtWarning, res::kCaptionWarning, DialogIcon::Warning},
                    TypeCase{mtError, res::kCaptionError, DialogIcon::Error},
                    TypeCase{mtInformation, res::kCaptionInformation, DialogIcon::Information},
                    TypeCase{mtConfirmation, res::kCaptionConfirmation, DialogIcon::Question},
                    TypeCase{mtCustom, 0, DialogIcon::None}, TypeCase{200, 0, DialogIcon::None}));

TEST_F(DialogsTest, MessageButtonsComeInBitOrderWithTheirCodes) {
  const auto& box = Box(u"m", {}, mtWarning, 0x0FFF);
  EXPECT_THAT(
      box.buttons,
      ElementsAre(Button(S(res::kButtonYes), 6), Button(S(res::kButtonNo), 7),
                  Button(S(res::kButtonOK), 1), Button(S(res::kButtonCancel), 2),
                  Button(S(res::kButtonAbort), 3), Button(S(res::kButtonRetry), 4),
                  Button(S(res::kButtonIgnore), 5), Button(S(res::kButtonAll), 8),
                  Button(S(res::kButtonNoToAll), 9), Button(S(res::kButtonYesToAll), 10),
                  Button(S(res::kButtonHelp), kHelpButtonId), Button(S(res::kButtonClose), 11)));
}

TEST_F(DialogsTest, MessageBitsBeyondTheKnownButtonsAreIgnored) {
  EXPECT_THAT(Box(u"m", {}, mtWarning, 0xF000 | mbNo).buttons,
              ElementsAre(Button(S(res::kButtonNo), 7)));
}

struct KeyCase {
  std::uint16_t buttons;
  int defaultId;
  int escapeId;
};

class MessageKeys : public DialogsTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(MessageKeys, PickDefaultAndEscapeButtons) {
  const auto& box = Box(u"m", {}, mtConfirmation, GetParam().buttons);
  EXPECT_EQ(box.defaultId, GetParam().defaultId);
  EXPECT_EQ(box.escapeId, GetParam().escapeId);
}

INSTANTIATE_TEST_SUITE_P(Table, MessageKeys,
                         testing::Values(KeyCase{mbOK, 1, 1}, KeyCase{mbYes | mbNo, 6, 7},
                                         KeyCase{mbYes | mbNo | mbCancel, 6, 2},
                                         KeyCase{mbOK | mbCancel, 1, 2},
                                         KeyCase{mbYes | mbOK | mbRetry, 1, 1},
                                         KeyCase{mbAbort | mbRetry | mbIgnore, 4, 0},
                                         KeyCase{mbClose | mbHelp, 0, 0}, KeyCase{0, 0, 0}));

TEST_F(DialogsTest, MessageBoxPassesHelpContextAndReturnsTheAnswer) {
  presenter.answer = 7;
  EXPECT_EQ(dialogs.ShowMessageDlg(u"m", {}, mtConfirmation, mbYes | mbNo | mbHelp, 42), 7);
  EXPECT_EQ(presenter.boxes.back().helpContext, 42);
}

TEST_F(DialogsTest, CaptionsFollowTheLanguageAtShowTime) {
  Box(u"m", {}, mtError, mbOK);
  strings.language = u"ENG";
  const auto& box = Box(u"m", {}, mtError, mbOK);
  EXPECT_EQ(box.caption, u"ENG:" + DecimalText(res::kCaptionError));
  EXPECT_THAT(box.buttons, ElementsAre(Button(u"ENG:" + DecimalText(res::kButtonOK), 1)));
}

TEST_F(DialogsTest, PlainMessageKeepsItsTokensAndHasOnlyOK) {
  dialogs.ShowMessage(u"Fehler 5[LF][s]");
  const auto& box = presenter.boxes.back();
  EXPECT_EQ(box.text, u"Fehler 5[LF][s]");
  EXPECT_EQ(box.caption, kApplicationTitle);
  EXPECT_EQ(box.icon, DialogIcon::None);
  EXPECT_THAT(box.buttons, ElementsAre(Button(S(res::kButtonOK), 1)));
  EXPECT_EQ(box.defaultId, 1);
  EXPECT_EQ(box.escapeId, 1);
}

// --- Task dialog ---------------------------------------------------------------------------

struct IconCase {
  std::uint8_t icon;
  Text title;
  DialogIcon picture;
};

class TaskIcons : public DialogsTest, public testing::WithParamInterface<IconCase> {};

TEST_P(TaskIcons, GiveFixedTitleAndPicture) {
  strings.language = u"ENG";  // the titles do not follow the language
  const auto& task = Task(GetParam().icon, cbOK, 1);
  EXPECT_EQ(task.title, GetParam().title);
  EXPECT_EQ(task.icon, GetParam().picture);
}

INSTANTIATE_TEST_SUITE_P(Table, TaskIcons,
                         testing::Values(IconCase{tiBlank, u"Auswahl", DialogIcon::None},
                                         IconCase{tiWarning, u"Warnung", DialogIcon::Warning},
                                         IconCase{tiQuestion, u"Auswahl", DialogIcon::Question},
                                         IconCase{tiError, u"Fehler", DialogIcon::Error},
                                         IconCase{tiInformation, u"Information",
                                                  DialogIcon::Information},
                                         IconCase{tiNotUsed, u"Auswahl", DialogIcon::None},
                                         IconCase{tiShield, u"Auswahl", DialogIcon::Shield},
                                         IconCase{99, u"Auswahl", DialogIcon::None}));

TEST_F(DialogsTest, TaskButtonsComeInBitOrderWithTheirCodes) {
  const auto& task = Task(tiQuestion, 0xFF, 1);
  EXPECT_THAT(task.buttons,
              ElementsAre(Button(S(res::kButtonOK), 1), Button(S(res::kButtonYes), 6),
                          Button(S(res::kButtonNo), 7), Button(S(res::kButtonCancel), 2),
                          Button(S(res::kButtonRetry), 4), Button(S(res::kButtonAbort), 3)));
}

struct DefaultCase {
  std::int32_t defaultButton;
  std::uint8_t buttons;
  int expected;
};

class TaskDefaults : public DialogsTest, public testing::WithParamInterface<DefaultCase> {};

TEST_P(TaskDefaults, FollowTheDefaultButtonTable) {
  EXPECT_EQ(Task(tiQuestion, GetParam().buttons, GetParam().defaultButton).defaultId,
            GetParam().expected);
}

constexpr std::uint8_t kAll = cbOK | cbYes | cbNo | cbCancel | cbRetry | cbClose;

INSTANTIATE_TEST_SUITE_P(Table, TaskDefaults,
                         testing::Values(DefaultCase{-1, kAll, 0}, DefaultCase{0, kAll, 1},
                                         DefaultCase{0, cbYes | cbRetry, 6},
                                         DefaultCase{0, cbRetry | cbClose, 4},
                                         DefaultCase{0, cbNo, 0}, DefaultCase{1, kAll, 1},
                                         DefaultCase{1, cbYes | cbNo, 6},
                                         DefaultCase{1, cbRetry, 0}, DefaultCase{2, kAll, 2},
                                         DefaultCase{2, cbYes | cbNo, 7}, DefaultCase{2, cbOK, 0},
                                         DefaultCase{6, kAll, 6}, DefaultCase{6, cbOK | cbNo, 1},
                                         DefaultCase{6, cbNo, 0}, DefaultCase{7, kAll, 7},
                                         DefaultCase{7, cbOK | cbYes, 1}, DefaultCase{8, kAll, 3},
                                         DefaultCase{8, cbOK | cbNo, 1}, DefaultCase{8, cbYes, 0},
                                         DefaultCase{3, kAll, 1}, DefaultCase{4, cbRetry, 0},
                                         DefaultCase{-2, cbOK, 1}));

TEST_F(DialogsTest, TaskDialogIsCancellableExactlyWithCancel) {
  EXPECT_FALSE(Task(tiQuestion, cbYes | cbNo, 1).cancellable);
  EXPECT_FALSE(Task(tiQuestion, cbOK | cbClose, 1).cancellable);
  EXPECT_TRUE(Task(tiQuestion, cbYes | cbCancel, 1).cancellable);
}

TEST_F(DialogsTest, TaskDialogHasDetailCaptions) {
  const auto& task = Task(tiError, cbOK, 1);
  EXPECT_EQ(task.showDetails, S(res::kShowDetails));
  EXPECT_EQ(task.hideDetails, S(res::kHideDetails));
}

TEST_F(DialogsTest, TaskDialogReturnsTheAnswerAsSixteenBits) {
  presenter.answer = 6;
  EXPECT_EQ(dialogs.ShowTaskDlg(u"q", {}, u"", u"", u"", tiQuestion, cbYes | cbNo, 1), 6);
  presenter.answer = 0x10002;
  EXPECT_EQ(dialogs.ShowTaskDlg(u"q", {}, u"", u"", u"", tiQuestion, cbYes | cbNo, 1), 2);
}

}  // namespace
}  // namespace kelvo
