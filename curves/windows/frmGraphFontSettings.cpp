/*
 * Edits the name, size and weight of four chart fonts, with a live sample beside each. kRows
 * describes the rows, and the constructor turns it into the controls held in rows_. The caller
 * sets grfCurrentChart and then runs SettingsDisplay, which fills the controls; changes to them
 * lead to SamplesUpdate, and the Save button runs SettingsSave. The flag suppressSamples_ holds
 * the samples back while code is filling the controls, since their change signals are connected
 * from the start.
 */
#include "curves/windows/frmGraphFontSettings.h"

#include "foundation/errors/AppError.h"
#include "foundation/errors/ErrorReport.h"
#include "platform/ui/Dialogs.h"
#include "common/format/NumberFormat.h"
#include "common/format/NumberText.h"
#include "common/windows/FormCenter.h"
#include "common/windows/NamedControl.h"
#include "common/windows/TextSelect.h"
#include "common/windows/binding/RecordBinding.h"
#include "common/windows/keyfilters/KeyFilterInstall.h"
#include "common/windows/keyfilters/NumberBoxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace curves {

namespace {

const QString kWindow = QStringLiteral("frmGraphFontSettings");

// Fixed description of one row. The property stem is joined with "Font", "FontSize" and "FontBold"
// to address the chart, so "Legend" leads to "LegendFontSize"; the name stem builds control names
// such as "txtLegendFontSize".
struct RowDesign {
    const char *property;
    const char *name; // control name stem
    int titleIndex;   // Label1(n)
    const char *title;
    const char *size; // the design's size text
};

// The order here is the order on screen, and it differs from the caption numbers: the first row is
// Label1(1) and the second is Label1(0).
const RowDesign kRows[4] = {
    {"GraphTitle", "GraphTitle", 1, "Graph Title:", "56"},
    {"AxesTitle", "AxesTitle", 0, "Axes Titles:", "38"},
    {"Legend", "Legend", 2, "Legends:", "44"},
    {"Hash", "Hash", 3, "Hash Marks:", "50"},
};

// The entry of a font name: the name itself, else the family the screen draws for it (a chart asks for
// "Arial", which a Linux desktop draws with its metric twin).
int FontEntry(QComboBox *list, const QString &name)
{
    // MatchFixedString alone ignores case, so the case flag is needed for an exact match.
    const int exact = list->findText(name, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (exact >= 0)
        return exact;
    // QFontInfo reports the font actually used, not the one asked for. The result can still be -1,
    // which SettingsDisplay turns into an error.
    return list->findText(QFontInfo(QFont(name)).family(), Qt::MatchFixedString | Qt::MatchCaseSensitive);
}

} // namespace

frmGraphFontSettings::frmGraphFontSettings(QWidget *parent)
    : ExportDialog(kWindow, QStringLiteral("Graph Font Settings"), parent)
{

    auto *grid = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        const RowDesign &design = kRows[i];
        Row &row = rows_[i];
        row.property = design.property;
        auto *title = windows::NamedControl<QLabel>(this, QStringLiteral("Label1(%1)").arg(design.titleIndex),
                                                    {.text = QString::fromLatin1(design.title)});
        const QString name = QString::fromLatin1(design.name);
        row.font = windows::NamedControl<QComboBox>(this, QStringLiteral("cmb%1Font").arg(name));
        row.font->setMinimumWidth(220);
        row.size = windows::NamedControl<QLineEdit>(
            this, QStringLiteral("txt%1FontSize").arg(name),
            {.tag = QStringLiteral("Format=#0;"), .text = QString::fromLatin1(design.size)});
        row.size->setMaximumWidth(50);
        row.bold = windows::NamedControl<QCheckBox>(this, QStringLiteral("chk%1FontBold").arg(name),
                                                    {.text = QStringLiteral("Bold")});
        row.sample = windows::NamedControl<QLabel>(this, QStringLiteral("lbl%1Sample").arg(name),
                                                   {.text = QStringLiteral("Sample")});
        grid->addWidget(title, i, 0);
        grid->addWidget(row.font, i, 1);
        grid->addWidget(row.size, i, 2);
        grid->addWidget(row.bold, i, 3);
        grid->addWidget(row.sample, i, 4);
        // Qt asks the filter installed last first, so the key filter has to go on before the
        // dialog's own.
        InstallKeyFilter(row.size, keyfilters::KeyFilterKind::Integer);
        row.size->installEventFilter(this); // after the key filter: sees Enter before it is dropped
        connect(row.font, &QComboBox::currentIndexChanged, this, [this] { SamplesUpdate(); });
        connect(row.bold, &QCheckBox::toggled, this, [this] { SamplesUpdate(); });
    }
    grid->setColumnMinimumWidth(4, 120);
    auto *main = new QVBoxLayout(this);
    main->addLayout(grid);
    AddEndButtons(main, QStringLiteral("Save"), QStringLiteral("cmdSave"), [this] { return SettingsSave(); });

    // The font and bold signals are already connected, and no font is chosen yet, so the samples
    // wait until the lists are filled.
    suppressSamples_ = true;
    for (Row &row : rows_)
        FontComboFill(row.font);
    suppressSamples_ = false;
    windows::FormCenter(this);
}

bool frmGraphFontSettings::eventFilter(QObject *watched, QEvent *event)
{
    for (Row &row : rows_) {
        if (watched != row.size)
            continue;
        if (event->type() == QEvent::FocusIn) {
            windows::TextSelectAll(row.size);
        } else if (event->type() == QEvent::FocusOut && keyfilters::MayActOnFocusOut(row.size, event)) {
            SamplesUpdate();
            // An empty box is left empty and not formatted; SettingsSave refuses it later.
            if (!row.size->text().isEmpty())
                errors::Guard(QStringLiteral("ControlValueFormat"), [&] { binding::ControlValueFormat(row.size); });
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            // Key_Return is the main key and Key_Enter the one on the keypad; both have to be
            // caught.
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                SamplesUpdate();
                return true; // Enter redraws the samples and never closes the dialog
            }
        }
    }
    // Focus events also end up here after their handling above, so the box still receives them.
    return QDialog::eventFilter(watched, event);
}

bool frmGraphFontSettings::FontComboFill(QComboBox *list)
{
    return errors::Guard(QStringLiteral("FontComboFill"), [&] {
        // This method is public and can run while suppressSamples_ is off, so it silences the list
        // itself; clearing and refilling would otherwise set off sample updates.
        const QSignalBlocker quiet(list);
        list->clear();
        QStringList families = QFontDatabase::families();
        families.sort(Qt::CaseInsensitive);
        list->addItems(families);
        list->setCurrentIndex(-1);
    });
}

bool frmGraphFontSettings::SettingsDisplay()
{
    // Setting a font or a bold box below emits change signals. Without the flag, the first row's
    // font would redraw all samples while the sizes still hold their design texts and the later
    // rows have no font.
    suppressSamples_ = true;
    const bool shown = errors::Guard(QStringLiteral("SettingsDisplay"), [this] {
        if (!grfCurrentChart)
            throw errors::AppError(ErrorNumbers::ObjectNotSet,
                                   QStringLiteral("Object variable or With block variable not set"));
        for (Row &row : rows_) {
            const QString property = QString::fromLatin1(row.property);
            const QString name = grfCurrentChart->Get(property + QStringLiteral("Font")).s;
            const int entry = FontEntry(row.font, name);
            // A font that is neither in the list nor drawn by a listed family stops the display;
            // the rows before it stay filled.
            if (entry < 0)
                throw errors::AppError(
                    380, QStringLiteral("Invalid property value: the font %1 is not installed").arg(name));
            row.font->setCurrentIndex(entry);
            // The size is shown without decimals, in line with the integer key filter on the box.
            row.size->setText(
                format::Picture(grfCurrentChart->Get(property + QStringLiteral("FontSize")).r, QStringLiteral("#0")));
            row.bold->setChecked(grfCurrentChart->Get(property + QStringLiteral("FontBold")).i != 0);
        }
    });
    suppressSamples_ = false;
    // After a failure the rows may be only partly filled, so no samples are drawn from them.
    if (!shown)
        return false;
    SamplesUpdate();
    return true;
}

bool frmGraphFontSettings::SamplesUpdate()
{
    // False therefore means either that the samples are held back or that drawing them failed.
    if (suppressSamples_)
        return false;
    return errors::Guard(QStringLiteral("SamplesUpdate"), [this] {
        for (Row &row : rows_) {
            bool number = false;
            const double size = format::LocaleNumber(row.size->text(), &number);
            // Qt accepts only point sizes above zero, so 0 is refused just like text that is no
            // number. The rows are handled in order, so samples before the bad row are already
            // updated.
            if (!number || size <= 0)
                throw errors::AppError(ErrorNumbers::TypeMismatch, QStringLiteral("Type mismatch"));
            QFont font(row.font->currentText());
            font.setPointSizeF(size);
            font.setBold(row.bold->isChecked());
            row.sample->setFont(font);
        }
    });
}

bool frmGraphFontSettings::SettingsSave()
{
    bool saved = false;
    errors::Guard(QStringLiteral("SettingsSave"), [&] {
        if (!grfCurrentChart)
            throw errors::AppError(ErrorNumbers::ObjectNotSet,
                                   QStringLiteral("Object variable or With block variable not set"));
        // The first pass only parses and checks, keeping the sizes for the second. If the third
        // row holds 0, the message appears, its box gets the focus, and not even the first two
        // rows reach the chart.
        std::array<float, 4> sizes{};
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            bool number = false;
            sizes[i] = float(format::LocaleNumber(rows_[i].size->text(), &number));
            if (!number || sizes[i] <= 0) {
                ui::MsgBox(QStringLiteral("Please enter a font size for every row."), ui::Buttons::OK, windowTitle(),
                           ui::Icon::Exclamation);
                rows_[i].size->setFocus();
                return;
            }
        }
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            const QString property = QString::fromLatin1(rows_[i].property);
            grfCurrentChart->Let(property + QStringLiteral("Font"), rows_[i].font->currentText());
            grfCurrentChart->Let(property + QStringLiteral("FontSize"), sizes[i]);
            grfCurrentChart->Let(property + QStringLiteral("FontBold"), rows_[i].bold->isChecked());
        }
        // Reached only when every row has been written; a refused size or an error leaves the
        // result false.
        saved = true;
    });
    return saved;
}

} // namespace curves
