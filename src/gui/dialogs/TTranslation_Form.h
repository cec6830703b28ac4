#pragma once

#include <QWidget>

// The hidden holder of the shared string table; it is never shown.
class TTranslation_Form : public QWidget
{
    Q_OBJECT

public:
    explicit TTranslation_Form(QWidget* parent = nullptr);
};
