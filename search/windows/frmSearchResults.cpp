#include "search/windows/frmSearchResults.h"

#include "catalog_lookups/ProjectHeader.h"
#include "catalog_lookups/RecordWindows.h"
#include "common/errors/ErrorReport.h"
#include "common/lists/ColorCode.h"
#include "common/lists/ColorListView.h"
#include "common/lists/ColorRows.h"
#include "common/state/AppState.h"
#include "common/texts/mdlInternational.h"
#include "common/windows/Twips.h"
#include "database/Databases.h"
#include "engineering/RowValues.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Value.h"
#include "platform/settings/Settings.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/WindowRegistry.h"
#include "platform/win/WinServices.h"
#include "reports/engine/PDFReport.h"
#include "reports/setup/ReportSetup.h"
#include "search/SearchCode.h"
#include "search/WaitCursor.h"
#include "search/sizing/SearchCriteria.h"
#include "search/sizing/ServoResults.h"
#include "search/sizing/SizingSession.h"
#include "catalog_lookups/ProjectHeaderStrip.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using mdlInternational::LoadLanguageString;
using Sizing::Session;

namespace {

QWidget *Swatch(QWidget *parent, const QColor &colour)
{
    auto *box = new QLabel(parent);
    box->setFixedSize(17, 13);
    box->setAutoFillBackground(true);
    QPalette p = box->palette();
    p.setColor(QPalette::Window, colour);
    box->setPalette(p);
    return box;
}

QLabel *Bold(QLabel *label)
{
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    return label;
}

} // namespace

frmSearchResults::frmSearchResults(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSearchResults"));
    setWindowTitle(LoadLanguageString(2340));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    BuildControls();
}

void frmSearchResults::BuildControls()
{
    auto *root = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    auto *headerColumn = new QVBoxLayout;
    headerColumn->addWidget(mdlCode::ProjectHeaderStrip(this));
    lblWithProfile_ = Bold(new QLabel(this));
    lblWithProfile_->setObjectName(QStringLiteral("lblWithProfile"));
    lblWithProfile_->setAutoFillBackground(true);
    QPalette yellow = lblWithProfile_->palette();
    yellow.setColor(QPalette::Window, QColor(255, 255, 0));
    lblWithProfile_->setPalette(yellow);
    lblWithProfile_->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    headerColumn->addWidget(lblWithProfile_);
    top->addLayout(headerColumn, 1);

    auto *legend = new QGroupBox(this);
    legend->setObjectName(QStringLiteral("Picture1"));
    auto *legendGrid = new QGridLayout(legend);
    const std::pair<QColor, QString> classes[] = {
        {QColor(0, 255, 0), QStringLiteral("Meets or exceeds all criteria")},
        {QColor(255, 255, 0), QStringLiteral("Meets performance requirements except for inertia ratio")},
        {QColor(255, 0, 255), QStringLiteral("Meets requirements except amplifier time constant")},
        {QColor(255, 0, 0), QStringLiteral("Fails to meet one or more performance requirements")}};
    int row = 0;
    for (const auto &[colour, caption] : classes) {
        legendGrid->addWidget(Swatch(legend, colour), row, 0);
        legendGrid->addWidget(new QLabel(caption, legend), row, 1);
        ++row;
    }
    top->addWidget(legend);
    root->addLayout(top);

    auto *margins = Bold(new QLabel(LoadLanguageString(2144), this));
    margins->setObjectName(QStringLiteral("Label1"));
    margins->setAlignment(Qt::AlignCenter);
    root->addWidget(margins);

    lvResults_ = new ColorListView(this);
    lvResults_->setObjectName(QStringLiteral("lvResults"));
    lvResults_->setRootIsDecorated(false);
    lvResults_->setUniformRowHeights(true);
    lvResults_->setSelectionMode(QAbstractItemView::SingleSelection);
    lvResults_->setAllColumnsShowFocus(true);
    const QStringList headers = {QStringLiteral("System - Motor / Amplifier"), QStringLiteral("Cont. Tq."),
                                 QStringLiteral("Peak Tq."), QStringLiteral("Max Speed"), QStringLiteral("Power"),
                                 QStringLiteral("JI/Jm")};
    const QStringList keys = {QStringLiteral("MA"), QStringLiteral("CTQ"), QStringLiteral("PTQ"), QStringLiteral("MS"),
                              QStringLiteral("POWER"), QStringLiteral("IR")};
    lvResults_->setHeaderLabels(headers);
    lvResults_->headerItem()->setData(0, ColorListView::KeyRole, keys.at(0));
    for (int i = 1; i < headers.size(); ++i)
        lvResults_->headerItem()->setTextAlignment(i, Qt::AlignRight | Qt::AlignVCenter);
    lvResults_->header()->setSectionsClickable(true);
    lvResults_->header()->setStretchLastSection(false);
    lvResults_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int i = 1; i < headers.size(); ++i)
        lvResults_->header()->setSectionResizeMode(i, QHeaderView::ResizeToContents);
    lvResults_->setMinimumSize(700, 260);
    connect(lvResults_->header(), &QHeaderView::sectionClicked, this, [this, keys](int column) {
        SortBy(keys.value(column));
    });
    connect(lvResults_, &QTreeWidget::itemClicked, this, [this] {
        mdlErrorHandling::Guard(mdlErrorHandling::ProcIn(QStringLiteral("lvResults_ItemClick"), this),
                                [this] { RowClick(false); });
    });
    connect(lvResults_, &QTreeWidget::itemActivated, this, [this] { cmdDetails_Click(); });
    root->addWidget(lvResults_, 1);

    auto *middle = new QHBoxLayout;
    auto *frame1 = new QGroupBox(this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    auto *frameLayout = new QHBoxLayout(frame1);
    auto *label2 = new QLabel(QStringLiteral("For more details, click on the line of the desired system.  To save "
                                             "system data with mechanism, click 'Save selected system' button.  A "
                                             "system must be saved with mechanism to be used in power supply sizing."),
                              frame1);
    label2->setObjectName(QStringLiteral("Label2"));
    label2->setWordWrap(true);
    frameLayout->addWidget(label2);
    middle->addWidget(frame1, 1);
    chkShowAll_ = new QCheckBox(QStringLiteral("Show all systems"), this);
    chkShowAll_->setObjectName(QStringLiteral("chkShowAll"));
    QFont bold = chkShowAll_->font();
    bold.setBold(true);
    chkShowAll_->setFont(bold);
    connect(chkShowAll_, &QCheckBox::toggled, this, [this] {
        if (!loaded_)
            return;
        mdlErrorHandling::Guard(mdlErrorHandling::ProcIn(QStringLiteral("chkShowAll_Click"), this), [this] {
            WaitCursor hourglass;
            ResultsFill();
        });
    });
    middle->addWidget(chkShowAll_);
    root->addLayout(middle);

    auto *buttons = new QHBoxLayout;
    const auto button = [this, buttons](const char *name, const QString &text, const QString &tip) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setToolTip(tip);
        b->setAutoDefault(true);
        buttons->addWidget(b);
        return b;
    };
    cmdReports_ = button("cmdReports", QStringLiteral("Reports"), QStringLiteral("Mechanism reports"));
    cmdSizePS_ = button("cmdSizePS", QStringLiteral("Power supply"), QStringLiteral("Size power supply"));
    cmdPrintSearchResults_ = button("cmdPrintSearchResults", QStringLiteral("Print"), QStringLiteral("Print search results"));
    cmdNTCurve_ = button("cmdNTCurve", QStringLiteral("Curve"), QStringLiteral("View system performance curve"));
    cmdDetails_ = button("cmdDetails", QStringLiteral("Details"), QStringLiteral("Search details"));
    cmdSaveSelection_ = button("cmdSaveSelection", QStringLiteral("Select"), QStringLiteral("Select system for mechanism"));
    cmdMotorSpecs_ = button("cmdMotorSpecs", QStringLiteral("Motor"), QStringLiteral("View motor specs"));
    cmdAmpSpecs_ = button("cmdAmpSpecs", QStringLiteral("Drive"), QStringLiteral("View amp specs"));
    buttons->addStretch();
    cmdExit_ = button("cmdExit", QStringLiteral("Exit"), QStringLiteral("Exit this form"));
    root->addLayout(buttons);

    const auto guarded = [this](QPushButton *b, const char *procedure, void (frmSearchResults::*handler)()) {
        connect(b, &QPushButton::clicked, this, [this, procedure, handler] {
            mdlErrorHandling::Guard(mdlErrorHandling::ProcIn(QLatin1String(procedure), this), [&] { (this->*handler)(); });
        });
    };
    guarded(cmdSaveSelection_, "cmdSaveSelection_Click", &frmSearchResults::cmdSaveSelection_Click);
    guarded(cmdDetails_, "cmdDetails_Click", &frmSearchResults::cmdDetails_Click);
    guarded(cmdNTCurve_, "cmdNTCurve_Click", &frmSearchResults::cmdNTCurve_Click);
    guarded(cmdSizePS_, "cmdSizePS_Click", &frmSearchResults::cmdSizePS_Click);
    guarded(cmdReports_, "cmdReports_Click", &frmSearchResults::cmdReports_Click);
    guarded(cmdPrintSearchResults_, "cmdPrintSearchResults_Click", &frmSearchResults::cmdPrintSearchResults_Click);
    guarded(cmdExit_, "cmdExit_Click", &frmSearchResults::cmdExit_Click);
    connect(cmdMotorSpecs_, &QPushButton::clicked, this, [this] {
        WaitCursor hourglass;
        if (SelectedSystemId() >= 0)
            mdlCode::MotorShow(false);
    });
    connect(cmdAmpSpecs_, &QPushButton::clicked, this, [this] {
        WaitCursor hourglass;
        if (SelectedSystemId() >= 0)
            mdlCode::AmpShow(false);
    });
}

void frmSearchResults::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!loaded_)
        Load();
    mdlErrorHandling::Guard(mdlErrorHandling::ProcIn(QStringLiteral("Form_Activate"), this), [this] {
        HeaderFill();
        lvResults_->setFocus();
    });
}

void frmSearchResults::Load()
{
    mdlErrorHandling::Guard(mdlErrorHandling::ProcIn(QStringLiteral("Form_Load"), this), [this] {
        SharedDatabases &d = Databases();
        Equations::RowValues::Shared(d.tblMotors).SetIndex(QStringLiteral("MotorID"));
        Equations::RowValues::Shared(d.tblAmps).SetIndex(QStringLiteral("AmpID"));
        Equations::RowValues::Shared(d.tblSystems).SetIndex(QStringLiteral("Primary"));
        lblWithProfile_->setText(LoadLanguageString(complexSearch_ ? 2518 : 2519));
        loaded_ = true;
        sortChoice_ = lastSortChoice_ = 0;
        ResultsFill();
        const dao::Value selected = Equations::RowValues::Shared(d.tblLeadScrews).Get(QStringLiteral("SelectedSystem"));
        cmdSizePS_->setVisible(!dao::IsNull(selected));
        if (motorOnly_)
            cmdAmpSpecs_->setVisible(false);
    });
    loaded_ = true;
}

void frmSearchResults::HeaderFill()
{
    mdlCode::ProjectHeaderFill(this);
}

void frmSearchResults::ResultsFill()
{
    lvResults_->clear();
    lvResults_->SetBandsShown(false);
    win::DoEvents();
    const Sizing::SizingSession &s = Session();
    Sizing::ResultOptions options;
    options.includeObsolete = s.family.IncludeObsolete;
    options.preferredOnly = s.family.PreferredOnly;
    options.dcServoMode = s.filters.DCServoMode;
    options.brake = s.filters.BrakeFilterActive;
    options.feedback = s.filters.FeedbackFilterActive;
    options.shaftSeal = s.filters.ShaftSealFilterActive;
    options.voltage = s.filters.VoltageFilterActive;
    options.feedbackCode = s.filters.SelectedFeedbackFilter;
    options.showAll = chkShowAll_->isChecked();
    const std::vector<Sizing::ResultRow> rows =
        Sizing::ReadServoResults(Session().SearchFilterSQL(), sortChoice_, options);
    for (const Sizing::ResultRow &r : rows) {
        QList<ListViewCell> cells;
        for (const QString &text : r.cells)
            cells.append({text, QString(), 0, false});
        mdlMutiColorLV::ListViewColorRowAdd(lvResults_, {QStringLiteral("LV") + QString::number(r.systemId), r.name, 0,
                                                         Sizing::BandColor(r.resultClass), false},
                                            cells);
    }
    for (int i = 0; i < lvResults_->topLevelItemCount(); ++i)
        for (int c = 1; c < lvResults_->columnCount(); ++c)
            lvResults_->topLevelItem(i)->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    mdlMutiColorLV::ListViewPaintPicture(lvResults_);
    for (QPushButton *b : {cmdMotorSpecs_, cmdAmpSpecs_, cmdNTCurve_, cmdDetails_, cmdSaveSelection_})
        b->setVisible(false);
    if (rows.empty() && !chkShowAll_->isChecked()) {
        chkShowAll_->setChecked(true);   // its handler fills the list again, failing systems included
        return;
    }
    if (!rows.empty()) {
        lvResults_->setCurrentItem(lvResults_->topLevelItem(0));
        RowClick(false);
    }
}

void frmSearchResults::SortBy(const QString &columnKey)
{
    const int choice = Sizing::ServoSortChoice(columnKey);
    if (choice < 0)
        return;
    sortChoice_ = choice;
    mdlErrorHandling::Guard(mdlErrorHandling::ProcIn(QStringLiteral("ResultsSortApply"), this), [this] {
        if (sortChoice_ != lastSortChoice_)
            ResultsFill();
        lastSortChoice_ = sortChoice_;
    });
}

std::int32_t frmSearchResults::SelectedSystemId() const
{
    const QTreeWidgetItem *item = lvResults_->currentItem();
    return item ? Sizing::SystemIdOfKey(item->data(0, ColorListView::KeyRole).toString()) : -1;
}

void frmSearchResults::RowClick(bool refresh)
{
    const QTreeWidgetItem *item = lvResults_->currentItem();
    if (!item)
        return;
    const Sizing::RowSelection s = Sizing::SelectResultRow(SelectedSystemId(), item->text(0), refresh);
    if (s.motorSpecsHidden)
        cmdMotorSpecs_->setVisible(false);
    if (s.ampSpecsHidden && (s.complete || s.message == 2594))
        cmdAmpSpecs_->setVisible(false);
    if (s.message) {
        ui::MsgBox(LoadLanguageString(s.message), ui::Buttons::OK, LoadLanguageString(2593));
        return;
    }
    cmdMotorSpecs_->setVisible(s.motorSpecs);
    cmdAmpSpecs_->setVisible(s.ampSpecs && !(motorOnly_ && !refresh));
    for (QPushButton *b : {cmdNTCurve_, cmdDetails_, cmdSaveSelection_, cmdReports_})
        b->setVisible(true);
}

// --- selection -----------------------------------------------------------------------------------------------

bool frmSearchResults::SearchCriteriaSave()
{
    return mdlErrorHandling::Guard(QStringLiteral("SearchCriteriaSave"), [] {
        Sizing::SaveServoCriteria(Equations::RowValues::Shared(Databases().tblLeadScrews), Session().filters);
    });
}

void frmSearchResults::cmdSaveSelection_Click()
{
    const std::int32_t systemId = SelectedSystemId();
    if (systemId < 0)
        return;
    SharedDatabases &d = Databases();
    dao::Recordset &mechanisms = Equations::RowValues::Shared(d.tblLeadScrews);
    dao::Recordset &systems = Equations::RowValues::Shared(d.tblSystems);
    // Nothing is stored for a system that has left the catalog since the search.
    systems.Seek(QStringLiteral("="), {systemId});
    if (systems.NoMatch()) {
        ui::MsgBox(LoadLanguageString(2602), ui::Buttons::OK, LoadLanguageString(2593));
        return;
    }
    if (!SearchCriteriaSave())
        ui::MsgBox(QStringLiteral("Failed to save search criteria.  The system will still attempt to save ") +
                       QStringLiteral("your system selection, but successive searches will not automatically ") +
                       QStringLiteral("use the same filter criteria."),
                   ui::Buttons::OK, QStringLiteral("Search Criteria Save Failed"), ui::Icon::Exclamation);
    if (!Sizing::SaveServoSelection(mechanisms, systems,
                                    {systemId, Session().searchIgnoresProfile, complexSearch_})) {
        ui::MsgBox(LoadLanguageString(2602), ui::Buttons::OK, LoadLanguageString(2593));
        return;
    }
    cmdSizePS_->setVisible(true);
    mdlCode::ServoSystemProfileRecalculate(dao::ToLong(mechanisms.Get(QStringLiteral("SelectedSystem"))));
    HeaderFill();
}

// --- the other commands ---------------------------------------------------------------------------------------

void frmSearchResults::cmdDetails_Click()
{
    const std::int32_t systemId = SelectedSystemId();
    if (systemId < 0)
        return;
    std::unique_ptr<QWidget> details(ui::OpenWindow(QStringLiteral("frmSearchDetails"), this));
    if (!details)
        return;
    details->setProperty("UsesProfile", !Session().ignoreProfile);
    details->setProperty("SelectedSystem", systemId);
    details->setProperty("strCurrentProjectName", findChild<QLabel *>(QStringLiteral("lblProjectName"))->text());
    details->setProperty("strCurrentMechanismName", findChild<QLabel *>(QStringLiteral("lblMechName"))->text());
    ui::ShowModal(details.get());
    details.reset();
    RowClick(true);
}

void frmSearchResults::cmdNTCurve_Click()
{
    WaitCursor hourglass;
    const QTreeWidgetItem *item = lvResults_->currentItem();
    if (!item)
        return;
    std::unique_ptr<QWidget> curve(ui::OpenWindow(QStringLiteral("frmLargeNTCurve"), this));
    if (!curve)
        return;
    curve->setProperty("logShowPeakPoints", true);
    curve->setProperty("logShowPeaksFromMech", false);
    if (curve->metaObject()->indexOfMethod("Load()") >= 0)
        QMetaObject::invokeMethod(curve.get(), "Load", Qt::DirectConnection);
    win::DoEvents();
    curve->setProperty("CurrentDeratingChosen", Sizing::ServoCurveDerating(item->text(0), Session().filters));
    ui::ShowModal(curve.get());
}

void frmSearchResults::cmdSizePS_Click()
{
    QWidget *power = ui::OpenWindow(QStringLiteral("frmPowerSupplySize"));
    if (!power)
        return;
    power->setProperty("strProjectName", findChild<QLabel *>(QStringLiteral("lblProjectName"))->text());
    power->setProperty("frmCallingForm", QVariant::fromValue<QObject *>(callingForm_.data()));
    power->setAttribute(Qt::WA_DeleteOnClose);
    power->show();
    leaving_ = true;
    hide();
    close();
}

void frmSearchResults::cmdReports_Click()
{
    ui::OpenWindow(QStringLiteral("MechanismReportsPrint"), this);
    RowClick(true);
}

void frmSearchResults::cmdPrintSearchResults_Click()
{
    if (!reports::ReportSetupConfirm(this))
        return;
    PDFReport report;
    report.setStyleFile(QStringLiteral("pdfstyles.rpt"));
    report.setReportFile(QStringLiteral("SRCHSMRY.RPT"));
    report.setOutputDevice(0);
    report.setDatabaseFileName(QStringLiteral("systems.mdb"));
    report.setRecordSelectionCriteria(Session().WhereClause());
    const QStringList formulas = Sizing::SearchSummaryFormulas(
        findChild<QLabel *>(QStringLiteral("lblProjectName"))->text(),
        findChild<QLabel *>(QStringLiteral("lblMechName"))->text(), reports::PreparedFormulas());
    for (int i = 0; i < formulas.size(); ++i)
        report.setFormulas(i, formulas.at(i));
    report.setOutputFilename(QStringLiteral("SearchResults.pdf"));
    const QString path = Program().AppFolder + report.OutputFilename();
    if (QFile::exists(path) && !QFile::remove(path)) {
        ui::MsgBox(QStringLiteral("A new report cannot be run until all open reports are closed.\r\n"
                                  "Please close the SearchResults.pdf file in your PDF viewer."),
                   ui::Buttons::OK, QStringLiteral("Unable to run report"), ui::Icon::Information);
        return;
    }
    // Each step reports its own failure; a failed step ends the report, so no older file is shown as new.
    if (!report.PDFInitialize(path))
        return;
    if (report.ReportPrint() != 0)
        return;
    if (!report.PDFClose())
        return;
    report.PDFDisplay();
}

void frmSearchResults::SaveGeometry()
{
    const QString section = QStringLiteral("LUMBRECT");
    const QRect frame = frameGeometry();
    settings::SaveSetting(section, QStringLiteral("SEARCHRESULTSTOP"), QString::number(twips::FromPixelsY(frame.top())));
    settings::SaveSetting(section, QStringLiteral("SEARCHRESULTSLEFT"), QString::number(twips::FromPixelsX(frame.left())));
    settings::SaveSetting(section, QStringLiteral("SEARCHRESULTWIDTH"), QString::number(twips::FromPixelsX(frame.width())));
    settings::SaveSetting(section, QStringLiteral("SEARCHRESULTHEIGHT"), QString::number(twips::FromPixelsY(frame.height())));
}

void frmSearchResults::cmdExit_Click()
{
    hide();
    win::DoEvents();
    if (auto *sizing = qobject_cast<QWidget *>(callingForm_.data()))
        sizing->show();
    leaving_ = true;
    close();
}

void frmSearchResults::closeEvent(QCloseEvent *event)
{
    if (!leaving_) {
        // The window system's close box leaves the window as Exit does.
        event->ignore();
        mdlErrorHandling::Guard(mdlErrorHandling::ProcIn(QStringLiteral("cmdExit_Click"), this), [this] { cmdExit_Click(); });
        return;
    }
    mdlErrorHandling::Guard(mdlErrorHandling::ProcIn(QStringLiteral("Form_QueryUnload"), this), [this] { SaveGeometry(); });
    QDialog::closeEvent(event);
}

void frmSearchResults::reject()
{
    mdlErrorHandling::Guard(mdlErrorHandling::ProcIn(QStringLiteral("cmdExit_Click"), this), [this] { cmdExit_Click(); });
}
