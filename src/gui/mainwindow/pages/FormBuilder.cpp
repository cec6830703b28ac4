/*
 * Creates the labels, fields, buttons and group boxes from which the pages are put together, with
 * shared widths, alignment and fonts. Each widget builder gives the new widget to the parent
 * passed in and stores the given name as its object name, so names have to be unique wherever a
 * widget is looked up by name. The builders keep no state and do not place their widgets, except
 * that stepTitle returns a filled row and addFieldRow puts existing widgets into a grid.
 */
#include "gui/mainwindow/pages/FormBuilder.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

namespace {

// A unit label is at least as wide as "M3/min", so the fields line up, and
// never narrower than its text in the language shown ("куб. фут/мин").
class UnitLabel : public QLabel
{
public:
    UnitLabel(const QString& text, QWidget* parent)
        : QLabel(text, parent)
        , m_floor(fontMetrics().horizontalAdvance(QStringLiteral("M3/min")) + 8)
    {
    }

    QSize minimumSizeHint() const override
    {
        const QSize hint = QLabel::minimumSizeHint();
        // Only the width is raised. With a floor of 58 pixels, a text needing 30 gets 58 and one
        // needing 90 keeps 90.
        return { std::max(hint.width(), m_floor), hint.height() };
    }

private:
    int m_floor;
};

} // namespace

namespace FormBuilder {

QLineEdit* numberField(QWidget* parent, const char* name, int maxLength)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(name));
    field->setMaxLength(maxLength);
    field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The width is twelve digits plus 12 pixels whatever maxLength is, so fields with different
    // limits still line up; longer input scrolls inside the field.
    field->setFixedWidth(field->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 12 + 12);
    return field;
}

QLineEdit* textField(QWidget* parent, const char* name, int maxLength)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(name));
    // Zero or a negative length leaves Qt's own default limit in force.
    if (maxLength > 0)
        field->setMaxLength(maxLength);
    return field;
}

QLabel* caption(QWidget* parent, const char* name, const QString& text, QWidget* buddy)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    if (buddy)
        label->setBuddy(buddy);
    return label;
}

QLabel* unit(QWidget* parent, const char* name, const QString& text)
{
    auto* label = new UnitLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

QLabel* result(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setFrameShape(QFrame::StyledPanel);
    label->setFrameShadow(QFrame::Sunken);
    // A minimum rather than a fixed width: the empty label already holds room for twelve digits,
    // and a longer figure can widen it.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 12 + 8);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QPushButton* button(QWidget* parent, const char* name, const QString& text)
{
    auto* push = new QPushButton(text, parent);
    push->setObjectName(QLatin1String(name));
    // Inside a dialog, an auto-default button could be pressed by Enter while another control is
    // being used.
    push->setAutoDefault(false);
    push->setMinimumWidth(110);
    return push;
}

QLabel* stepBadge(QWidget* parent, const char* name, int step)
{
    auto* badge = new QLabel(QString::number(step), parent);
    badge->setObjectName(QLatin1String(name));
    badge->setAlignment(Qt::AlignCenter);
    badge->setFixedSize(28, 28);
    badge->setStyleSheet(QStringLiteral("QLabel { background: #ffd500; color: black; font-weight: "
                                        "bold; border: 1px solid #8a7300; }"));
    return badge;
}

QBoxLayout* stepTitle(
    QWidget* parent, const char* badgeName, int step, const char* titleName, const QString& text)
{
    // The row has no parent yet, so the caller must add it to a layout, which takes ownership. The
    // badge and title already belong to the given parent.
    auto* row = new QHBoxLayout;
    row->setSpacing(10);
    row->addWidget(stepBadge(parent, badgeName, step));
    QLabel* title = caption(parent, titleName, text);
    QFont font = title->font();
    font.setBold(true);
    // Scales the current point size, for example 10 to 13 points, so the title follows the base
    // font.
    font.setPointSizeF(font.pointSizeF() * 1.3);
    title->setFont(font);
    row->addWidget(title);
    row->addStretch();
    return row;
}

QGroupBox* group(QWidget* parent, const char* name, const QString& title)
{
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

void addFieldRow(
    QGridLayout* grid, int row, QLabel* caption, QWidget* field, QLabel* unit, int column)
{
    // Three columns are used from the given one: column 3 puts the parts in 3, 4 and 5, which
    // allows a second set in the same row. Without a unit the third cell stays empty.
    grid->addWidget(caption, row, column);
    grid->addWidget(field, row, column + 1);
    if (unit)
        grid->addWidget(unit, row, column + 2);
}

} // namespace FormBuilder
