/*
 * Builds the common frame of the details windows from a Design and fills it for one system at a
 * time. The constructor makes the controls, setMechID fits the profile columns to the mechanism,
 * and setSelectedSystem starts SearchAgain, which runs the kind's Compute, writes its texts into
 * labels found by object name and fills the profile table. The mechanism and the use of the
 * profile must therefore be set before the system. Mechanism data is read from a shared recordset,
 * so its row has to be sought before it is read. The unit labels hold the table's current units,
 * and a change of unit refills the table without computing again.
 */
#include "search/windows/DetailsWindow.h"

#include "foundation/errors/ActivationGuard.h"
#include "foundation/errors/AppError.h"
#include "foundation/errors/ErrorReport.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Transaction.h"
#include "platform/ui/Dialogs.h"
#include "common/texts/LanguageStrings.h"
#include "common/units/UnitCodes.h"
#include "common/windows/NamedControl.h"
#include "common/windows/ReturnKey.h"
#include "common/windows/binding/Controls.h"
#include "common/windows/binding/UnitMenu.h"
#include "common/windows/binding/UnitsOnFields.h"
#include "common/windows/tags/Tag.h"
#include "common/windows/tags/TagValue.h"
#include "common/windows/texts/RefusedWrite.h"
#include "common/windows/texts/ShowNotice.h"
#include "common/windows/units/DefaultUnits.h"
#include "database/Databases.h"
#include "engineering/RowValues.h"
#include "search/CurrentMechanism.h"
#include "search/SearchLoop.h"
#include "search/SelectionProfile.h"
#include "catalog_lookups/ProjectHeaderTexts.h"
#include "catalog_lookups/windows/ProjectHeader.h"
#include "catalog_lookups/windows/ProjectHeaderStrip.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <optional>

namespace search {

using texts::LoadLanguageString;

namespace {

// The digits go only into the label's tag, as "Digits=4;"; the text stays empty until it is set by
// name.
QLabel *DetailsValueLabel(QWidget *parent, const char *name, int digits)
{
    auto *label = windows::NamedControl<QLabel>(parent, QLatin1String(name),
                                                {.tag = QStringLiteral("Digits=%1;").arg(digits)});
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(60);
    return label;
}

// Serves for fixed captions and also for unit and text labels that start empty and are filled
// later through their name.
QLabel *DetailsCaption(QWidget *parent, const QString &text, const char *name = "")
{
    return windows::NamedControl<QLabel>(parent, QLatin1String(name), {.text = text});
}

} // namespace

// The three rules are copied into members because the design itself is not kept, yet they are
// needed again whenever the mechanism or the system changes.
DetailsWindow::DetailsWindow(const Design &design, QWidget *parent)
    : QDialog(parent), loadRule_(design.loadRule), alwaysProfile_(design.alwaysProfile),
      rotaryByMechanism_(design.rotaryByMechanism)
{
    setObjectName(design.name);
    setWindowTitle(design.title);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // While this is set, the unit menu's handler leaves the labels alone.
    loading_ = true;
    BuildControls(design);
    // No mechanism is set yet (mechId_ is -1), so the columns start with linear families;
    // setMechID runs this again with the real one.
    ProfileUnitsShow();
    loading_ = false;
}

// Changes only the column units. The table keeps its rows until the next SearchAgain or
// DuviriDetailsFill.
void DetailsWindow::setMechID(int mechId)
{
    mechId_ = mechId;
    ProfileUnitsShow();
}

void DetailsWindow::ProfileUnitsShow()
{
    errors::Guard(errors::ProcIn(QStringLiteral("Form_Load"), this), [&] {
        // Must come first: the default-unit lookup below reads the UnitType tags that this call
        // writes.
        UnitTypesSet();
        units::DefaultUnitsApply(this);
        // A column whose family has no default unit shows the unit its points are stored in.
        // The force windows store the point forces in N before they fill the table; points not yet
        // computed read as N-m, which no force converts to.
        // Without a mechanism yet (made by name) the shared rows are not moved: the defaults show.
        QStringList stored = mechId_ > 0 ? search::StoredProfileUnits(mechId_, loadRule_) : QStringList();
        // Entry 4 is the load column. The size check keeps the assignment off a short or empty
        // list, as when no mechanism is set.
        if (loadRule_ == search::LoadUnitRule::Newtons && stored.size() == 5)
            stored[4] = QStringLiteral("N");
        // Stops at the shorter of the two, so an empty list of stored units leaves the labels as
        // they are.
        for (std::size_t i = 0; i < lblDisplayUnits_.size() && static_cast<int>(i) < stored.size(); ++i) {
            QLabel *label = lblDisplayUnits_[i];
            if (units::DefaultUnitDisplay(tags::TagValue(label, QStringLiteral("UnitType"))).trimmed().isEmpty())
                label->setText(units::DisplayUnits(stored.at(static_cast<int>(i))).trimmed());
        }
    });
}

// Fills in only captions; the grid stays empty for the kind to add its rows, and the load unit
// type, load rule and rotary choice keep the defaults of Design.
DetailsWindow::Design DetailsWindow::TorqueDesign(const QString &name)
{
    Design d;
    d.name = name;
    d.title = LoadLanguageString(2146);
    d.detailsFor = LoadLanguageString(2147);
    d.available = LoadLanguageString(2175);
    d.required = LoadLanguageString(2174);
    d.margin = LoadLanguageString(2173);
    d.loadHeading = LoadLanguageString(1086);
    return d;
}

DetailsWindow::Design DetailsWindow::ForceDesign(const QString &name, const QString &title)
{
    Design d;
    d.name = name;
    d.title = title;
    d.detailsFor = LoadLanguageString(1516);
    d.available = LoadLanguageString(1547);
    d.required = LoadLanguageString(1546);
    d.margin = LoadLanguageString(1545);
    // Values follow the member order of GridRow. The label names are the keys by which SetText
    // finds the labels, so the names a kind gives its computed texts must match them.
    d.grid = {
        {LoadLanguageString(1548), "Label2", "lblFcAvail", "lblFcAvailUnits", "lblFcReqd", "lblFcReqdUnits",
         "lblMarginFc"},
        {LoadLanguageString(1540), "Label2", "lblFpAvail", "lblFpAvailUnits", "lblFpReqd", "lblFpReqdUnits",
         "lblMarginFp"},
        {LoadLanguageString(1544), "Label2", "lblNAvail", "lblNAvailUnits", "lblNReqd", "lblNReqdUnits", "lblMarginN"},
    };
    d.loadHeading = LoadLanguageString(2715);
    d.loadUnitType = "Force";
    d.rotaryByMechanism = false;
    d.loadRule = search::LoadUnitRule::Newtons;
    d.alwaysProfile = true;
    return d;
}

// Adds the sections from top to bottom: header, system name, grid, optional inertias and figures,
// profile table, Exit. The object names given here are what Label, SetText and eventFilter search
// for later.
void DetailsWindow::BuildControls(const Design &design)
{
    auto *root = new QVBoxLayout(this);
    root->addWidget(catalog_lookups::ProjectHeaderStrip(this));
    auto *detailsFor = new QHBoxLayout;
    detailsFor->addWidget(DetailsCaption(this, design.detailsFor, "Label1"));
    QLabel *systemName = DetailsCaption(this, QString(), "lblSystemName");
    QFont bold = systemName->font();
    bold.setBold(true);
    systemName->setFont(bold);
    detailsFor->addWidget(systemName, 1);
    root->addLayout(detailsFor);

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    // The available and required heads each span a value column and its unit column (1 and 2, 3
    // and 4); the margin has no unit and takes column 5 alone.
    grid->addWidget(DetailsCaption(this, design.available, "lblAvailable"), 0, 1, 1, 2, Qt::AlignCenter);
    grid->addWidget(DetailsCaption(this, design.required, "lblRequired"), 0, 3, 1, 2, Qt::AlignCenter);
    grid->addWidget(DetailsCaption(this, design.margin, "lblMargin"), 0, 5, Qt::AlignRight);
    // Row 0 holds the column heads.
    int r = 1;
    for (const GridRow &row : design.grid) {
        const QList<QWidget *> cells = {
            DetailsCaption(this, row.caption, row.captionName), DetailsValueLabel(this, row.avail, 4),
            DetailsCaption(this, QString(), row.availUnits),    DetailsValueLabel(this, row.required, 4),
            DetailsCaption(this, QString(), row.requiredUnits), DetailsValueLabel(this, row.margin, 3)};
        for (int c = 0; c < cells.size(); ++c)
            grid->addWidget(cells[c], r, c);
        ++r;
    }
    // Column 6 holds no widget; it takes the spare width so that columns 0 to 5 stay together on
    // the left.
    grid->setColumnStretch(6, 1);
    root->addLayout(grid);

    if (design.inertia) {
        auto *inertia = new QGridLayout;
        inertia->addWidget(DetailsCaption(this, LoadLanguageString(2160), "Label2"), 0, 0);
        inertia->addWidget(DetailsCaption(this, LoadLanguageString(2159), "Label2"), 0, 1);
        inertia->addWidget(DetailsValueLabel(this, "lblJtr", 4), 0, 2);
        inertia->addWidget(DetailsCaption(this, QString(), "lblJtrUnits"), 0, 3);
        inertia->addWidget(DetailsCaption(this, LoadLanguageString(2158), "Label2"), 0, 4);
        inertia->addWidget(DetailsValueLabel(this, "lblJm", 4), 0, 5);
        inertia->addWidget(DetailsCaption(this, QString(), "lblJmUnits"), 0, 6);
        inertia->addWidget(DetailsCaption(this, LoadLanguageString(2157), "Label2"), 0, 7);
        inertia->addWidget(DetailsValueLabel(this, "lblRatioJ", 3), 0, 8);
        inertia->setColumnStretch(9, 1);
        root->addLayout(inertia);
    }

    if (!design.figures.empty()) {
        auto *figures = new QGridLayout;
        // Starts again at 0, since this grid has no row of heads.
        r = 0;
        for (const FigureRow &row : design.figures) {
            // A row without a value name ends up as this caption alone.
            QList<QWidget *> cells = {DetailsCaption(this, row.caption)};
            if (row.value && row.digits == 0) {
                // Texts stay on one line: a wrapped label in a grid row is given the height of one line.
                QLabel *text = DetailsCaption(this, QString(), row.value);
                figures->addWidget(text, r, 1, 1, 3);
                // This label spans three columns and is not in cells, so the loop below misses it.
                // Without its own group mark, SetGroupVisible would hide the caption and leave the
                // text standing.
                text->setProperty("FigureGroup", QLatin1String(row.group));
            } else if (row.value) {
                // With no fixed unit text the unit label is named after the value, so "lblJm"
                // would give "lblJmUnits", and can be filled by that name. A fixed unit needs no
                // name. The joined name is a temporary that lasts to the end of the statement, so
                // the pointer is valid during the call.
                cells << DetailsValueLabel(this, row.value, row.digits)
                      << DetailsCaption(this, row.unit,
                                        row.unit.isEmpty() ? (QByteArray(row.value) + "Units").constData() : "");
            }
            for (int c = 0; c < cells.size(); ++c) {
                cells[c]->setProperty("FigureGroup", QLatin1String(row.group));
                figures->addWidget(cells[c], r, c);
            }
            ++r;
        }
        figures->setColumnStretch(3, 1);
        root->addLayout(figures);
    }

    auto *profileHead = new QGridLayout;
    // The three arrays here run in parallel: time, speed, displacement, acceleration, load. The
    // same index is used for lblDisplayUnits_, the stored units and the table's columns, so a
    // change of order has to be made in all of them.
    const QString headings[5] = {LoadLanguageString(1074), LoadLanguageString(1213), LoadLanguageString(1453),
                                 LoadLanguageString(2902), design.loadHeading};
    const QString unitTypes[5] = {QStringLiteral("Time"), QStringLiteral("Linear Speed"),
                                  QStringLiteral("Linear Displacement"), QStringLiteral("Linear Acceleration"),
                                  QLatin1String(design.loadUnitType)};
    const char *designUnits[5] = {"sec", "in/min", "mm", "in/s2", "lb-ft"};
    for (int i = 0; i < 5; ++i) {
        QLabel *heading = DetailsCaption(this, headings[i], "Label3");
        // The ProfileField mark is what ProfileFieldsShow looks for when it shows or hides the
        // heads and units.
        SetTag(heading, QStringLiteral("ProfileField=Yes;"));
        QLabel *units = DetailsCaption(this, QLatin1String(designUnits[i]), "lblDisplayUnits");
        // The five unit labels share one object name, by which eventFilter recognises them; the
        // index tells them apart.
        binding::SetControlIndex(units, i);
        // Columns 1 to 3 start as linear, and UnitTypesSet rewrites their family later. Time and
        // load keep the type given here.
        SetTag(units, QStringLiteral("UnitType=%1;ProfileField=Yes;").arg(unitTypes[i]));
        if (design.unitMenu) {
            units->setCursor(Qt::PointingHandCursor);
            units->setToolTip(LoadLanguageString(3910));
            // QLabel has no clicked signal, so the window watches the label's mouse events itself.
            units->installEventFilter(this);
        }
        lblDisplayUnits_[static_cast<std::size_t>(i)] = units;
        profileHead->addWidget(heading, 0, i, Qt::AlignCenter);
        profileHead->addWidget(units, 1, i, Qt::AlignCenter);
    }
    root->addLayout(profileHead);
    lvDuviriDetails_ = windows::NamedControl<QTreeWidget>(this, QStringLiteral("lvDuviriDetails"));
    lvDuviriDetails_->setHeaderHidden(true);
    lvDuviriDetails_->setColumnCount(5);
    lvDuviriDetails_->setRootIsDecorated(false);
    lvDuviriDetails_->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvDuviriDetails_->header()->setSectionResizeMode(QHeaderView::Stretch);
    lvDuviriDetails_->setMinimumHeight(120);
    root->addWidget(lvDuviriDetails_, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *exit = windows::NamedControl<QPushButton>(this, QStringLiteral("cmdExit"),
                                                    {.text = LoadLanguageString(2299)});
    windows::ReturnIgnoredSet(exit); // a picture button without key handling: Return on it does nothing
    connect(exit, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(exit);
    root->addLayout(buttons);

    if (design.unitMenu) {
        unitMenu_ = new binding::UnitMenu(this, QStringLiteral("Set as default units"));
        connect(unitMenu_, &binding::UnitMenu::conversionClicked, this, [this](int, const QString &caption) {
            // The choice goes to the label that opened the menu, which eventFilter has noted;
            // before the first click there is none. Only the label changes here, and the table
            // follows in eventFilter.
            if (!loading_ && menuLabel_)
                menuLabel_->setText(caption.trimmed());
        });
    }
}

void DetailsWindow::UnitTypesSet()
{
    // The order of the conditions matters: MechType is read from the shared row only after the
    // seek has placed it on this mechanism. With no mechanism, or one that isn't found, the
    // columns are linear.
    const bool rotary = rotaryByMechanism_ && mechId_ > 0 && search::SeekMechanism(mechId_) &&
                        search::RotaryMechanism(
                            engineering::row_values::Shared(Databases().tblLeadScrews).Get(QStringLiteral("MechType")));
    const char *kinds[3] = {"Speed", "Displacement", "Acceleration"};
    // Covers only speed, displacement and acceleration. For i = 2 and a rotary mechanism the tag
    // text is "UnitType=Rotary Displacement".
    for (int i = 1; i <= 3; ++i)
        tags::TagValue(
            lblDisplayUnits_[static_cast<std::size_t>(i)],
            QStringLiteral("UnitType=%1 %2")
                .arg(rotary ? QStringLiteral("Rotary") : QStringLiteral("Linear"), QLatin1String(kinds[i - 1])));
}

// Null when the window has no label of that name, so callers must check.
QLabel *DetailsWindow::Label(const char *name) const { return findChild<QLabel *>(QLatin1String(name)); }

void DetailsWindow::SetText(const char *name, const QString &text)
{
    // A name without a label is passed over, so a kind may return texts for parts its design
    // leaves out, such as the inertias.
    if (QLabel *label = Label(name))
        label->setText(text);
}

// The group must not be empty: a widget without the property reads as an empty text, so an empty
// group would match it as well.
void DetailsWindow::SetGroupVisible(const char *group, bool visible)
{
    for (QWidget *w : findChildren<QWidget *>())
        if (w->property("FigureGroup").toString() == QLatin1String(group))
            w->setVisible(visible);
}

// Computes again even when the id is unchanged, so setting the same system refreshes the window.
void DetailsWindow::setSelectedSystem(int systemId)
{
    selectedSystem_ = systemId;
    SearchAgain();
}

void DetailsWindow::SearchAgain()
{
    // Cleared before anything can fail, so an early return or a reported error leaves Evaluated()
    // false.
    evaluated_ = false;
    constexpr int kFiguresNotStored = 3964; // the catalog refused the system's figures
    // Declared outside the guarded block so that it outlives it and is still in place while the
    // guard deals with an error.
    const texts::RefusedWriteTold told(kFiguresNotStored);
    errors::Guard(errors::ProcIn(QStringLiteral("SearchAgain"), this), [this] {
        // The engine reads the window's mechanism where the shared row stands.
        if (mechId_ >= 0)
            search::SeekMechanism(mechId_);
        // A mechanism whose duviri profile is not valid (or gone) has none to weigh the system against: the
        // user hears why, and no window of figures worked from an empty profile shows.
        if ((alwaysProfile_ || usesProfile_) && !search::ProfileToSizeAgainst()) {
            constexpr int kNoProfileToWeigh = 3938;
            texts::ShowNotice(search::ProfileNotValid(
                kNoProfileToWeigh, engineering::row_values::Text(
                                       engineering::row_values::Shared(Databases().tblLeadScrews), "MechName", {})));
            return;
        }
        // Both results are declared outside the inner block, so the transaction has ended before a
        // message box waits for the user.
        std::optional<search::KindDetails> computed;
        std::optional<QString> notEvaluated;
        {
            // The system's figures reach its catalog row only when every one of them could be worked: one that
            // cannot (a unit its motor lacks) leaves the row as it was, as the box that tells it says.
            dao::Transaction figures(engineering::row_values::Shared(Databases().dbSystems));
            try {
                computed = Compute();
                // Reached only when Compute returned; an exception skips the commit.
                figures.Commit();
            } catch (const errors::AppError &error) {
                // Only a failure in the system's own row becomes a message here. Other errors go
                // on to the surrounding guard, which reports them.
                if (!search::IsRowFailure(error))
                    throw;
                notEvaluated = error.Description();
            }
        }
        if (notEvaluated) {
            // The system's own figures cannot be evaluated (the search listed it as failing): the reason in
            // words, no internal error and no window of empty figures.
            ui::MsgBox(LoadLanguageString(3603).arg(*notEvaluated), ui::Buttons::OK, LoadLanguageString(2146),
                       ui::Icon::Information);
            return;
        }
        // There is a value here: had Compute thrown, the handler would have rethrown or set
        // notEvaluated, and both leave before this line.
        const search::KindDetails &details = *computed;
        for (const texts::Notice &notice : details.notices)
            texts::ShowNotice(notice);
        if (!details.message.isEmpty())
            ui::MsgBox(details.message, ui::Buttons::OK, details.title);
        // Tested after the notices and the message, so the user still hears them when there is
        // nothing to fill in.
        if (!details.filled)
            return;
        evaluated_ = true;
        // Kept in a member because a later change of unit refills the table from these loads
        // without calling Compute. It must be set before DuviriDetailsFill below.
        pointLoads_ = details.pointLoads;
        for (const auto &[name, text] : details.texts)
            SetText(name.toLatin1().constData(), text);
        // Runs after the texts are set and before the profile fields, so for widgets marked
        // ProfileField the call below has the last word.
        Shown(details);
        ProfileFieldsShow(details.profileShown);
        // The table carries no ProfileField mark, so without a profile it stays visible and is
        // emptied, which removes the previous system's rows.
        if (details.profileShown)
            DuviriDetailsFill();
        else
            lvDuviriDetails_->clear();
    });
}

void DetailsWindow::ProfileFieldsShow(bool visible)
{
    for (QWidget *w : findChildren<QWidget *>())
        if (tags::TagValue(w, QStringLiteral("ProfileField")) == QLatin1String("Yes"))
            w->setVisible(visible);
}

// Takes its units from the label texts, so whatever the labels show at this moment decides the
// conversion. A changed label needs this call before the rows agree with it.
void DetailsWindow::DuviriDetailsFill()
{
    lvDuviriDetails_->clear();
    QStringList units;
    for (QLabel *label : lblDisplayUnits_)
        units << units::StandardizedUnits(label->text());
    int n = 0;
    // The loads go in as a pointer, null while no system's loads are held; units must list the
    // five columns in table order.
    for (const QStringList &row :
         search::ProfileRows(mechId_, units, loadRule_, pointLoads_ ? &*pointLoads_ : nullptr)) {
        auto *item = new QTreeWidgetItem(lvDuviriDetails_, row);
        // Numbers the rows from 0 in profile order: the first carries "LV0", the second "LV1".
        item->setData(0, Qt::UserRole, QStringLiteral("LV%1").arg(n++));
        for (int c = 0; c < 5; ++c)
            item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }
}

// Acts on the release of any mouse button over a unit label and consumes that event; everything
// else goes on to QDialog.
bool DetailsWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        if (auto *label = qobject_cast<QLabel *>(watched);
            label && label->objectName() == QLatin1String("lblDisplayUnits")) {
            errors::Guard(errors::ProcIn(QStringLiteral("lblDisplayUnits_Click"), this), [&] {
                // Set before the menu opens, because the menu's handler writes the chosen unit
                // into this label.
                menuLabel_ = label;
                // The rows are rebuilt only when the call returns true; otherwise the table stays
                // as it is.
                if (binding::DisplayUnitsMenuShow(label, this))
                    DuviriDetailsFill();
            });
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void DetailsWindow::showEvent(QShowEvent *event)
{
    // The base class handles the event first. The header is filled here and not in the
    // constructor, where mechId_ is still -1.
    QDialog::showEvent(event);
    errors::GuardActivation(this, [this] {
        catalog_lookups::ProjectHeaderFill(this, catalog_lookups::StoredMechanismHeader(mechId_));
        Activated();
    });
}

} // namespace search
