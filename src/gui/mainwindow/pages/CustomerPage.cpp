/*
 * Builds the first wizard page: the project name, the customer's address fields, a logo with a
 * note, and the row of buttons. The address fields come from a table, one grid row per entry, with
 * each label's object name derived from its field's name. Two hidden memos are added as children
 * of the page without a place in its layout. The page connects no signals and fills in no customer
 * data; it only creates named widgets, owned by their Qt parents.
 */
#include "core/form/AnalysisComponents.h"
#include "gui/mainwindow/TFANFORM.h"
#include "gui/mainwindow/pages/FormBuilder.h"
#include "gui/mainwindow/pages/IntroductionViewSteps.h"
#include "gui/mainwindow/pages/Pages.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Holds a field's object name and its untranslated caption, which is translated when the row is
// built.
struct CustomerField
{
    const char* field;
    const char* caption;
};

// The customer fields in the order of the address block of the report.
const CustomerField customerFields[] = {
    { "PREPFOR", QT_TRANSLATE_NOOP("TFANFORM", "Name:") },
    { "Titlefor", QT_TRANSLATE_NOOP("TFANFORM", "Title:") },
    { "Companyfor", QT_TRANSLATE_NOOP("TFANFORM", "Company:") },
    { "AddressFor", QT_TRANSLATE_NOOP("TFANFORM", "Address 1:") },
    { "AddressFor2", QT_TRANSLATE_NOOP("TFANFORM", "Address 2:") },
    { "ZipFor", QT_TRANSLATE_NOOP("TFANFORM", "City/State/Zip:") },
    { "CountryFor", QT_TRANSLATE_NOOP("TFANFORM", "Country:") },
    { "Telfor", QT_TRANSLATE_NOOP("TFANFORM", "Telephone:") },
    { "Faxfor", QT_TRANSLATE_NOOP("TFANFORM", "Fax:") },
    { "EmailFor", QT_TRANSLATE_NOOP("TFANFORM", "E-mail:") },
};

// A hidden memo the report reads: the window refills it at every page change.
QPlainTextEdit* hiddenMemo(QWidget* parent, const char* name)
{
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(QLatin1String(name));
    // The memo is in no layout, so without this call it would appear over the page's corner when
    // the page is shown.
    memo->hide();
    return memo;
}

} // namespace

QWidget* buildCustomerPage(QWidget* parent)
{
    auto* page = new QWidget(parent);
    page->setObjectName(QStringLiteral("CustomerPage"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(16, 12, 16, 10);
    column->setSpacing(10);
    column->addLayout(stepHeading(page, 1, "Step1Badge", "Step1Title"));

    auto* body = new QHBoxLayout;
    body->setSpacing(20);
    auto* fields = new QVBoxLayout;
    fields->setSpacing(10);

    QGroupBox* project = FormBuilder::group(page, "ProjectGroup", TFANFORM::tr("Project"));
    auto* projectGrid = new QGridLayout(project);
    // Created before its caption, which takes the field as an argument.
    QLineEdit* projectName = FormBuilder::textField(project, "QNUM1", 30);
    projectName->setPlaceholderText(TFANFORM::tr("Enter project name here"));
    FormBuilder::addFieldRow(projectGrid, 0,
        FormBuilder::caption(project, "QNUM1Label", TFANFORM::tr("Project name:"), projectName),
        projectName);
    // Only the field column stretches; the captions keep the width they need.
    projectGrid->setColumnStretch(1, 1);
    fields->addWidget(project);

    QGroupBox* customer
        = FormBuilder::group(page, "CustomerGroup", TFANFORM::tr("Analysis prepared for"));
    auto* customerGrid = new QGridLayout(customer);
    customerGrid->setVerticalSpacing(6);
    int row = 0;
    for (const CustomerField& entry : customerFields) {
        // All the address fields share one length limit, whatever they contain.
        QLineEdit* field = FormBuilder::textField(customer, entry.field, CustomerTextLength);
        // The array is a named local so that the pointer passed on stays valid during the call.
        // "PREPFOR" gives the label name "PREPFORLabel", so renaming a field renames its label
        // too.
        const QByteArray labelName = QByteArray(entry.field) + "Label";
        FormBuilder::addFieldRow(customerGrid, row++,
            FormBuilder::caption(
                customer, labelName.constData(), TFANFORM::tr(entry.caption), field),
            field);
    }
    customerGrid->setColumnStretch(1, 1);
    fields->addWidget(customer);
    // Keeps both groups at their natural height at the top when the page is taller than they need.
    fields->addStretch();
    // The stretch factors 3 here and 2 for the side column share the width: about 600 and 400 of
    // 1000 pixels, as far as the minimum sizes allow.
    body->addLayout(fields, 3);

    auto* side = new QVBoxLayout;
    side->setSpacing(10);
    auto* logo = new QLabel(page);
    logo->setObjectName(QStringLiteral("MakerLogo"));
    // The icon renders the drawing for the size asked for, so the label takes its size from these
    // numbers and not from the image file.
    logo->setPixmap(QIcon(QStringLiteral(":/images/banner.svg")).pixmap(QSize(352, 220)));
    logo->setAlignment(Qt::AlignCenter);
    logo->setFrameShape(QFrame::StyledPanel);
    side->addWidget(logo);
    QLabel* note = FormBuilder::caption(page, "CustomerNote",
        TFANFORM::tr("The customer information and the project name appear in the heading of "
                     "the energy analysis report. All fields are optional."));
    note->setWordWrap(true);
    side->addWidget(note);
    side->addStretch();
    body->addLayout(side, 2);
    // The body is the only stretching part of the page, which holds the line and the buttons at
    // the bottom.
    column->addLayout(body, 1);

    auto* line = new QFrame(page);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    column->addWidget(line);

    auto* buttons = new QHBoxLayout;
    // Standing first, the stretch pushes all four buttons to the right.
    buttons->addStretch();
    buttons->addWidget(FormBuilder::button(page, "SpeedButton12", TFANFORM::tr("New Analysis")));
    buttons->addWidget(FormBuilder::button(page, "CloseStep1", TFANFORM::tr("&Close")));
    buttons->addWidget(FormBuilder::button(page, "BitBtn2", TFANFORM::tr("&Help")));
    buttons->addWidget(FormBuilder::button(page, "ContinueStep1", TFANFORM::tr("&Continue")));
    column->addLayout(buttons);

    // The customer block and the names of the "other" costs, as the report reads them.
    hiddenMemo(page, "PREPFORMEMO");
    // The returned page is the parent of both memos, so they live exactly as long as it does
    // unless deleted earlier.
    hiddenMemo(page, "COSTMEMO");
    return page;
}
