/*
 * Builds a message dialog from a request and turns the way it was closed into a result number. The
 * constructor lays out icon, text and buttons; run() then centres the window, shows it and returns
 * m_result. A button click and Escape both go through finishWith, while the close box goes through
 * reject, and each stores its number in m_result before the dialog ends.
 */
#include "gui/text/LocalizedDialog.h"

#include "gui/app/WindowPlacement.h"
#include "core/text/TranslationTable.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

// The flag tells a kind without an icon apart, since a pixmap value has to be returned in either
// case.
static QStyle::StandardPixmap iconOf(DialogKind kind, bool* hasIcon)
{
    *hasIcon = true;
    switch (kind) {
    case DialogKind::Warning:
        return QStyle::SP_MessageBoxWarning;
    case DialogKind::Error:
        return QStyle::SP_MessageBoxCritical;
    case DialogKind::Information:
        return QStyle::SP_MessageBoxInformation;
    case DialogKind::Confirmation:
        return QStyle::SP_MessageBoxQuestion;
    case DialogKind::Custom:
        break;
    }
    *hasIcon = false;
    return QStyle::SP_CustomBase;
}

// Falls back to the English caption when the table has no entry for it, so a button is not left
// blank. Without a table the language is English.
static QString captionOf(const TranslationTable* table, const char* english)
{
    const int language = table ? table->language() : EnglishLanguage;
    const QString entry = translatedEntry(language, "stDlgsCaptions", english);
    return entry.isEmpty() ? QString::fromUtf8(english) : entry;
}

LocalizedDialog::LocalizedDialog(const MessageRequest& request, QWidget* parent)
    : QDialog(parent)
    , m_layout(dialogButtonLayout(request.buttons, request.defaultButton, request.cancelButton))
{
    setObjectName(QStringLiteral("LocalizedDialog"));
    setModal(true);
    if (parent)
        setFont(parent->window()->font());

    // Messages break their lines with carriage returns; the label breaks at new lines.
    auto* text
        = new QLabel(QString(request.text).replace(QLatin1Char('\r'), QLatin1Char('\n')), this);
    text->setObjectName(QStringLiteral("Message"));
    text->setWordWrap(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Keeps the wrapped text at least about 40 characters wide, so a short message does not make a
    // narrow dialog.
    text->setMinimumWidth(fontMetrics().averageCharWidth() * 40);

    auto* row = new QHBoxLayout;
    bool hasIcon = false;
    const QStyle::StandardPixmap pixmap = iconOf(request.kind, &hasIcon);
    if (hasIcon) {
        auto* icon = new QLabel(this);
        icon->setObjectName(QStringLiteral("Icon"));
        const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        icon->setPixmap(style()->standardIcon(pixmap, nullptr, this).pixmap(size, size));
        icon->setAlignment(Qt::AlignTop);
        row->addWidget(icon);
    }
    row->addWidget(text, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    QList<QPushButton*> created;
    int widest = 0;
    for (DialogButton button : m_layout.buttons) {
        auto* push = new QPushButton(captionOf(request.table, dialogButtonCaption(button)), this);
        // The name comes from the English caption without its "&", so "&Yes" gives "Yes" whatever
        // language is shown.
        push->setObjectName(
            QString::fromLatin1(dialogButtonCaption(button)).remove(QLatin1Char('&')));
        // Otherwise a button would become the default just by getting the focus, displacing the
        // one the layout chose.
        push->setAutoDefault(false);
        connect(push, &QPushButton::clicked, this, [this, button] { finishWith(button); });
        widest = qMax(widest, push->sizeHint().width());
        created.append(push);
        buttons->addWidget(push);
        if (button == m_layout.defaultButton) {
            push->setDefault(true);
            push->setFocus();
        }
    }
    // A second pass is needed because the widest caption is known only once all buttons exist:
    // hints of 60, 75 and 90 make each button 90 wide.
    for (QPushButton* push : created)
        push->setFixedWidth(widest);
    buttons->addStretch();

    auto* column = new QVBoxLayout(this);
    column->addLayout(row);
    column->addSpacing(8);
    column->addLayout(buttons);
    // Holds the window at the size its contents need, so the user cannot resize it.
    column->setSizeConstraint(QLayout::SetFixedSize);

    // The title bar shows the caption argument: the kind shows only through the icon.
    setWindowTitle(request.caption);
}

void LocalizedDialog::finishWith(DialogButton button)
{
    m_result = dialogResult(button);
    done(m_result);
}

void LocalizedDialog::reject()
{
    // The close box answers Cancel.
    m_result = ResultCancel;
    QDialog::reject();
}

void LocalizedDialog::keyPressEvent(QKeyEvent* event)
{
    // Escape is caught before QDialog sees it, which would call reject and answer Cancel. Here it
    // gives the layout's escape button, or is swallowed when there is none and the dialog stays
    // open.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (m_layout.escapeButton != DialogButton::None)
            finishWith(m_layout.escapeButton);
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void LocalizedDialog::centreOnActiveMonitor()
{
    // The size must be final before centring, as the position is worked out from it.
    adjustSize();
    const QWidget* active = QApplication::activeWindow();
    centreOnScreen(this, active ? active->screen() : QGuiApplication::primaryScreen());
}

int LocalizedDialog::run()
{
    centreOnActiveMonitor();
    exec();
    // The value of exec is not used: after the close box it is QDialog::Rejected, while m_result
    // holds ResultCancel.
    return m_result;
}
