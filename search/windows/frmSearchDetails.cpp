#include "search/windows/frmSearchDetails.h"

#include "catalog_lookups/ProjectHeader.h"
#include "common/binding/UnitMenu.h"
#include "common/binding/UnitsOnFields.h"
#include "common/errors/ErrorReport.h"
#include "common/tags/Tag.h"
#include "common/tags/TagValue.h"
#include "common/texts/mdlInternational.h"
#include "common/units/DefaultUnits.h"
#include "common/units/UnitCodes.h"
#include "database/Databases.h"
#include "engineering/RowValues.h"
#include "platform/dao/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "search/sizing/ServoDetails.h"
#include "search/sizing/SizingSession.h"
#include "catalog_lookups/ProjectHeaderStrip.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using mdlInternational::LoadLanguageString;

namespace {

QLabel *Value(QWidget *parent, const char *name, int digits)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(60);
    SetTag(label, QStringLiteral("Digits=%1;").arg(digits));
    return label;
}

QLabel *Caption(QWidget *parent, const QString &text, const char *name = "")
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

void SetText(QWidget *window, const char *name, const QString &text)
{
    if (auto *label = window->findChild<QLabel *>(QLatin1String(name)))
        label->setText(text);
}

} // namespace

frmSearchDetails::frmSearchDetails(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSearchDetails"));
    loading_ = true;
    setWindowTitle(LoadLanguageString(2146));
    BuildControls();
    mdlErrorHandling::Guard(mdlErrorHandling::ProcIn(QStringLiteral("Form_Load"), this), [this] {
        UnitTypesSet();
        Units::DefaultUnitsApply(this);
        // A column whose family has no default unit shows the unit its points are stored in.
        const QStringList stored = Sizing::StoredProfileUnits();
        for (std::size_t i = 0; i < lblDisplayUnits_.size() && static_cast<int>(i) < stored.size(); ++i) {
            QLabel *label = lblDisplayUnits_[i];
            if (mdlInternational::DefaultUnitDisplay(mdlCode::TagValue(label, QStringLiteral("UnitType"))).trimmed().isEmpty())
                label->setText(Units::DisplayUnits(stored.at(static_cast<int>(i))).trimmed());
        }
    });
    loading_ = false;
}

void frmSearchDetails::BuildControls()
{
    auto *root = new QVBoxLayout(this);
    root->addWidget(mdlCode::ProjectHeaderStrip(this));
    auto *detailsFor = new QHBoxLayout;
    detailsFor->addWidget(Caption(this, LoadLanguageString(2147), "Label1"));
    auto *systemName = Caption(this, QString(), "lblSystemName");
    QFont bold = systemName->font();
    bold.setBold(true);
    systemName->setFont(bold);
    detailsFor->addWidget(systemName, 1);
    root->addLayout(detailsFor);

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->addWidget(Caption(this, LoadLanguageString(2175), "lblAvailable"), 0, 1, 1, 2, Qt::AlignCenter);
    grid->addWidget(Caption(this, LoadLanguageString(2174), "lblRequired"), 0, 3, 1, 2, Qt::AlignCenter);
    grid->addWidget(Caption(this, LoadLanguageString(2173), "lblMargin"), 0, 5, Qt::AlignRight);
    struct Row {
        QString caption;
        const char *captionName, *avail, *availUnits, *required, *requiredUnits, *ratio;
    };
    const Row rows[] = {
        {LoadLanguageString(2176), "lblTcCaption", "lblTcAvail", "lblTcAvailUnits", "lblTcRequired", "lblTcRequiredUnits", "lblRatioTc"},
        {QString(), "lblTcAltCaption", "lblTcAltAvail", "lblTcAltAvailUnits", "lblTcAltRequired", "lblTcAltRequiredUnits", "lblRatioTcAlt"},
        {LoadLanguageString(2172), "Label2", "lblTpAvail", "lblTpAvailUnits", "lblTpRequired", "lblTpRequiredUnits", "lblRatioTp"},
        {LoadLanguageString(2168), "Label2", "lblNMax", "lblNMaxUnits", "lblNRequired", "lblNRequiredUnits", "lblRatioN"},
        {LoadLanguageString(2164), "Label2", "lblPowerAvail", "lblPowerAvailUnits", "lblPowerRequired", "lblPowerRequiredUnits", "lblRatioPower"},
    };
    int r = 1;
    for (const Row &row : rows) {
        QList<QWidget *> cells = {Caption(this, row.caption, row.captionName), Value(this, row.avail, 4),
                                  Caption(this, QString(), row.availUnits), Value(this, row.required, 4),
                                  Caption(this, QString(), row.requiredUnits), Value(this, row.ratio, 3)};
        for (int c = 0; c < cells.size(); ++c)
            grid->addWidget(cells[c], r, c);
        if (r == 2) {   // the alternate-temperature row comes and goes with its separator line
            for (QWidget *cell : cells)
                cell->setProperty("AltRow", true);
        }
        ++r;
    }
    auto *line = new QFrame(this);
    line->setObjectName(QStringLiteral("linAltTemp"));
    line->setFrameShape(QFrame::HLine);
    line->setProperty("AltRow", true);
    grid->addWidget(line, 6, 0, 1, 6);
    root->addLayout(grid);

    auto *inertia = new QGridLayout;
    inertia->addWidget(Caption(this, LoadLanguageString(2160), "Label2"), 0, 0);
    inertia->addWidget(Caption(this, LoadLanguageString(2159), "Label2"), 0, 1);
    inertia->addWidget(Value(this, "lblJtr", 4), 0, 2);
    inertia->addWidget(Caption(this, QString(), "lblJtrUnits"), 0, 3);
    inertia->addWidget(Caption(this, LoadLanguageString(2158), "Label2"), 0, 4);
    inertia->addWidget(Value(this, "lblJm", 4), 0, 5);
    inertia->addWidget(Caption(this, QString(), "lblJmUnits"), 0, 6);
    inertia->addWidget(Caption(this, LoadLanguageString(2157), "Label2"), 0, 7);
    inertia->addWidget(Value(this, "lblRatioJ", 3), 0, 8);
    inertia->setColumnStretch(9, 1);
    root->addLayout(inertia);

    auto *currents = new QGridLayout;
    const struct {
        QString caption;
        const char *value;
        QString units;
        const char *block;
    } currentRows[] = {
        {LoadLanguageString(2153), "lblMinVoltageReqd", LoadLanguageString(2150), "DCServo"},
        {LoadLanguageString(2152), "lblContAmpReqd", LoadLanguageString(2149), "DCServo"},
        {LoadLanguageString(2151), "lblPeakAmpReqd", LoadLanguageString(2148), "DCServo"},
        {QStringLiteral("Continuous current required:"), "lblWTXContAmpReqd", QStringLiteral("A RMS"), "MotorOnly"},
        {QStringLiteral("Peak current required:"), "lblWTXPeakAmpReqd", QStringLiteral("A RMS"), "MotorOnly"},
    };
    r = 0;
    for (const auto &row : currentRows) {
        QWidget *cells[3] = {Caption(this, row.caption), Value(this, row.value, 4), Caption(this, row.units)};
        for (int c = 0; c < 3; ++c) {
            cells[c]->setProperty("CurrentBlock", QLatin1String(row.block));
            cells[c]->setVisible(false);
            currents->addWidget(cells[c], r, c);
        }
        ++r;
    }
    currents->setColumnStretch(3, 1);
    root->addLayout(currents);

    auto *profileHead = new QGridLayout;
    const int headings[5] = {1074, 1213, 1453, 2902, 1086};
    const char *unitTypes[5] = {"Time", "Linear Speed", "Linear Displacement", "Linear Acceleration", "Torque"};
    const char *designUnits[5] = {"sec", "in/min", "mm", "in/s2", "lb-ft"};
    for (int i = 0; i < 5; ++i) {
        auto *heading = Caption(this, LoadLanguageString(headings[i]), "Label3");
        SetTag(heading, QStringLiteral("ProfileField=Yes;"));
        auto *units = Caption(this, QLatin1String(designUnits[i]), "lblDisplayUnits");
        units->setProperty("index", i);
        SetTag(units, QStringLiteral("UnitType=%1;ProfileField=Yes;").arg(QLatin1String(unitTypes[i])));
        units->setCursor(Qt::PointingHandCursor);
        units->setToolTip(QStringLiteral("Click to choose the unit"));
        units->installEventFilter(this);
        lblDisplayUnits_[static_cast<std::size_t>(i)] = units;
        profileHead->addWidget(heading, 0, i, Qt::AlignCenter);
        profileHead->addWidget(units, 1, i, Qt::AlignCenter);
    }
    root->addLayout(profileHead);
    lvDuviriDetails_ = new QTreeWidget(this);
    lvDuviriDetails_->setObjectName(QStringLiteral("lvDuviriDetails"));
    lvDuviriDetails_->setHeaderHidden(true);
    lvDuviriDetails_->setColumnCount(5);
    lvDuviriDetails_->setRootIsDecorated(false);
    lvDuviriDetails_->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvDuviriDetails_->header()->setSectionResizeMode(QHeaderView::Stretch);
    lvDuviriDetails_->setMinimumHeight(120);
    root->addWidget(lvDuviriDetails_, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *exit = new QPushButton(QStringLiteral("Exit"), this);
    exit->setObjectName(QStringLiteral("cmdExit"));
    exit->setDefault(true);
    connect(exit, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(exit);
    root->addLayout(buttons);

    unitMenu_ = new UnitMenu(this, QStringLiteral("Set as default units"));
    connect(unitMenu_, &UnitMenu::conversionClicked, this, [this](int, const QString &caption) {
        if (!loading_ && menuLabel_)
            menuLabel_->setText(caption.trimmed());
    });
    setAltTempPresent(false);
}

void frmSearchDetails::UnitTypesSet()
{
    const bool rotary = Sizing::RotaryMechanism(
        Equations::RowValues::Shared(Databases().tblLeadScrews).Get(QStringLiteral("MechType")));
    const char *kinds[3] = {"Speed", "Displacement", "Acceleration"};
    for (int i = 1; i <= 3; ++i)
        mdlCode::TagValue(lblDisplayUnits_[static_cast<std::size_t>(i)],
                          QStringLiteral("UnitType=%1 %2").arg(rotary ? QStringLiteral("Rotary") : QStringLiteral("Linear"),
                                                               QLatin1String(kinds[i - 1])));
}

void frmSearchDetails::setAltTemp(int rise)
{
    altTemp_ = rise;
    SetText(this, "lblTcAltCaption", QStringLiteral("Cont. Torque @ %1°C rise:").arg(rise));
}

void frmSearchDetails::setAltTempPresent(bool present)
{
    altTempPresent_ = present;
    for (QWidget *w : findChildren<QWidget *>())
        if (w->property("AltRow").toBool())
            w->setVisible(present);
}

void frmSearchDetails::setSelectedSystem(int systemId)
{
    selectedSystem_ = systemId;
    mdlErrorHandling::Guard(QStringLiteral("AltTempCheck"), [this] {
        const Sizing::AltTempCurve curve = Sizing::AltTempCheck(selectedSystem_);
        setAltTemp(curve.rise);
        setAltTempPresent(curve.present);
    });
    SearchAgain();
}

void frmSearchDetails::SearchAgain()
{
    mdlErrorHandling::Guard(mdlErrorHandling::ProcIn(QStringLiteral("SearchAgain"), this), [this] {
        const Sizing::DetailFigures f = Sizing::SearchAgain(selectedSystem_, usesProfile_, Sizing::Session().filters,
                                                            {altTempPresent_, altTemp_});
        if (!f.filled) {
            ui::MsgBox(LoadLanguageString(f.message), ui::Buttons::OK, LoadLanguageString(2593));
            return;
        }
        for (QWidget *w : findChildren<QWidget *>()) {
            const QString block = w->property("CurrentBlock").toString();
            if (block == QLatin1String("MotorOnly"))
                w->setVisible(f.motorOnlyMotor);
            else if (block == QLatin1String("DCServo"))
                w->setVisible(f.dcServoMotor && f.currentsKnown);
        }
        const QString currents[5][2] = {{QStringLiteral("lblPeakAmpReqd"), f.peakAmp},
                                        {QStringLiteral("lblContAmpReqd"), f.contAmp},
                                        {QStringLiteral("lblMinVoltageReqd"), f.minVoltage},
                                        {QStringLiteral("lblWTXContAmpReqd"), f.wtxContAmp},
                                        {QStringLiteral("lblWTXPeakAmpReqd"), f.wtxPeakAmp}};
        for (const auto &c : currents)
            SetText(this, c[0].toLatin1().constData(), c[1]);
        const std::pair<const char *, QString> values[] = {
            {"lblRatioTc", f.ratioTc}, {"lblRatioTp", f.ratioTp}, {"lblRatioN", f.ratioN},
            {"lblRatioJ", f.ratioJ}, {"lblRatioPower", f.ratioPower}, {"lblJtr", f.jtr},
            {"lblJtrUnits", f.inertiaUnits}, {"lblJm", f.jm}, {"lblJmUnits", f.inertiaUnits},
            {"lblTcAvail", f.tcAvail}, {"lblTcAvailUnits", f.torqueUnits}, {"lblTpAvail", f.tpAvail},
            {"lblTpAvailUnits", f.torqueUnits}, {"lblTcRequired", f.tcRequired}, {"lblTcRequiredUnits", f.torqueUnits},
            {"lblTcAltAvail", f.tcAltAvail}, {"lblTcAltAvailUnits", f.torqueUnits},
            {"lblTcAltRequired", f.tcAltRequired}, {"lblTcAltRequiredUnits", f.torqueUnits},
            {"lblRatioTcAlt", f.ratioTcAlt}, {"lblTpRequired", f.tpRequired}, {"lblTpRequiredUnits", f.torqueUnits},
            {"lblPowerRequired", f.powerRequired}, {"lblPowerRequiredUnits", f.powerUnits},
            {"lblPowerAvail", f.powerAvail}, {"lblPowerAvailUnits", f.powerUnits}, {"lblNMax", f.nMax},
            {"lblNMaxUnits", f.speedUnits}, {"lblNRequired", f.nRequired}, {"lblNRequiredUnits", f.speedUnits},
            {"lblSystemName", f.systemName}};
        for (const auto &[name, text] : values)
            SetText(this, name, text);
        ProfileFieldsShow(usesProfile_);
        if (usesProfile_)
            DuviriDetailsFill();
        else
            lvDuviriDetails_->clear();
    });
}

void frmSearchDetails::ProfileFieldsShow(bool visible)
{
    for (QWidget *w : findChildren<QWidget *>())
        if (mdlCode::TagValue(w, QStringLiteral("ProfileField")) == QLatin1String("Yes"))
            w->setVisible(visible);
}

void frmSearchDetails::DuviriDetailsFill()
{
    lvDuviriDetails_->clear();
    QStringList units;
    for (QLabel *label : lblDisplayUnits_)
        units << Units::StandardizedUnits(label->text());
    int n = 0;
    for (const QStringList &row : Sizing::ProfileRows(units)) {
        auto *item = new QTreeWidgetItem(lvDuviriDetails_, row);
        item->setData(0, Qt::UserRole, QStringLiteral("LV%1").arg(n++));
        for (int c = 0; c < 5; ++c)
            item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }
}

bool frmSearchDetails::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        if (auto *label = qobject_cast<QLabel *>(watched); label && label->objectName() == QLatin1String("lblDisplayUnits")) {
            mdlErrorHandling::Guard(mdlErrorHandling::ProcIn(QStringLiteral("lblDisplayUnits_Click"), this), [&] {
                menuLabel_ = label;
                if (mdlInternational::DisplayUnitsMenuShow(label, this) && usesProfile_)
                    DuviriDetailsFill();
            });
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmSearchDetails::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    mdlErrorHandling::Guard(mdlErrorHandling::ProcIn(QStringLiteral("Form_Activate"), this),
                            [this] { mdlCode::ProjectHeaderFill(this); });
}
