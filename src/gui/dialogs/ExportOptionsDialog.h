#pragma once

#include "core/services/Services.h"
#include "gui/dialogs/ProgramDialog.h"

#include <memory>

struct ExportSettings;
namespace Ui {
class ExportOptionsDialog;
}

// The options of an export format, asked when the export dialog's "Export
// Options" box is ticked: the pages, and for pictures their resolution and
// the JPEG quality. Only the options the format offers are shown.
class ExportOptionsDialog : public ProgramDialog
{
    Q_OBJECT

public:
    explicit ExportOptionsDialog(QWidget* parent = nullptr);
    ~ExportOptionsDialog() override;

    // Shows the offered options of `settings` for a report of pageCount
    // pages; true with the chosen ones in `settings` when confirmed.
    bool ask(ExportOptions offered, int pageCount, ExportSettings& settings);

private:
    void keepPagesInOrder();

    std::unique_ptr<Ui::ExportOptionsDialog> m_ui;
};
