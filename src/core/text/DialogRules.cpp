/*
 * Turns a set of button flags into what a message dialog needs: the shown buttons in order, the
 * ones Enter and Escape press, and a result number and caption for each button. The layout takes
 * its order from one fixed table and its two special buttons from fallback lists. The functions
 * keep no state, so they can be called in any order.
 */
#include "core/text/DialogRules.h"

#include <QtGlobal>
#include <array>

// A button missing from this table would never be laid out, even with its flag set. None is left
// out because testFlag(None) is true for an empty set.
static constexpr std::array<DialogButton, 11> ButtonOrder { DialogButton::Yes, DialogButton::No,
    DialogButton::Ok, DialogButton::Cancel, DialogButton::Abort, DialogButton::Retry,
    DialogButton::Ignore, DialogButton::All, DialogButton::NoToAll, DialogButton::YesToAll,
    DialogButton::Help };

// The order of choices is the priority: the first one present in shown wins.
static DialogButton firstShown(DialogButtons shown, std::initializer_list<DialogButton> choices)
{
    for (DialogButton choice : choices)
        if (shown.testFlag(choice))
            return choice;
    return DialogButton::None;
}

DialogButtonLayout dialogButtonLayout(
    DialogButtons buttons, DialogButton defaultArgument, DialogButton cancelArgument)
{
    DialogButtonLayout layout;
    for (DialogButton button : ButtonOrder)
        if (buttons.testFlag(button))
            layout.buttons.append(button);

    // With both default arguments, Yes|No|Cancel gives Yes for Enter and Cancel for Escape, while
    // a lone Ok gets both roles.
    if (defaultArgument == DialogButton::Ok)
        layout.defaultButton
            = firstShown(buttons, { DialogButton::Ok, DialogButton::Yes, DialogButton::Retry });
    else if (buttons.testFlag(defaultArgument))
        layout.defaultButton = defaultArgument;

    // Passing None matches neither branch usefully, so Escape stays without a button.
    if (cancelArgument == DialogButton::Cancel)
        layout.escapeButton
            = firstShown(buttons, { DialogButton::Cancel, DialogButton::No, DialogButton::Ok });
    else if (buttons.testFlag(cancelArgument))
        layout.escapeButton = cancelArgument;
    return layout;
}

int dialogResult(DialogButton button)
{
    switch (button) {
    case DialogButton::Ok:
        return ResultOk;
    case DialogButton::Cancel:
        return ResultCancel;
    case DialogButton::Abort:
        return ResultAbort;
    case DialogButton::Retry:
        return ResultRetry;
    case DialogButton::Ignore:
        return ResultIgnore;
    case DialogButton::Yes:
        return ResultYes;
    case DialogButton::No:
        return ResultNo;
    case DialogButton::All:
        return ResultAll;
    case DialogButton::NoToAll:
        return ResultNoToAll;
    case DialogButton::YesToAll:
        return ResultYesToAll;
    // Help has no result number of its own and shares ResultNone with None.
    case DialogButton::Help:
    case DialogButton::None:
        break;
    }
    return ResultNone;
}

// QT_TRANSLATE_NOOP only marks the literal for extraction, so the English text is returned and the
// caller translates it.
const char* dialogButtonCaption(DialogButton button)
{
    switch (button) {
    case DialogButton::Yes:
        return QT_TRANSLATE_NOOP("stDlgsCaptions", "&Yes");
    case DialogButton::No:
        return QT_TRANSLATE_NOOP("stDlgsCaptions", "&No");
    case DialogButton::Ok:
        return QT_TRANSLATE_NOOP("stDlgsCaptions", "OK");
    case DialogButton::Cancel:
        return QT_TRANSLATE_NOOP("stDlgsCaptions", "Cancel");
    case DialogButton::Abort:
        return QT_TRANSLATE_NOOP("stDlgsCaptions", "&Abort");
    case DialogButton::Retry:
        return QT_TRANSLATE_NOOP("stDlgsCaptions", "&Retry");
    case DialogButton::Ignore:
        return QT_TRANSLATE_NOOP("stDlgsCaptions", "&Ignore");
    case DialogButton::All:
        return QT_TRANSLATE_NOOP("stDlgsCaptions", "&All");
    case DialogButton::NoToAll:
        return QT_TRANSLATE_NOOP("stDlgsCaptions", "N&o to All");
    case DialogButton::YesToAll:
        return QT_TRANSLATE_NOOP("stDlgsCaptions", "Yes to &All");
    case DialogButton::Help:
        return QT_TRANSLATE_NOOP("stDlgsCaptions", "&Help");
    case DialogButton::None:
        break;
    }
    // None gives an empty text, not a null pointer.
    return "";
}
