#pragma once

#include <QFlags>
#include <QList>
#include <QString>

// Kinds of the message dialog: the icon and the title it is given.
enum class DialogKind { Warning = 0, Error = 1, Information = 2, Confirmation = 3, Custom = 4 };

// The buttons of the message dialog, in the order they stand left to right.
enum class DialogButton : quint16 {
    None = 0,
    Yes = 1 << 0,
    No = 1 << 1,
    Ok = 1 << 2,
    Cancel = 1 << 3,
    Abort = 1 << 4,
    Retry = 1 << 5,
    Ignore = 1 << 6,
    All = 1 << 7,
    NoToAll = 1 << 8,
    YesToAll = 1 << 9,
    Help = 1 << 10,
};
Q_DECLARE_FLAGS(DialogButtons, DialogButton)
Q_DECLARE_OPERATORS_FOR_FLAGS(DialogButtons)

// Result numbers of the message dialog.
enum DialogResult {
    ResultNone = 0,
    ResultOk = 1,
    ResultCancel = 2,
    ResultAbort = 3,
    ResultRetry = 4,
    ResultIgnore = 5,
    ResultYes = 6,
    ResultNo = 7,
    ResultAll = 8,
    ResultNoToAll = 9,
    ResultYesToAll = 10,
};

// The buttons a message dialog shows and which of them Enter and Escape press.
struct DialogButtonLayout
{
    QList<DialogButton> buttons; // left to right
    DialogButton defaultButton = DialogButton::None;
    DialogButton escapeButton = DialogButton::None;

    bool operator==(const DialogButtonLayout&) const = default;
};

// Orders the buttons and chooses the default and Escape buttons. Ok as the
// default argument means "choose": Ok, else Yes, else Retry; Cancel as the
// cancel argument means "choose": Cancel, else No, else Ok. A chosen button
// that is not shown leaves the dialog without a default (or Escape) button.
DialogButtonLayout dialogButtonLayout(DialogButtons buttons,
    DialogButton defaultArgument = DialogButton::Ok,
    DialogButton cancelArgument = DialogButton::Cancel);

// The result number of a button.
int dialogResult(DialogButton button);

// English caption of a button ("&Yes", "OK", ...), looked up in the dialog
// captions (context "stDlgsCaptions") of a table's language.
const char* dialogButtonCaption(DialogButton button);
