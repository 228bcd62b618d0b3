// The power supply sizing window and its percent-rated-power dialog, driven through their controls.
#include "foundation/errors/ErrorPresenter.h"
#include "foundation/errors/ErrorReport.h"
#include "foundation/state/AppState.h"
#include "platform/pdf/PdfWriter.h"
#include "platform/shell/Desktop.h"
#include "platform/windows/ui/TestDialogs.h"
#include "common/QStringPrint.h"
#include "common/texts/LanguageStrings.h"
#include "common/windows/errors/ErrorReportCapture.h"
#include "common/windows/keyfilters/NumberBoxes.h"
#include "common/windows/texts/LengthLimit.h"
#include "common/windows/texts/ShowNotice.h"
#include "database/MaintenanceCommands.h"
#include "reports/FullDiskAtEndWriter.h"
#include "reports/LayoutCheck.h"
#include "reports/LongestNames.h"
#include "reports/PdfLayoutCheck.h"
#include "reports/RecordingWriter.h"
#include "power/PowerSupplyWindowRules.h"
#include "power/windows/frmEditPercents.h"
#include "power/windows/frmPowerSupplySize.h"
#include "PowerFixture.h"
#include "fixtures/EngineFaults.h"
#include "fixtures/FileChangeCounter.h"
#include "fixtures/PdfTools.h"
#include "fixtures/SmallDisk.h"
#include "support/FileWays.h"
#include "support/ShownOrder.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFocusEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>

namespace {

// The words of the axes' names (the column left of the figures) that print smaller than 8 pt of the 10 pt
// figures beside them, as read from the document: each with its page.
QStringList NameWordsBelowAReadableSize(const QString &pdf)
{
    QString complaint;
    const std::vector<reporttest::PdfWord> words = reporttest::PdfWords(pdf, &complaint);
    if (words.empty())
        return {QStringLiteral("no words: ") + complaint};
    QStringList small;
    for (int page = 1; page <= words.back().page; ++page) {
        std::vector<const reporttest::PdfWord *> figures; // each axis's energy, a figure in the report's own size
        for (const reporttest::PdfWord &word : words)
            if (word.page == page && word.text == QLatin1String("19.23"))
                figures.push_back(&word);
        if (figures.empty())
            continue;
        const double height = figures.front()->box.height();
        double namesEnd = figures.front()->box.left(); // the left of the first column after the names
        for (const reporttest::PdfWord &word : words)
            if (word.page == page && word.text == QLatin1String("0.0") &&
                std::abs(word.box.top() - figures.front()->box.top()) < 1)
                namesEnd = std::min(namesEnd, word.box.left());
        const double top = figures.front()->box.top() - 1;
        double bottom = figures.back()->box.top() + 3 * height; // a 40-character name's third line
        for (const reporttest::PdfWord &word : words)           // up to what follows the table across the page
            if (word.page == page && word.box.top() > figures.back()->box.top() + 1 && word.box.right() > namesEnd)
                bottom = std::min(bottom, word.box.top() - 1);
        for (const reporttest::PdfWord &word : words)
            if (word.page == page && word.box.right() <= namesEnd && word.box.top() >= top &&
                word.box.top() <= bottom && word.box.height() < 0.8 * height - 0.01)
                small << QStringLiteral("page %1: %2 (%3 pt high beside %4)")
                             .arg(page)
                             .arg(word.text)
                             .arg(word.box.height())
                             .arg(height);
    }
    return small;
}

class PowerWindow : public power_fixture::PowerProject {
protected:
    // The mechanism the opener shows (the main window's choice, given as a value); 0: none.
    std::int32_t mechanismShown_ = 0;

    PowerWindow()
    {
        // Drive families in display order: two offered, one not sized here, one not domestic, one of no group.
        AddAmpType(QStringLiteral("I"), QStringLiteral("I electric-cylinder drives"), true, 5);
        AddAmpType(QStringLiteral("G"), QStringLiteral("G compact servo drives 230 V"), true, 10);
        AddAmpType(QStringLiteral("K"), QStringLiteral("K drives"), false, 15);
        AddAmpType(QStringLiteral("LMYZ"), QStringLiteral("L, M, Y and Z servo drives"), true, 20);
        AddAmpType(QStringLiteral("ZZ"), QStringLiteral("Other drives"), true, 30);
        AddAmp(2, {{QStringLiteral("strDriveType"), QStringLiteral("G")},
                   {QStringLiteral("sngVBusMax"), 320.0},
                   {QStringLiteral("sngCapEn230"), 10.0}});
        AddServoSystem(2, 1, 2, true, {{QStringLiteral("SysVoltage"), 230.0}});
        Databases().tblProjects->Seek(QStringLiteral("="), {projectId_});
    }

    void AddAmpType(const QString &code, const QString &description, bool domestic, int order)
    {
        fixtures::AddRow(Catalog(), QStringLiteral("AmpTypes"),
                         {{QStringLiteral("AmpType"), code},
                          {QStringLiteral("AmpTypeDesc"), description},
                          {QStringLiteral("DomesticAmp"), domestic},
                          {QStringLiteral("DisplayOrder"), order}});
    }

    std::unique_ptr<power::frmPowerSupplySize> Open(QObject *caller = nullptr)
    {
        auto window = std::make_unique<power::frmPowerSupplySize>();
        // As the main window opens it: on its current project and the mechanism it shows.
        window->setProperty("ProjectID", Current().CurrentProjectID);
        window->setProperty("MechID", mechanismShown_);
        window->setProperty("strProjectName", QStringLiteral("Project")); // told when the project has gone
        window->setProperty("frmCallingForm", QVariant::fromValue<QObject *>(caller));
        window->show();
        return window;
    }

    // Open, on linear axes whose systems were selected with no profile left to weigh them against: each is told
    // once, by name, that it is sized with the figures stored at its selection (3939), before the figures show.
    std::unique_ptr<power::frmPowerSupplySize> OpenToldWithoutProfile(const QStringList &axes)
    {
        for (qsizetype i = 0; i < axes.size(); ++i)
            dialogs_.QueueAnswer(ui::Answer::OK);
        const std::size_t before = dialogs_.Shown().size();
        auto window = Open();
        QStringList told;
        for (std::size_t i = before; i < dialogs_.Shown().size(); ++i)
            told << dialogs_.Shown()[i].text;
        QStringList expected;
        for (const QString &axis : axes)
            expected << texts::LoadLanguageString(3939).arg(axis);
        EXPECT_EQ(told, expected);
        return window;
    }

    // A direct entry `returning` whose load drives its motor (0.9 N-m at 1000 rpm) beside one "B" it drives, the
    // report's templates in the program folder, and the window open on bus power by rated power.
    std::unique_ptr<power::frmPowerSupplySize> OpenWithReturnedPower(const QString &returning)
    {
        for (const char *name : {"pdfstyles.rpt", "powersz.rpt"})
            EXPECT_TRUE(QFile::copy(fixtures::SourceDataFolder() + QStringLiteral("reports/") + QLatin1String(name),
                                    folder_.File(QLatin1String(name))));
        const QString direct = QStringLiteral("Direct Entry");
        AddAxis(returning, 2, {{QStringLiteral("sngTqO"), -0.9}, {QStringLiteral("sngNmT"), 1000.0}}, direct);
        AddAxis(QStringLiteral("B"), 2, {{QStringLiteral("sngTqO"), 0.9}, {QStringLiteral("sngNmT"), 1000.0}}, direct);
        auto window = Open();
        Control<QRadioButton>(*window, "optBusPowerBy(0)")->setChecked(true);
        return window;
    }

    template <typename T>
    static T *Control(const QWidget &window, const char *name)
    {
        T *control = window.findChild<T *>(QLatin1String(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }

    static QTreeWidget *List(const QWidget &w) { return Control<QTreeWidget>(w, "lvMechanisms"); }
    static QString Label(const QWidget &w, const char *name) { return Control<QLabel>(w, name)->text(); }

    static void Choose(const QWidget &w, const char *option) { Control<QRadioButton>(w, option)->setChecked(true); }

    static void ChooseFamily(const QWidget &w, const QString &code)
    {
        auto *codes = Control<QComboBox>(w, "cmbDriveType");
        Control<QComboBox>(w, "cmbAmpTypeDesc")->setCurrentIndex(codes->findText(code));
    }

    static void SelectRows(const QWidget &w, std::initializer_list<int> rows)
    {
        QTreeWidget *list = List(w);
        list->clearSelection();
        for (int row : rows)
            list->topLevelItem(row)->setSelected(true);
    }

    static void LeaveBox(QLineEdit *box, const QString &text)
    {
        box->setText(text);
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(box, &out);
    }

    // A linear stage on a family "G" drive whose motor gives neither a rated speed nor a rated power.
    void AddUnratedLinearAxis()
    {
        AddMotor(9, {{QStringLiteral("strMType"), QStringLiteral("Linear")},
                     {QStringLiteral("sngPeakForceAtRatedSpeed"), 577.0},
                     {QStringLiteral("sngNMax"), 5.0},
                     {QStringLiteral("sngKt"), 54.63},
                     {QStringLiteral("sngRm"), 2.717}});
        AddServoSystem(9, 9, 2, false, {{QStringLiteral("SysVoltage"), 230.0}});
        fixtures::AddMechanism(projectId_, QStringLiteral("stage"), QStringLiteral("Linear"),
                               {{QStringLiteral("SelectedSystem"), 9}, {QStringLiteral("sngJoulesSegNegSys"), 0.0}});
    }

    // A click on a row of the list as a user makes it, with Ctrl to add it to the selection.
    static void ClickRow(const QWidget &w, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTreeWidget *list = List(w);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers,
                          list->visualItemRect(list->topLevelItem(row)).center());
    }

    // The projects file's and the catalog's change counters: they move with every commit that reaches the file.
    std::pair<long long, long long> ChangeCounters() const
    {
        return {fixtures::FileChangeCounter(folder_.File(QStringLiteral("mech.mdb"))),
                fixtures::FileChangeCounter(folder_.File(QStringLiteral("systems.mdb")))};
    }

    // The settings a user may have saved with the project before: both methods and the duty cycle.
    void SaveSettings(const QString &busPowerBy, const QString &regenerationBy, double dutyCycle)
    {
        Projects().Execute(QStringLiteral("UPDATE Projects SET strBusPowerBy = ?, strRegenType = ?, sngDutyCycle = ? "
                                          "WHERE ProjectID = ?"),
                           {busPowerBy, regenerationBy, dutyCycle, projectId_});
    }

    QVariant ProjectValue(const char *column)
    {
        auto row = Projects().OpenRecordset(QStringLiteral("SELECT * FROM Projects WHERE ProjectID = ?"),
                                            dao::RecordsetType::Snapshot, {projectId_});
        return row->Get(QLatin1String(column));
    }
};

TEST_F(PowerWindow, OpensWithDefaultsAndGetsSavedChoicesBackInEitherLanguage)
{
    {
        auto window = Open();
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Power supply sizing"));
        EXPECT_EQ(Label(*window, "lblProjectName"), QStringLiteral("Project"));
        EXPECT_EQ(Control<QLineEdit>(*window, "txtPctDutyCycle")->text(), QStringLiteral("10.0"));
        EXPECT_TRUE(Control<QRadioButton>(*window, "optRegenerationBy(1)")->isChecked());
        EXPECT_TRUE(Control<QRadioButton>(*window, "optBusPowerBy(1)")->isChecked());
        auto *families = Control<QComboBox>(*window, "cmbAmpTypeDesc");
        ASSERT_EQ(families->count(), 3); // not the cylinder drives, not the foreign ones
        EXPECT_EQ(families->itemText(0), QStringLiteral("G compact servo drives 230 V"));
        EXPECT_EQ(window->AmpType(), QStringLiteral("G"));

        Choose(*window, "optBusPowerBy(3)");
        Choose(*window, "optRegenerationBy(0)");
        Control<QLineEdit>(*window, "txtPctDutyCycle")->setText(QStringLiteral("20.0"));
        window->cmdSave_Click();
    }
    EXPECT_EQ(ProjectValue("strBusPowerBy").toString(), QStringLiteral("Maximum rated system power"));
    EXPECT_EQ(ProjectValue("strRegenType").toString(), QStringLiteral("Simultaneous peak deceleration"));
    EXPECT_FLOAT_EQ(ProjectValue("sngDutyCycle").toFloat(), 20.0f);

    Flags().LanguageOffset = 20000;
    auto window = Open();
    EXPECT_TRUE(Control<QRadioButton>(*window, "optBusPowerBy(3)")->isChecked());
    EXPECT_TRUE(Control<QRadioButton>(*window, "optRegenerationBy(0)")->isChecked());
    EXPECT_EQ(Control<QLineEdit>(*window, "txtPctDutyCycle")->text(), QStringLiteral("20.0"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Netzteilauslegung"));
}

TEST_F(PowerWindow, DriveFamilyDecidesTheListAndWhatTheWindowSays)
{
    AddAxis(QStringLiteral("G one"), 2);
    AddAxis(QStringLiteral("G two"), 2);
    AddAxis(QStringLiteral("M axis"), 1);
    auto window = Open();
    QTreeWidget *list = List(*window);
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_TRUE(list->selectedItems().isEmpty());
    EXPECT_EQ(Label(*window, "lblAxes"), QStringLiteral("0"));
    EXPECT_EQ(Label(*window, "lblBusWatts"), QStringLiteral("0.0"));
    EXPECT_TRUE(Control<QWidget>(*window, "fraNote")->isVisibleTo(window.get()));
    EXPECT_EQ(list->selectionMode(), QAbstractItemView::ExtendedSelection);

    SelectRows(*window, {0});
    EXPECT_TRUE(Label(*window, "lblNotice1").contains(QStringLiteral("DC link")));
    SelectRows(*window, {0, 1});
    EXPECT_EQ(Label(*window, "lblNotice1"), QStringLiteral("Requires interconnections of D.C. bus power supplies."));
    EXPECT_EQ(Label(*window, "lblAxes"), QStringLiteral("2"));
    EXPECT_EQ(List(*window)->selectedItems().size(), 2);

    ChooseFamily(*window, QStringLiteral("LMYZ"));
    list = List(*window);
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->topLevelItem(0)->text(0), QStringLiteral("M axis"));
    EXPECT_EQ(list->topLevelItem(0)->text(1), QStringLiteral("System 1"));
    EXPECT_TRUE(list->selectedItems().isEmpty());
    EXPECT_EQ(Label(*window, "lblAxes"), QStringLiteral("0"));
    EXPECT_EQ(list->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_TRUE(Control<QWidget>(*window, "lblNotice2")->isVisibleTo(window.get()));
    EXPECT_EQ(Label(*window, "lblNotice2"), power::kSeparateNotice);
    EXPECT_TRUE(Control<QWidget>(*window, "lblOneRowInstructions")->isVisibleTo(window.get()));
    EXPECT_FALSE(Control<QWidget>(*window, "lblDefaultInstructions")->isVisibleTo(window.get()));

    ChooseFamily(*window, QStringLiteral("G"));
    EXPECT_EQ(Label(*window, "lblNotice1"), QStringLiteral("Requires interconnections of D.C. bus power supplies."));
    EXPECT_EQ(List(*window)->selectionMode(), QAbstractItemView::ExtendedSelection);

    ChooseFamily(*window, QStringLiteral("ZZ"));
    EXPECT_FALSE(Control<QWidget>(*window, "fraNote")->isVisibleTo(window.get()));
    EXPECT_EQ(List(*window)->topLevelItemCount(), 0);
}

// Open on one family, click a row, choose another family and back: the list shows each row as the window
// holds it, every row with its own axis's name beside its own figures, with nothing left of the rows before.
TEST_F(PowerWindow, AChangeOfFamilyShowsEveryRowWithItsOwnName)
{
    for (const auto &[name, system] : {std::pair{"G one", 2}, std::pair{"G two", 2}, std::pair{"M one", 1},
                                       std::pair{"G three", 2}, std::pair{"M two", 1}})
        AddAxis(QLatin1String(name), system);
    auto window = Open();
    ASSERT_EQ(window->AmpType(), QStringLiteral("G"));
    QTreeWidget *list = List(*window);
    const auto letPaint = [] {
        for (int i = 0; i < 20; ++i)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
    };
    // What the screen shows of the list's rows, against the rows drawn afresh from what the list holds.
    const auto shownAsHeld = [&] {
        letPaint();
        QWidget *rows = list->viewport();
        const QPoint at = rows->mapTo(window.get(), QPoint(0, 0));
        const QImage shown = window->screen()
                                 ->grabWindow(window->winId(), at.x(), at.y(), rows->width(), rows->height())
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32);
        return shown == rows->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    letPaint();
    const QPoint row = list->visualItemRect(list->topLevelItem(1)).center();
    QMouseEvent press(QEvent::MouseButtonPress, row, list->viewport()->mapToGlobal(row), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, row, list->viewport()->mapToGlobal(row), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &release);
    ASSERT_TRUE(list->topLevelItem(1)->isSelected());
    EXPECT_TRUE(shownAsHeld());

    const struct {
        const char *family;
        QStringList names;
    } families[] = {{"LMYZ", {"M one", "M two"}}, {"G", {"G one", "G two", "G three"}}};
    for (const auto &f : families) {
        SCOPED_TRACE(f.family);
        ChooseFamily(*window, QLatin1String(f.family));
        ASSERT_EQ(list->topLevelItemCount(), f.names.size());
        for (int i = 0; i < f.names.size(); ++i) {
            EXPECT_EQ(list->topLevelItem(i)->text(0), f.names.at(i));
            EXPECT_EQ(list->topLevelItem(i)->text(1),
                      QStringLiteral("System %1").arg(f.names.at(i).startsWith('M') ? 1 : 2));
        }
        EXPECT_TRUE(shownAsHeld());
    }
}

// The window opens on the drive family of the systems chosen for the axes, not on the first family of the list.
TEST_F(PowerWindow, OpensOnTheFamilyOfTheChosenSystems)
{
    const std::int32_t mAxis = AddAxis(QStringLiteral("M axis"), 1);
    EXPECT_EQ(Open()->AmpType(), QStringLiteral("LMYZ"));
    EXPECT_EQ(List(*Open())->topLevelItemCount(), 1);

    // Axes of both families: the family of the current mechanism's system, else the first family listing one.
    AddAxis(QStringLiteral("G axis"), 2);
    mechanismShown_ = mAxis;
    EXPECT_EQ(Open()->AmpType(), QStringLiteral("LMYZ"));
    mechanismShown_ = 0;
    EXPECT_EQ(Open()->AmpType(), QStringLiteral("G"));
}

// The system of the current mechanism deleted in the catalog browser: the window says so once, opens on the
// family of the axes whose systems are there and lists the axis as not sized, greyed and not selectable, in
// the user's language. Its family cannot be told any more, so every family lists it.
TEST_F(PowerWindow, AnAxisWhoseSystemWasDeletedIsListedNotSized)
{
    const std::int32_t gone = AddAxis(QStringLiteral("X axis"), 1); // an "M" drive
    AddAxis(QStringLiteral("Y axis"), 2);                           // a "G" drive
    mechanismShown_ = gone;
    Catalog().Execute(QStringLiteral("DELETE FROM Systems WHERE SystemID = 1"));
    const auto english = qScopeGuard([] { Flags().LanguageOffset = 0; });
    for (const int offset : {0, 20000}) {
        Flags().LanguageOffset = offset;
        dialogs_.QueueAnswer(ui::Answer::OK);
        const std::size_t before = dialogs_.Shown().size();
        auto window = Open();
        ASSERT_EQ(dialogs_.Shown().size(), before + 1) << offset;
        const QString told = texts::LoadLanguageString(3540).arg(QStringLiteral("X axis"));
        EXPECT_EQ(dialogs_.Shown().back().text, told);
        EXPECT_EQ(window->AmpType(), QStringLiteral("G"));

        QTreeWidget *list = List(*window);
        ASSERT_EQ(list->topLevelItemCount(), 2);
        const QTreeWidgetItem *row = list->topLevelItem(0);
        EXPECT_EQ(row->text(0), QStringLiteral("X axis"));
        EXPECT_EQ(row->text(1), texts::LoadLanguageString(3606));
        EXPECT_EQ(row->text(2), texts::LoadLanguageString(3607));
        EXPECT_EQ(row->text(3), texts::LoadLanguageString(3607));
        EXPECT_EQ(row->toolTip(1), told);
        EXPECT_FALSE(row->flags().testFlag(Qt::ItemIsSelectable));
        EXPECT_EQ(list->topLevelItem(1)->text(0), QStringLiteral("Y axis"));

        Choose(*window, "optBusPowerBy(3)");
        Choose(*window, "optRegenerationBy(0)");
        list->selectAll();
        EXPECT_EQ(Label(*window, "lblAxes"), QStringLiteral("1"));
        EXPECT_EQ(Label(*window, "lblBusWatts"), QStringLiteral("400.0"));
        EXPECT_EQ(Label(*window, "lblWattsPeak"), QStringLiteral("1452.8"));

        ChooseFamily(*window, QStringLiteral("LMYZ"));
        ASSERT_EQ(list->topLevelItemCount(), 1);
        EXPECT_EQ(list->topLevelItem(0)->text(0), QStringLiteral("X axis"));
        EXPECT_EQ(Label(*window, "lblAxes"), QStringLiteral("0"));
    }
    EXPECT_EQ(Stored(gone, "SelectedSystem").toInt(), 1);
    EXPECT_TRUE(Stored(gone, "sngPercentPower").isNull());
}

// A catalog update whose new catalog no longer holds the system an axis selects: the window names that system
// (as the update kept its name) in the list, in the row's tip and in what it says at opening, in the language
// shown, and again in the other language when the user switches it while the window stays open.
TEST_F(PowerWindow, AnAxisWhoseSystemTheCatalogUpdateDroppedNamesIt)
{
    AddAxis(QStringLiteral("X axis"), 1);
    AddAxis(QStringLiteral("Y axis"), 2);
    database::DatabasesClose();
    const QString delivered = folder_.File(QStringLiteral("newsystems.mdb"));
    ASSERT_TRUE(QFile::copy(folder_.File(QStringLiteral("systems.mdb")), delivered));
    dao::Database::Open(delivered)->Execute(QStringLiteral("DELETE FROM Systems WHERE SystemID = 1"));
    {
        const fixtures::ScopedDataFolder data;
        const database::OpenSteps saved = database::Steps();
        database::MaintenanceStepsInstall([](const texts::Notice &) {});
        database::DatabasesOpen();
        database::Steps() = saved;
    }
    ASSERT_FALSE(QFile::exists(delivered)) << "the update ran";
    mechanismShown_ = 0;
    const auto english = qScopeGuard([] { Flags().LanguageOffset = 0; });
    const QString name = QStringLiteral("System 1");
    const struct {
        int offset;
        QString listed;
        QString told;
    } languages[] = {
        {0, name + " (no longer in the catalog)",
         "The system selected for mechanism \"X axis\", " + name + ", is no longer in the catalog."},
        {20000, name + " (nicht mehr im Katalog)",
         "Das für die Mechanik \"X axis\" gewählte System, " + name + ", ist nicht mehr im Katalog."},
    };
    const auto rowShows = [&](const QWidget &window, const QString &listed, const QString &told) {
        const QTreeWidgetItem *row = List(window)->topLevelItem(0);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->text(0), QStringLiteral("X axis"));
        EXPECT_EQ(row->text(1), listed);
        EXPECT_EQ(row->toolTip(1), told);
        EXPECT_FALSE(row->flags().testFlag(Qt::ItemIsSelectable));
    };
    for (const auto &language : languages) {
        SCOPED_TRACE(language.offset);
        Flags().LanguageOffset = language.offset;
        dialogs_.QueueAnswer(ui::Answer::OK);
        const std::size_t before = dialogs_.Shown().size();
        auto window = Open();
        ASSERT_EQ(dialogs_.Shown().size(), before + 1);
        EXPECT_EQ(dialogs_.Shown().back().text, language.told);
        rowShows(*window, language.listed, language.told);

        // The main window's language menu switches the language of every open window.
        const auto &other = languages[language.offset == 0 ? 1 : 0];
        Flags().LanguageOffset = other.offset;
        QEvent change(QEvent::LanguageChange);
        QApplication::sendEvent(window.get(), &change);
        rowShows(*window, other.listed, other.told);
    }
}

// An axis whose rows hold a figure its field's rule refuses (its table's inertia -5 kg-m^2, as another program may
// leave it, beside results marked calculated) has no results to size: the window says once that it leaves the
// axis out, and it does. Only "A" is listed; all rows selected, at the maximum rated power with simultaneous peak
// deceleration, worked by hand from the fixture's axis (400 W motor, peak stop 1452.817 W, 10 % duty):
//   bus watts 1 x 100 % x 400 W = 400.0, axes 1, peak 1452.8 W, average 42.6 W;
// with "B" sized beside it the window would show 800.0, 2 axes, 2905.6 W and 85.1 W.
TEST_F(PowerWindow, AnAxisWhoseStoredFiguresAreRefusedIsLeftOutAsTold)
{
    AddAxis(QStringLiteral("A"), 2);
    const auto disc = fixtures::AddRow(Projects(), QStringLiteral("Discs"),
                                       {{QStringLiteral("strDefinedBy"), QStringLiteral("Inertia direct entry")},
                                        {QStringLiteral("sngJ"), -5.0},
                                        {QStringLiteral("strJUnits"), fixtures::UnitCode(QStringLiteral("kg-m^2"))}});
    const std::int32_t refused = AddAxis(
        QStringLiteral("B"), 2,
        {{QStringLiteral("DiscID"), static_cast<std::int32_t>(disc)}, {QStringLiteral("logResultsCalculated"), true}});
    dialogs_.QueueAnswer(ui::Answer::OK);
    const std::size_t before = dialogs_.Shown().size();
    auto window = Open();
    ASSERT_EQ(dialogs_.Shown().size(), before + 1);
    EXPECT_EQ(dialogs_.Shown().back().text, texts::LoadLanguageString(3683).arg(QStringLiteral("B")));
    EXPECT_FALSE(Stored(refused, "logResultsCalculated").toBool());

    QTreeWidget *list = List(*window);
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->topLevelItem(0)->text(0), QStringLiteral("A"));
    Choose(*window, "optBusPowerBy(3)");
    Choose(*window, "optRegenerationBy(0)");
    list->selectAll();
    EXPECT_EQ(Label(*window, "lblAxes"), QStringLiteral("1"));
    EXPECT_EQ(Label(*window, "lblBusWatts"), QStringLiteral("400.0"));
    EXPECT_EQ(Label(*window, "lblWattsPeak"), QStringLiteral("1452.8"));
    EXPECT_EQ(Label(*window, "lblRegenWatts"), QStringLiteral("42.6"));
    EXPECT_TRUE(Stored(refused, "sngPercentPower").isNull()) << "the left-out axis was sized";
}

TEST_F(PowerWindow, ResultsFollowTheSelectionAndTheMethods)
{
    AddAxis(QStringLiteral("A"), 2);
    auto window = Open();
    Choose(*window, "optBusPowerBy(3)");
    Choose(*window, "optRegenerationBy(0)");
    SelectRows(*window, {0});
    QTreeWidget *list = List(*window);
    EXPECT_EQ(list->topLevelItem(0)->text(2), QStringLiteral("100.0"));
    EXPECT_EQ(list->topLevelItem(0)->text(3), QStringLiteral("400.0"));
    EXPECT_EQ(Label(*window, "lblBusWatts"), QStringLiteral("400.0"));
    EXPECT_EQ(Label(*window, "lblKvaSys"), QStringLiteral("533.3"));
    EXPECT_EQ(Label(*window, "lblAxes"), QStringLiteral("1"));
    EXPECT_EQ(Label(*window, "lblRegenWatts"), QStringLiteral("42.6"));
    EXPECT_EQ(Label(*window, "lblWattsPeak"), QStringLiteral("1452.8"));
    EXPECT_EQ(Label(*window, "lblResRegen"), QStringLiteral("70.5"));
}

// A linear motor that gives neither a rated speed nor a rated power: the figures that rest on its rating
// say that they cannot be worked, in the user's language, never 0.0; the rotary axis beside it keeps its own.
TEST_F(PowerWindow, FiguresThatCannotBeWorkedSaySo)
{
    AddUnratedLinearAxis();
    AddAxis(QStringLiteral("A"), 2);
    auto window = OpenToldWithoutProfile({QStringLiteral("stage")});
    Choose(*window, "optBusPowerBy(3)");
    Choose(*window, "optRegenerationBy(0)");
    QTreeWidget *list = List(*window);
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(list->topLevelItem(0)->text(2), QStringLiteral("100.0")); // the method gives the percent
    EXPECT_EQ(list->topLevelItem(1)->text(3), QStringLiteral("400.0"));
    for (const int offset : {0, 20000}) {
        Flags().LanguageOffset = offset;
        SelectRows(*window, {0, 1});
        const QString notKnown = texts::LoadLanguageString(3240);
        EXPECT_EQ(list->topLevelItem(0)->text(3), notKnown);
        EXPECT_EQ(list->topLevelItem(0)->toolTip(3), texts::LoadLanguageString(3241));
        for (const char *label : {"lblBusWatts", "lblKvaSys"}) {
            EXPECT_EQ(Label(*window, label), notKnown) << label;
            EXPECT_EQ(Control<QLabel>(*window, label)->toolTip(), texts::LoadLanguageString(3241)) << label;
        }
        // The stage has no profile and returns nothing to the bus, so its regeneration is known without a rating.
        EXPECT_EQ(Label(*window, "lblWattsPeak"), QStringLiteral("1452.8"));
        EXPECT_TRUE(Control<QLabel>(*window, "lblWattsPeak")->toolTip().isEmpty());
        EXPECT_EQ(Label(*window, "lblAxes"), QStringLiteral("2"));
    }
    Flags().LanguageOffset = 0;
}

// A stop that cannot be worked: the regeneration figures say so, never 0.0, with the axis named and what its
// motor or system lacks, in the user's language; the bus power, from the ratings, stays known. "held" (rotary)
// and "stage" (linear) have motors without a maximum speed; "held"'s profile returns 1 J, which the capacitors
// take, so by the profile it regenerates nothing whatever its stop, and "stage", without a profile, is the one
// named. By simultaneous peak deceleration the stops decide, and "held" comes first. "brakeless" is a linear
// axis whose motor gives no peak force and whose system no continuous force to brake with.
TEST_F(PowerWindow, ARegenerationNotKnownNamesTheAxisAndWhatItsMotorOrSystemLacks)
{
    AddServoMotor(3, {{QStringLiteral("sngNMax"), QVariant()}});
    AddServoSystem(3, 3, 2, true, {{QStringLiteral("SysVoltage"), 230.0}});
    AddProfileRow(
        AddAxis(QStringLiteral("held"), 3,
                {{QStringLiteral("sngJoulesSegNegSys"), -1.0}, {QStringLiteral("sngTotalProfileTime"), 1.0}}));
    AddMotor(9, {{QStringLiteral("strMType"), QStringLiteral("Linear")},
                 {QStringLiteral("sngPeakForceAtRatedSpeed"), 577.0},
                 {QStringLiteral("sngNRatedServo"), 0.5},
                 {QStringLiteral("sngNMax"), QVariant()},
                 {QStringLiteral("sngKt"), 54.63},
                 {QStringLiteral("sngRm"), 2.717}});
    AddServoSystem(9, 9, 2, false, {{QStringLiteral("SysVoltage"), 230.0}});
    fixtures::AddMechanism(projectId_, QStringLiteral("stage"), QStringLiteral("Linear"),
                           {{QStringLiteral("SelectedSystem"), 9}});
    AddMotor(10, {{QStringLiteral("strMType"), QStringLiteral("Linear")},
                  {QStringLiteral("sngRatedPower"), 300.0},
                  {QStringLiteral("sngNMax"), 5.0},
                  {QStringLiteral("sngKt"), 54.63},
                  {QStringLiteral("sngRm"), 2.717}});
    AddServoSystem(10, 10, 2, false, {{QStringLiteral("SysVoltage"), 230.0}});
    fixtures::AddMechanism(projectId_, QStringLiteral("brakeless"), QStringLiteral("Linear"),
                           {{QStringLiteral("SelectedSystem"), 10}});
    auto window = OpenToldWithoutProfile({QStringLiteral("stage"), QStringLiteral("brakeless")});
    Choose(*window, "optBusPowerBy(3)");
    const QString noMaxSpeed[] = {
        QStringLiteral("Cannot be worked out: the motor of the axis \"%1\" gives no maximum speed, from which its "
                       "stop is braked."),
        QStringLiteral("Nicht berechenbar: Der Motor der Achse \"%1\" gibt keine maximale Geschwindigkeit an, aus der "
                       "ihr Halt gebremst wird."),
    };
    const QString noBraking[] = {
        QStringLiteral("Cannot be worked out: the system of the axis \"%1\" gives no peak torque or force somewhere "
                       "from standstill up to the maximum speed of its motor, from which its stop is braked."),
        QStringLiteral("Nicht berechenbar: Das System der Achse \"%1\" gibt irgendwo zwischen Stillstand und der "
                       "maximalen Geschwindigkeit seines Motors, aus der ihr Halt gebremst wird, kein Spitzenmoment "
                       "und keine Spitzenkraft an."),
    };
    const struct {
        const char *method;
        std::initializer_list<int> rows;
        const QString *tips; // English, German
        const char *named;
        const char *busWatts;
    } cases[] = {
        {"optRegenerationBy(1)", {0, 1}, noMaxSpeed, "stage", "688.5"}, // 400 W + 577 N x 0.5 m/s
        {"optRegenerationBy(0)", {0, 1}, noMaxSpeed, "held", "688.5"},
        {"optRegenerationBy(0)", {2}, noBraking, "brakeless", "300.0"},
        {"optRegenerationBy(1)", {2}, noBraking, "brakeless", "300.0"},
    };
    const auto english = qScopeGuard([] { Flags().LanguageOffset = 0; });
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.named);
        Choose(*window, c.method);
        for (const int language : {0, 1}) {
            Flags().LanguageOffset = language * 20000;
            SelectRows(*window, c.rows);
            for (const char *label : {"lblRegenWatts", "lblWattsPeak", "lblResRegen"}) {
                EXPECT_EQ(Label(*window, label), texts::LoadLanguageString(3240)) << label;
                EXPECT_EQ(Control<QLabel>(*window, label)->toolTip(), c.tips[language].arg(QLatin1String(c.named)))
                    << label;
            }
            EXPECT_EQ(Label(*window, "lblBusWatts"), QLatin1String(c.busWatts));
            EXPECT_TRUE(Control<QLabel>(*window, "lblBusWatts")->toolTip().isEmpty());
        }
    }
}

// A rotary axis whose given percentage is not known (stored as Null): its figures cannot be worked either, and
// the tip says why in words true for it too, never that a linear motor lacks a rating.
TEST_F(PowerWindow, AFigureNotKnownForAnotherCauseNamesNoWrongCause)
{
    Databases().tblProjects->Edit();
    Databases().tblProjects->Set(QStringLiteral("sngDutyCycle"), 10.0);
    Databases().tblProjects->Set(QStringLiteral("strBusPowerBy"), QStringLiteral("Custom"));
    Databases().tblProjects->Update();
    const std::int32_t axis = AddAxis(QStringLiteral("A"), 2);
    Projects().Execute(QStringLiteral("UPDATE LeadScrews SET sngPercentPower = NULL WHERE MechID = ?"), {axis});
    auto window = Open();
    ASSERT_TRUE(Control<QRadioButton>(*window, "optBusPowerBy(4)")->isChecked());
    const struct {
        int offset;
        QString tip;
    } languages[] = {
        {0, QStringLiteral("Cannot be worked out: a figure this rests on is not known for an axis.\nFor example, a "
                           "linear motor may give neither a rated speed nor a rated power.")},
        {20000, QStringLiteral("Nicht berechenbar: Ein Wert, auf dem dies beruht, ist für eine Achse nicht bekannt.\n"
                               "Zum Beispiel kann ein Linearmotor weder eine Nenngeschwindigkeit noch eine "
                               "Nennleistung angeben.")},
    };
    const auto english = qScopeGuard([] { Flags().LanguageOffset = 0; });
    for (const auto &language : languages) {
        Flags().LanguageOffset = language.offset;
        SelectRows(*window, {0});
        QTreeWidgetItem *row = List(*window)->topLevelItem(0);
        EXPECT_EQ(row->text(2), texts::LoadLanguageString(3240));
        EXPECT_EQ(row->toolTip(2), language.tip);
        EXPECT_EQ(Control<QLabel>(*window, "lblBusWatts")->toolTip(), language.tip);
    }
}

TEST_F(PowerWindow, DutyCycleOutsideItsRangeIsRefused)
{
    AddAxis(QStringLiteral("A"), 2);
    auto window = Open();
    Choose(*window, "optBusPowerBy(3)");
    Choose(*window, "optRegenerationBy(0)");
    SelectRows(*window, {0});
    auto *box = Control<QLineEdit>(*window, "txtPctDutyCycle");

    LeaveBox(box, QStringLiteral("50"));
    EXPECT_EQ(box->text(), QStringLiteral("50.0"));
    EXPECT_EQ(Label(*window, "lblRegenWatts"), QStringLiteral("212.8")); // five times the 10 % figure

    const QString caption = keyfilters::BoxCaption(box);
    for (const auto &[text, message] :
         {std::pair{QStringLiteral("50.1"), caption + QStringLiteral(" must be between 0.1 and 50.")},
          std::pair{QStringLiteral("0.09"), caption + QStringLiteral(" must be between 0.1 and 50.")},
          std::pair{QStringLiteral("."), caption + QStringLiteral(": \".\" is not a number. Write it with \".\" as the "
                                                                  "decimal separator and no thousands separators.")}}) {
        dialogs_.QueueAnswer(ui::Answer::OK);
        LeaveBox(box, text);
        ASSERT_FALSE(dialogs_.Shown().empty());
        EXPECT_EQ(dialogs_.Shown().back().text, message);
        EXPECT_EQ(dialogs_.Shown().back().title, QStringLiteral("Data out of valid range"));
        EXPECT_EQ(box->text(), QStringLiteral("10.0")) << text.toStdString();
        EXPECT_EQ(Label(*window, "lblRegenWatts"), QStringLiteral("212.8")); // no recalculation
    }
    LeaveBox(box, QString());
    EXPECT_EQ(box->text(), QStringLiteral("10.0"));
    EXPECT_EQ(Label(*window, "lblRegenWatts"), QStringLiteral("42.6"));
}

TEST_F(PowerWindow, CustomOpensTheDialogOnlyWhenTheUserChoosesIt)
{
    Databases().tblProjects->Edit();
    Databases().tblProjects->Set(QStringLiteral("sngDutyCycle"), 10.0);
    Databases().tblProjects->Set(QStringLiteral("strBusPowerBy"), QStringLiteral("Custom"));
    Databases().tblProjects->Update();
    AddAxis(QStringLiteral("A"), 2, {{QStringLiteral("sngPercentPower"), 0.5}});
    AddAxis(QStringLiteral("B"), 2, {{QStringLiteral("sngPercentPower"), 0.5}});

    auto window = Open(); // no dialog while loading
    EXPECT_TRUE(Control<QRadioButton>(*window, "optBusPowerBy(4)")->isChecked());
    SelectRows(*window, {0});
    EXPECT_EQ(Label(*window, "lblBusWatts"), QStringLiteral("200.0"));

    // B is selected after the choice: a selection stores nothing, the dialog all the same starts from the
    // percentage the window showed for it.
    Choose(*window, "optBusPowerBy(3)");
    SelectRows(*window, {0, 1});
    QStringList listed;
    dialogs_.QueueModal(QStringLiteral("frmEditPercents"), [&](QWidget *dialog) {
        auto *entries = dialog->findChild<QListWidget *>(QStringLiteral("lstMechanisms"));
        for (int i = 0; i < entries->count(); ++i)
            listed << entries->item(i)->text();
    });
    Choose(*window, "optBusPowerBy(4)");
    // the last calculation's percentages
    EXPECT_EQ(listed, QStringList({QStringLiteral("A\t100.0"), QStringLiteral("B\t100.0")}));
    EXPECT_EQ(Label(*window, "lblBusWatts"), QStringLiteral("800.0"));
}

TEST_F(PowerWindow, ExitSavesAndShowsTheCaller)
{
    QWidget caller;
    caller.hide();
    auto window = Open(&caller);
    Choose(*window, "optBusPowerBy(2)");
    window->cmdExit_Click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(caller.isVisible());
    EXPECT_EQ(window->frmCallingForm(), nullptr);
    EXPECT_EQ(ProjectValue("strBusPowerBy").toString(), QStringLiteral("Estimated machine tool duty"));
}

TEST_F(PowerWindow, EscapeIsExit)
{
    QWidget caller;
    caller.hide();
    auto window = Open(&caller);
    Choose(*window, "optBusPowerBy(2)");
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &escape);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(caller.isVisible());
    EXPECT_EQ(ProjectValue("strBusPowerBy").toString(), QStringLiteral("Estimated machine tool duty"));
}

// A window left without a change of its settings, by each way of leaving it, after rows were clicked: nothing is
// written to either file once it has opened. A selection only shows figures, and settings the project holds
// already (or the defaults of one that holds none) are not saved again: on a full disk the user would be told
// that they were not saved although nothing was edited.
TEST_F(PowerWindow, LeavingWithoutAChangeWritesNothing)
{
    AddAxis(QStringLiteral("A"), 2);
    AddAxis(QStringLiteral("B"), 2);
    ui::TestDialogs dialogs; // any message or error report fails the test
    const std::pair<const char *, std::function<void(power::frmPowerSupplySize &)>> gestures[] = {
        {"Exit",
         [](power::frmPowerSupplySize &w) { QTest::mouseClick(Control<QPushButton>(w, "cmdExit"), Qt::LeftButton); }},
        {"Escape", [](power::frmPowerSupplySize &w) { QTest::keyClick(List(w), Qt::Key_Escape); }},
        {"Escape from the duty cycle box",
         [](power::frmPowerSupplySize &w) {
             auto *box = Control<QLineEdit>(w, "txtPctDutyCycle");
             LeaveBox(box, box->text());
             QTest::keyClick(box, Qt::Key_Escape);
         }},
        {"the close box", [](power::frmPowerSupplySize &w) { w.close(); }},
    };
    for (const bool saved : {false, true}) {
        if (saved)
            SaveSettings(QStringLiteral("Maximum rated system power"), QStringLiteral("Simultaneous peak deceleration"),
                         20.0);
        for (const auto &[name, leave] : gestures) {
            SCOPED_TRACE(std::string(name) + (saved ? ", settings saved before" : ", no settings saved"));
            QWidget caller;
            auto window = Open(&caller);
            const std::pair<long long, long long> opened = ChangeCounters();
            ASSERT_GT(opened.first, 0);
            ASSERT_GT(opened.second, 0);
            ClickRow(*window, 0);
            ClickRow(*window, 1, Qt::ControlModifier);
            EXPECT_EQ(Label(*window, "lblAxes"), QStringLiteral("2"));
            leave(*window);
            EXPECT_FALSE(window->isVisible());
            EXPECT_TRUE(caller.isVisible());
            EXPECT_EQ(ChangeCounters(), opened);
        }
    }
    EXPECT_EQ(ProjectValue("strBusPowerBy").toString(), QStringLiteral("Maximum rated system power"));
    EXPECT_FLOAT_EQ(ProjectValue("sngDutyCycle").toFloat(), 20.0f);
}

// The main window's tree moves the shared tblProjects and CurrentProjectID while the window is open: its
// list, its recalculations and its Save stay with the project it shows.
TEST_F(PowerWindow, WritesLandInTheProjectItShowsWhereverTheTreeMoved)
{
    const std::int32_t shown = AddAxis(QStringLiteral("Lead screw"));
    const std::int32_t other = fixtures::AddProject(QStringLiteral("Line C"));
    fixtures::AddMechanism(other, QStringLiteral("Line C axis"), QStringLiteral("Rotary"),
                           {{QStringLiteral("SelectedSystem"), 1}});
    ui::TestDialogs dialogs; // any message or error report fails the test
    auto window = Open();
    ChooseFamily(*window, QStringLiteral("LMYZ"));
    Control<QLineEdit>(*window, "txtPctDutyCycle")->setText(QStringLiteral("25.0"));
    Choose(*window, "optRegenerationBy(0)");

    Current().CurrentProjectID = other;
    Databases().tblProjects->Seek(QStringLiteral("="), {other});
    SelectRows(*window, {0});
    ASSERT_EQ(window->ListRows().size(), 1u);
    EXPECT_EQ(window->ListRows()[0].mechId, shown);
    window->cmdExit_Click();

    EXPECT_FLOAT_EQ(ProjectValue("sngDutyCycle").toFloat(), 25.0f);
    EXPECT_EQ(ProjectValue("strRegenType").toString(), QStringLiteral("Simultaneous peak deceleration"));
    auto untouched = Projects().OpenRecordset(QStringLiteral("SELECT * FROM Projects WHERE ProjectID = ?"),
                                              dao::RecordsetType::Snapshot, {other});
    EXPECT_TRUE(dao::IsNull(untouched->Get(QStringLiteral("sngDutyCycle"))));
    EXPECT_TRUE(dao::IsNull(untouched->Get(QStringLiteral("strRegenType"))));
}

// A delete leaves the shared tblProjects on a deleted row: the window opens on the chosen project all the
// same. A project deleted behind an open window, or gone before it opened, gets nothing written.
TEST_F(PowerWindow, DeletedProjectsNeitherStopTheWindowNorGetWritten)
{
    AddAxis(QStringLiteral("Lead screw"));
    const std::int32_t deleted = fixtures::AddProject(QStringLiteral("Old line"));
    const std::int32_t deletedAxis = fixtures::AddMechanism(deleted, QStringLiteral("Old axis"));
    Databases().tblProjects->Seek(QStringLiteral("="), {deleted});
    Databases().tblLeadScrews->SetIndex(QStringLiteral("Primary"));
    Databases().tblLeadScrews->Seek(QStringLiteral("="), {deletedAxis});
    Projects().Execute(QStringLiteral("DELETE FROM LeadScrews WHERE MechID = ?"), {deletedAxis});
    Projects().Execute(QStringLiteral("DELETE FROM Projects WHERE ProjectID = ?"), {deleted});
    {
        ui::TestDialogs dialogs;
        auto window = Open();
        ChooseFamily(*window, QStringLiteral("LMYZ"));
        EXPECT_EQ(window->ListRows().size(), 1u);
        Choose(*window, "optBusPowerBy(3)");
        window->cmdExit_Click();
        EXPECT_EQ(ProjectValue("strBusPowerBy").toString(), QStringLiteral("Maximum rated system power"));
    }
    const QString gone = QStringLiteral("The project \"Project\" is no longer in the database. "
                                        "The power supply settings were not saved.");
    {
        ui::TestDialogs dialogs;
        auto window = Open();
        Choose(*window, "optBusPowerBy(0)");
        Projects().Execute(QStringLiteral("DELETE FROM Projects WHERE ProjectID = ?"), {projectId_});
        dialogs.QueueAnswer(ui::Answer::OK);
        window->cmdExit_Click();
        ASSERT_EQ(dialogs.Shown().size(), 1u);
        EXPECT_EQ(dialogs.Shown()[0].text, gone);
    }
    {
        // Opened on a project that is gone: told once, and leaving writes nothing anywhere.
        ui::TestDialogs dialogs;
        dialogs.QueueAnswer(ui::Answer::OK);
        auto window = Open();
        ASSERT_EQ(dialogs.Shown().size(), 1u);
        EXPECT_EQ(dialogs.Shown()[0].text, gone);
        window->cmdExit_Click();
        auto count = Projects().OpenRecordset(
            QStringLiteral("SELECT count(*) FROM Projects WHERE sngDutyCycle IS NOT NULL"),
            dao::RecordsetType::Snapshot);
        EXPECT_EQ(count->Get(0).toInt(), 0);
    }
}

TEST_F(PowerWindow, PrintWritesTheReportAndOpensItForTheSelectedAxes)
{
    for (const char *name : {"pdfstyles.rpt", "powersz.rpt"})
        ASSERT_TRUE(QFile::copy(fixtures::SourceDataFolder() + QStringLiteral("reports/") + QLatin1String(name),
                                folder_.File(QLatin1String(name))));
    const QString output = folder_.File(QStringLiteral("PowerSupplySizing.pdf"));
    AddAxis(QStringLiteral("A"), 2);
    auto window = Open();
    desktop::ScopedOpenRecorder opener;

    dialogs_.QueueAnswer(ui::Answer::OK);
    window->cmdPrint_Click(); // nothing selected: the user is told what to select, no document
    ASSERT_EQ(dialogs_.Shown().size(), 1u);
    EXPECT_EQ(dialogs_.Shown()[0].text, texts::LoadLanguageString(2993));
    EXPECT_EQ(dialogs_.Shown()[0].kind, ui::BoxKind::Message);
    EXPECT_FALSE(QFile::exists(output));

    SelectRows(*window, {0});
    dialogs_.QueueModal(QStringLiteral("frmReportSetup"),
                        [](QWidget *setup) { setup->findChild<QPushButton *>(QStringLiteral("cmdPrint"))->click(); });
    window->cmdPrint_Click();
    for (std::size_t i = 1; i < dialogs_.Shown().size(); ++i) // a failed report step shows a message
        EXPECT_NE(dialogs_.Shown()[i].kind, ui::BoxKind::Message) << dialogs_.Shown()[i].text.toStdString();
    EXPECT_TRUE(QFile::exists(output));
    ASSERT_EQ(opener.Requests().size(), 1);
    EXPECT_TRUE(opener.Requests()[0].endsWith(QStringLiteral("/PowerSupplySizing.pdf")))
        << opener.Requests()[0].toStdString();
}

// The document reads cleanly in both languages with every prepared-by line filled: no heading runs into the
// next, and a mechanism name as long as a name may be is cut before the percent column
// (QV_REPORT_PDFS=<folder> keeps the documents to look at).
TEST_F(PowerWindow, TheReportsPagesReadCleanlyInBothLanguages)
{
    for (const char *name : {"pdfstyles.rpt", "powersz.rpt"})
        ASSERT_TRUE(QFile::copy(fixtures::SourceDataFolder() + QStringLiteral("reports/") + QLatin1String(name),
                                folder_.File(QLatin1String(name))));
    AddAxis(QStringLiteral("Infeed axis 2"), 2);
    AddAxis(QStringLiteral("B"), 2);
    AddAxis(QStringLiteral("Main spindle of the second press, left W"), 2); // 40 characters, the column's width
    // A linear motor without a rating: its row says "not known" where a figure cannot be worked.
    AddUnratedLinearAxis();
    auto window = OpenToldWithoutProfile({QStringLiteral("stage")});
    SelectRows(*window, {0, 1, 2, 3});
    desktop::ScopedOpenRecorder opener;
    for (const std::int32_t offset : {0, 20000}) {
        Flags().LanguageOffset = offset;
        reports::ScopedDrawnBoxes drawn;
        dialogs_.QueueModal(QStringLiteral("frmReportSetup"), [](QWidget *setup) {
            for (QLineEdit *box : setup->findChildren<QLineEdit *>())
                if (box->objectName().startsWith(QLatin1String("txtPrepared")))
                    box->setText(box->objectName().mid(3) + QStringLiteral(" Text"));
            setup->findChild<QPushButton *>(QStringLiteral("cmdPrint"))->click();
        });
        window->cmdPrint_Click();
        EXPECT_FALSE(drawn.Boxes().empty());
        for (const QString &problem : reporttest::LayoutProblems(drawn.Boxes()))
            ADD_FAILURE() << offset << ": " << problem.toStdString();
        const QString keep = qEnvironmentVariable("QV_REPORT_PDFS");
        if (!keep.isEmpty()) {
            const QString target = keep +
                                   (offset ? QStringLiteral("/powersz-de.pdf") : QStringLiteral("/powersz-en.pdf"));
            QFile::remove(target);
            QFile::copy(folder_.File(QStringLiteral("PowerSupplySizing.pdf")), target);
        }
    }
    Flags().LanguageOffset = 0;
}

// Axes named as long as a name may be, three of each script the report fonts have, and a project's name as
// long: read from the document, in both languages, no word leaves the printable area or prints over another,
// and every script's names print at a readable size (a Hebrew name of 40 letters, narrower than a Latin one,
// printed at 6 pt on one line where the Latin one continued on further lines at 10 pt).
// Before, each axis row kept its place however many lines the name above it took, and every line a name added
// moved the page footer down, off the paper or onto the note above it.
TEST_F(PowerWindow, TheLongestNamesInEveryScriptStayOnThePaperAndApart)
{
    for (const char *name : {"pdfstyles.rpt", "powersz.rpt"})
        ASSERT_TRUE(QFile::copy(fixtures::SourceDataFolder() + QStringLiteral("reports/") + QLatin1String(name),
                                folder_.File(QLatin1String(name))));
    for (const reporttest::NameScript &script : reporttest::NameScripts())
        for (const char last : {'1', '2', '3'})
            AddAxis(reporttest::NameOfLength(script, reporttest::kLongestName, QLatin1Char(last)), 2);
    power::frmPowerSupplySize window;
    window.setProperty("ProjectID", projectId_);
    window.setProperty("strProjectName",
                       reporttest::NameOfLength(reporttest::NameScripts().front(), reporttest::kLongestName));
    window.show();
    List(window)->selectAll();
    desktop::ScopedOpenRecorder opener;
    for (const std::int32_t offset : {0, 20000}) {
        SCOPED_TRACE(offset);
        Flags().LanguageOffset = offset;
        dialogs_.QueueModal(QStringLiteral("frmReportSetup"), [](QWidget *setup) {
            for (QLineEdit *box : setup->findChildren<QLineEdit *>())
                if (box->objectName().startsWith(QLatin1String("txtPrepared")))
                    box->setText(QString(windows::LengthLimit(box), QLatin1Char('W')));
            setup->findChild<QPushButton *>(QStringLiteral("cmdPrint"))->click();
        });
        dialogs_.QueueAnswer(ui::Answer::OK); // the characters of the scripts the fonts do not draw, told once
        window.cmdPrint_Click();
        const QString pdf = folder_.File(QStringLiteral("PowerSupplySizing.pdf"));
        for (const QString &problem : reporttest::PdfLayoutProblems(pdf))
            ADD_FAILURE() << problem.toStdString();
        EXPECT_EQ(NameWordsBelowAReadableSize(pdf), QStringList());
        const QString keep = qEnvironmentVariable("QV_REPORT_PDFS");
        if (!keep.isEmpty()) {
            const QString target = keep + (offset ? QStringLiteral("/powersz-longest-de.pdf")
                                                  : QStringLiteral("/powersz-longest-en.pdf"));
            QFile::remove(target);
            QFile::copy(pdf, target);
        }
    }
    Flags().LanguageOffset = 0;
}

// The names print as they are stored, letters of every script the report font has included, read back from
// the document: the project's, and each axis's; a name too long for its column prints whole, smaller or on more lines.
TEST_F(PowerWindow, TheReportPrintsTheNamesAsStored)
{
    for (const char *name : {"pdfstyles.rpt", "powersz.rpt"})
        ASSERT_TRUE(QFile::copy(fixtures::SourceDataFolder() + QStringLiteral("reports/") + QLatin1String(name),
                                folder_.File(QLatin1String(name))));
    const QString project = QString::fromUtf8(
        "\u0141\u00f3d\u017a \u010c\u0159 \u03bc\u03c9 \u0395\u03bb\u03bb\u03ac\u03b4\u03b1");
    const QString whole = QString::fromUtf8("A\u011f\u0131r \u0130stanbul \u015fube");
    const QString wide = QString::fromUtf8(
        "\u041f\u0440\u0438\u0432\u043e\u0434 \u043f\u043e\u0434\u0430\u0447\u0438 "
        "\u0428\u0428\u0428\u0428 \u03a9\u03a9\u03a9\u03a9\u03a9\u03a9 \u0416\u0416\u0416\u0416\u0416\u0416\u0416");
    ASSERT_LE(wide.size(), 40); // as long as a name may be
    AddAxis(whole, 2);
    AddAxis(wide, 2);
    Projects().Execute(QStringLiteral("UPDATE Projects SET PROJECTNAME = ? WHERE ProjectID = ?"),
                       {project, projectId_});
    power::frmPowerSupplySize window; // named as the project's row names it
    window.setProperty("ProjectID", projectId_);
    window.show();
    SelectRows(window, {0, 1});
    desktop::ScopedOpenRecorder opener;
    dialogs_.QueueModal(QStringLiteral("frmReportSetup"),
                        [](QWidget *setup) { setup->findChild<QPushButton *>(QStringLiteral("cmdPrint"))->click(); });
    window.cmdPrint_Click();
    ASSERT_EQ(opener.Requests().size(), 1);
    // A name too wide for its column even at 6 pt continues on the next line: in the reader's order its lines
    // follow one another.
    const fixtures::PdfToolOutput text = fixtures::PdfToText(folder_.File(QStringLiteral("PowerSupplySizing.pdf")),
                                                             false);
    ASSERT_TRUE(text.ran) << text.complaints.toStdString();
    const auto squeezed = [](QString s) { return s.remove(QRegularExpression(QStringLiteral("\\s"))); };
    for (const QString &name : {project, whole, wide})
        EXPECT_TRUE(squeezed(text.out).contains(squeezed(name))) << name.toStdString() << "\n"
                                                                 << text.out.toStdString();
}

// Print never deletes the earlier document: a full disk or a damaged template is reported once, and the
// earlier PowerSupplySizing.pdf stays byte for byte and is not opened.
TEST_F(PowerWindow, AFailedPrintLeavesTheEarlierDocumentAsItWas)
{
    for (const char *name : {"pdfstyles.rpt", "powersz.rpt"})
        ASSERT_TRUE(QFile::copy(fixtures::SourceDataFolder() + QStringLiteral("reports/") + QLatin1String(name),
                                folder_.File(QLatin1String(name))));
    const QString output = folder_.File(QStringLiteral("PowerSupplySizing.pdf"));
    const QByteArray earlier(400, 'e');
    const auto writeEarlier = [&] {
        QFile file(output);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(earlier);
    };
    const auto readOutput = [&] {
        QFile file(output);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    AddAxis(QStringLiteral("A"), 2);
    auto window = Open();
    SelectRows(*window, {0});
    desktop::ScopedOpenRecorder opener;
    const auto setupPrints = [&] {
        dialogs_.QueueModal(QStringLiteral("frmReportSetup"), [](QWidget *setup) {
            setup->findChild<QPushButton *>(QStringLiteral("cmdPrint"))->click();
        });
    };

    writeEarlier();
    setupPrints();
    dialogs_.QueueAnswer(ui::Answer::OK); // one plain message: a full disk is no program fault
    const std::size_t shownBefore = dialogs_.Shown().size();
    {
        pdf::ScopedWriterFactory fullDisk([] { return std::make_shared<reporttest::FullDiskAtEndWriter>(); });
        window->cmdPrint_Click();
    }
    ASSERT_EQ(dialogs_.Shown().size(), shownBefore + 2); // the setup window and the message
    const QString told = dialogs_.Shown().back().text;
    EXPECT_TRUE(told.contains(QStringLiteral("PowerSupplySizing.pdf"))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("An earlier report of that name is kept as it was")))
        << told.toStdString();
    EXPECT_EQ(readOutput(), earlier);
    EXPECT_TRUE(opener.Requests().isEmpty());

    QFile templateFile(folder_.File(QStringLiteral("powersz.rpt")));
    ASSERT_TRUE(templateFile.open(QIODevice::WriteOnly | QIODevice::Truncate));
    templateFile.write("garbage\n\x01\x02\n");
    templateFile.close();
    const std::size_t before = dialogs_.Shown().size();
    setupPrints();
    dialogs_.QueueAnswer(ui::Answer::OK);
    window->cmdPrint_Click();
    ASSERT_EQ(dialogs_.Shown().size(), before + 2) << "the setup and one message";
    EXPECT_TRUE(dialogs_.Shown().back().text.contains(QStringLiteral("powersz.rpt")))
        << dialogs_.Shown().back().text.toStdString();
    EXPECT_EQ(readOutput(), earlier);
    EXPECT_TRUE(opener.Requests().isEmpty());
}

// Print prints the figures the window shows, as they were worked for it, never those stored in the mechanisms'
// rows (here stale ones: the opening could not refresh them while another program held the files), and writes
// nothing to either file: no second try of that refresh, no figures stored on the way, also while the files are
// still held.
TEST_F(PowerWindow, PrintPrintsTheFiguresShownAndWritesNothing)
{
    for (const char *name : {"pdfstyles.rpt", "powersz.rpt"})
        ASSERT_TRUE(QFile::copy(fixtures::SourceDataFolder() + QStringLiteral("reports/") + QLatin1String(name),
                                folder_.File(QLatin1String(name))));
    SaveSettings(QStringLiteral("Maximum rated system power"), QStringLiteral("Simultaneous peak deceleration"), 10.0);
    // A stored load and speed, so that the refresh evaluates the selection and has figures to write.
    const std::int32_t axis = AddAxis(QStringLiteral("A"), 2,
                                      {{QStringLiteral("sngTqO"), 1.0},
                                       {QStringLiteral("sngNmm"), 1000.0},
                                       {QStringLiteral("sngJoulesMaxSys"), -999.0},
                                       {QStringLiteral("sngTimeDecel"), 9.0},
                                       {QStringLiteral("sngWattsRegenMaxSys"), 777.0},
                                       {QStringLiteral("sngPercentPower"), 0.5}});
    // The program waits a while for another program to let go of a file; these readers hold on until the
    // test releases them, so the wait is answered at once.
    fixtures::EngineFaults faults;
    database::DatabasesOpen();
    QStringList reported;
    const errors::ErrorsCaught caught([&](std::int32_t, const QString &, const QString &proc) { reported << proc; });
    desktop::ScopedOpenRecorder opener;
    std::vector<std::unique_ptr<fixtures::LockHolder>> readers;
    for (const char *file : {"mech.mdb", "systems.mdb"})
        readers.push_back(std::make_unique<fixtures::LockHolder>(folder_.File(QLatin1String(file)),
                                                                 fixtures::LockHolder::Kind::Reading));
    auto window = Open();
    ASSERT_TRUE(reported.contains(QStringLiteral("SavedSystemsRefresh"))) << reported.join(", ").toStdString();
    ClickRow(*window, 0);
    EXPECT_EQ(List(*window)->topLevelItem(0)->text(2), QStringLiteral("100.0"));
    EXPECT_EQ(Label(*window, "lblWattsPeak"), QStringLiteral("1452.8"));

    // The axis's row as the report prints it: name, percent of rated power, energy left to dissipate (an amount),
    // deceleration time, peak.
    const auto printedRow = [](const QStringList &drawn) {
        const qsizetype at = drawn.lastIndexOf(QStringLiteral("A"));
        return at < 0 ? QStringList() : drawn.mid(at, 5);
    };
    const QStringList byHand = {QStringLiteral("A"), QStringLiteral("100.0"), QStringLiteral("19.23"),
                                QStringLiteral("0.04519"), QStringLiteral("1453")};
    for (const bool held : {true, false}) {
        SCOPED_TRACE(held ? "the files held by another program" : "the files free");
        if (!held)
            readers.clear();
        reported.clear();
        const std::pair<long long, long long> before = ChangeCounters();
        auto writer = std::make_shared<reporttest::RecordingWriter>();
        pdf::ScopedWriterFactory writers([writer] { return writer; });
        dialogs_.QueueModal(QStringLiteral("frmReportSetup"), [](QWidget *setup) {
            setup->findChild<QPushButton *>(QStringLiteral("cmdPrint"))->click();
        });
        dialogs_.QueueAnswer(ui::Answer::OK); // the recording writer leaves no document for the viewer
        QTest::mouseClick(Control<QPushButton>(*window, "cmdPrint"), Qt::LeftButton);
        EXPECT_TRUE(reported.isEmpty()) << reported.join(", ").toStdString();
        EXPECT_TRUE(writer->IsEnded());
        EXPECT_EQ(printedRow(writer->Texts()), byHand) << writer->Texts().join(QStringLiteral(" | ")).toStdString();
        EXPECT_TRUE(writer->Texts().contains(QStringLiteral("1452.8")));
        EXPECT_EQ(ChangeCounters(), before);
    }
    EXPECT_FLOAT_EQ(Stored(axis, "sngJoulesMaxSys").toFloat(), -999.0f);
}

// Under "Duviri profile" the report's regeneration heading names what the average was worked by: the profile where
// the axis has a valid one that left its regenerated energy, else the simultaneous stop at the duty cycle (an axis
// without a profile, or sized by its selection's figures since its profile was stored not valid).
TEST_F(PowerWindow, TheRegenerationHeadingSaysWhatTheAverageWasWorkedBy)
{
    for (const char *name : {"pdfstyles.rpt", "powersz.rpt"})
        ASSERT_TRUE(QFile::copy(fixtures::SourceDataFolder() + QStringLiteral("reports/") + QLatin1String(name),
                                folder_.File(QLatin1String(name))));
    const QString byProfile = QStringLiteral("Duviri profile");
    const QString bySimultaneous = QStringLiteral("Simultaneous peak deceleration   10.0 % duty cycle");
    const struct Case {
        const char *name;
        std::optional<bool> profileRow; // none: no Profiles row; else its ValidProfile
        QString heading;
    } cases[] = {
        {"a valid profile", true, byProfile},
        {"a profile not valid", false, bySimultaneous},
        {"no profile", std::nullopt, bySimultaneous},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        projectId_ = fixtures::AddProject(QString::fromLatin1(c.name));
        Current().CurrentProjectID = projectId_;
        SaveSettings(QStringLiteral("Maximum rated system power"), byProfile, 10.0);
        const std::int32_t axis = AddAxis(
            QStringLiteral("A"), 1,
            {{QStringLiteral("sngJoulesSegNegSys"), -12.3}, {QStringLiteral("sngTotalProfileTime"), 1.0}});
        if (c.profileRow)
            AddProfileRow(axis, *c.profileRow);
        database::DatabasesOpen();
        auto window = Open();
        ClickRow(*window, 0);
        auto writer = std::make_shared<reporttest::RecordingWriter>();
        pdf::ScopedWriterFactory writers([writer] { return writer; });
        dialogs_.QueueModal(QStringLiteral("frmReportSetup"), [](QWidget *setup) {
            setup->findChild<QPushButton *>(QStringLiteral("cmdPrint"))->click();
        });
        dialogs_.QueueAnswer(ui::Answer::OK); // the recording writer leaves no document for the viewer
        QTest::mouseClick(Control<QPushButton>(*window, "cmdPrint"), Qt::LeftButton);
        ASSERT_TRUE(writer->IsEnded());
        const QStringList drawn = writer->Texts();
        EXPECT_TRUE(drawn.contains(c.heading)) << drawn.join(QStringLiteral(" | ")).toStdString();
        EXPECT_FALSE(drawn.contains(c.heading == byProfile ? bySimultaneous : byProfile));
        window->close();
    }
}

// The catalog replaced on disk, in every way another program replaces a file, after the window worked its
// figures: Print prints the figures of the file at the catalog's path now (the motor's rated power doubled,
// so the bus watts of "Maximum rated system power"), which the window then shows too, never those worked
// from the old file; nothing goes to the error report and the projects file is not written.
class PowerWindowCatalogReplaced : public PowerWindow, public ::testing::WithParamInterface<file_ways::Way> {};

TEST_P(PowerWindowCatalogReplaced, PrintPrintsTheFiguresOfTheCatalogThereNow)
{
    for (const char *name : {"pdfstyles.rpt", "powersz.rpt"})
        ASSERT_TRUE(QFile::copy(fixtures::SourceDataFolder() + QStringLiteral("reports/") + QLatin1String(name),
                                folder_.File(QLatin1String(name))));
    SaveSettings(QStringLiteral("Maximum rated system power"), QStringLiteral("Simultaneous peak deceleration"), 10.0);
    AddAxis(QStringLiteral("A"), 2);
    database::DatabasesOpen();
    QStringList reported;
    const errors::ErrorsCaught caught(
        [&](std::int32_t, const QString &description, const QString &) { reported << description; });
    desktop::ScopedOpenRecorder opener;
    auto window = Open();
    ClickRow(*window, 0);
    ASSERT_EQ(Label(*window, "lblBusWatts"), QStringLiteral("400.0"));

    file_ways::Replace(folder_.File(QStringLiteral("systems.mdb")), GetParam(),
                       "UPDATE Motors SET sngRatedPower = 800 WHERE lngMotorID = 1");
    const long long projectsBefore = ChangeCounters().first;
    auto writer = std::make_shared<reporttest::RecordingWriter>();
    pdf::ScopedWriterFactory writers([writer] { return writer; });
    dialogs_.QueueModal(QStringLiteral("frmReportSetup"),
                        [](QWidget *setup) { setup->findChild<QPushButton *>(QStringLiteral("cmdPrint"))->click(); });
    dialogs_.QueueAnswer(ui::Answer::OK); // the recording writer leaves no document for the viewer
    QTest::mouseClick(Control<QPushButton>(*window, "cmdPrint"), Qt::LeftButton);
    EXPECT_TRUE(reported.isEmpty()) << reported.join(", ").toStdString();
    EXPECT_TRUE(writer->IsEnded());
    const QStringList printed = writer->Texts();
    EXPECT_TRUE(printed.contains(QStringLiteral("800.0"))) << printed.join(QStringLiteral(" | ")).toStdString();
    EXPECT_FALSE(printed.contains(QStringLiteral("400.0"))) << printed.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(Label(*window, "lblBusWatts"), QStringLiteral("800.0"));
    EXPECT_EQ(ChangeCounters().first, projectsBefore);
}

// The window left open while the catalog is replaced shows, once it is come back to, the figures of the file
// at the catalog's path now (the motor's rated power doubled halves the axis's "% rated power"), as its Print
// would, without a word and without writing the projects file.
TEST_P(PowerWindowCatalogReplaced, TheWindowComeBackToShowsTheFiguresOfTheCatalogThereNow)
{
    SaveSettings(QStringLiteral("Maximum rated system power"), QStringLiteral("Simultaneous peak deceleration"), 10.0);
    // Entered load: (1 + 2) N-m at 1000 rpm, 314.14 W of the motor's rated power.
    AddAxis(QStringLiteral("A"), 2,
            {{QStringLiteral("sngTqO"), 1.0}, {QStringLiteral("sngTqT"), 2.0}, {QStringLiteral("sngNmT"), 1000.0}});
    database::DatabasesOpen();
    auto window = Open();
    ClickRow(*window, 0);
    Control<QRadioButton>(*window, "optBusPowerBy(0)")->click(); // by the continuous load
    const QString percentBefore = List(*window)->topLevelItem(0)->text(2);
    ASSERT_GT(percentBefore.toDouble(), 0.0);

    file_ways::Replace(folder_.File(QStringLiteral("systems.mdb")), GetParam(),
                       "UPDATE Motors SET sngRatedPower = 800 WHERE lngMotorID = 1");
    const long long projectsBefore = ChangeCounters().first;
    const std::size_t shown = dialogs_.Shown().size();
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(window.get(), &activate);
    QApplication::processEvents();
    const QString percentAfter = List(*window)->topLevelItem(0)->text(2);
    EXPECT_NEAR(percentAfter.toDouble() * 2, percentBefore.toDouble(), 0.15)
        << percentBefore.toStdString() << " then " << percentAfter.toStdString();
    EXPECT_EQ(dialogs_.Shown().size(), shown);
    EXPECT_EQ(ChangeCounters().first, projectsBefore);
}

// The window left with a duty cycle its box refuses, the focus still in the box, while the catalog is replaced:
// coming back, it shows the figures of the catalog there now worked with the duty cycle it showed last, never with
// the refused text; the box keeps that text as typed, with its edited mark, to be judged when the user leaves it.
TEST_P(PowerWindowCatalogReplaced, TheWindowComeBackToWorksWithTheLastDutyCycleShown)
{
    SaveSettings(QStringLiteral("Maximum rated system power"), QStringLiteral("Simultaneous peak deceleration"), 10.0);
    AddAxis(QStringLiteral("A"), 2,
            {{QStringLiteral("sngTqO"), 1.0}, {QStringLiteral("sngTqT"), 2.0}, {QStringLiteral("sngNmT"), 1000.0}});
    database::DatabasesOpen();
    auto window = Open();
    ClickRow(*window, 0);
    Control<QRadioButton>(*window, "optBusPowerBy(0)")->click();
    Choose(*window, "optRegenerationBy(0)");
    const QString percentBefore = List(*window)->topLevelItem(0)->text(2);
    const QString regenBefore = Label(*window, "lblRegenWatts");
    auto *box = Control<QLineEdit>(*window, "txtPctDutyCycle");
    box->setFocus(Qt::MouseFocusReason);
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("-5"));

    file_ways::Replace(folder_.File(QStringLiteral("systems.mdb")), GetParam(),
                       "UPDATE Motors SET sngRatedPower = 800 WHERE lngMotorID = 1");
    const std::size_t shown = dialogs_.Shown().size();
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(window.get(), &activate);
    QApplication::processEvents();
    EXPECT_NEAR(List(*window)->topLevelItem(0)->text(2).toDouble() * 2, percentBefore.toDouble(), 0.15);
    EXPECT_EQ(Label(*window, "lblRegenWatts"), regenBefore);
    EXPECT_EQ(box->text(), QStringLiteral("-5"));
    EXPECT_TRUE(box->isModified());
    EXPECT_EQ(dialogs_.Shown().size(), shown);
}

INSTANTIATE_TEST_SUITE_P(EveryWay, PowerWindowCatalogReplaced, ::testing::ValuesIn(file_ways::kEveryWay),
                         [](const auto &info) { return std::string(file_ways::WayName(info.param)); });

// The catalog deleted while the window is open, then put back: coming back to the window says once that the file
// is gone, not again at each return, and once the file is back the window shows its figures again.
TEST_F(PowerWindow, ACatalogGoneIsToldOnceWhenTheWindowIsComeBackTo)
{
    SaveSettings(QStringLiteral("Maximum rated system power"), QStringLiteral("Simultaneous peak deceleration"), 10.0);
    AddAxis(QStringLiteral("A"), 2);
    database::DatabasesOpen();
    QStringList reported;
    const errors::ErrorsCaught caught(
        [&](std::int32_t, const QString &description, const QString &) { reported << description; });
    database::Steps().Tell = texts::ShowNotice; // as the program tells what it finds of its files
    const auto tellBack = qScopeGuard([] { database::Steps().Tell = {}; });
    auto window = Open();
    ClickRow(*window, 0);
    ASSERT_EQ(Label(*window, "lblBusWatts"), QStringLiteral("400.0"));

    const QString catalog = folder_.File(QStringLiteral("systems.mdb"));
    ASSERT_TRUE(QFile::rename(catalog, catalog + QStringLiteral(".away")));
    const auto comeBack = [&] {
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(window.get(), &activate);
        QApplication::processEvents();
    };
    const std::size_t shown = dialogs_.Shown().size();
    dialogs_.QueueAnswer(ui::Answer::OK);
    comeBack();
    ASSERT_EQ(dialogs_.Shown().size(), shown + 1);
    EXPECT_TRUE(dialogs_.Shown().back().text.contains(QStringLiteral("was deleted or moved away")))
        << dialogs_.Shown().back().text.toStdString();
    comeBack();
    comeBack();
    EXPECT_EQ(dialogs_.Shown().size(), shown + 1);

    file_ways::RunScript(catalog + QStringLiteral(".away"),
                         "UPDATE Motors SET sngRatedPower = 800 WHERE lngMotorID = 1");
    ASSERT_TRUE(QFile::rename(catalog + QStringLiteral(".away"), catalog));
    comeBack();
    EXPECT_EQ(Label(*window, "lblBusWatts"), QStringLiteral("800.0"));
    EXPECT_EQ(dialogs_.Shown().size(), shown + 1);
    EXPECT_TRUE(reported.isEmpty()) << reported.join(", ").toStdString();
}

// A disk that fills up (the program folder with its databases on a small file system, with more and more room
// left): opening the window, which evaluates the saved systems again and stores their figures, choosing axes
// and a method, printing and leaving, the user gets at most one plain message that the figures could not be
// stored, never the error report, and the window shows the same figures as with room to spare. Print writes
// nothing to either file and makes the document, also where the figures could not be stored (once room is
// made for it), or says once that the document could not be written; Exit saves the settings or says plainly that it could not.
TEST_F(PowerWindow, AFullDiskIsOnePlainMessageAndTheFiguresStillShow)
{
    for (const char *name : {"pdfstyles.rpt", "powersz.rpt"})
        ASSERT_TRUE(QFile::copy(fixtures::SourceDataFolder() + QStringLiteral("reports/") + QLatin1String(name),
                                folder_.File(QLatin1String(name))));
    // An axis sized on its profile, whose evaluation writes the profile's points again, and one on its load.
    AddRotaryMechanism({{QStringLiteral("SelectedSystem"), 2}, {QStringLiteral("logSelectionUsesProfile"), true}});
    AddAxis(QStringLiteral("B"), 2, {{QStringLiteral("sngTqO"), 1.0}, {QStringLiteral("sngNmm"), 1000.0}});
    // Stored as the selection left them, so that a refresh the disk refuses changes no figure.
    power::SavedSystemsRefresh(projectId_, texts::ShowNotice);
    // What was not done, then that the disk is full (naming whichever database or settings file it met first).
    const QString figuresNotStored = texts::LoadLanguageString(3790) + QStringLiteral("\n\n");
    const QString settingsNotSaved = texts::LoadLanguageString(3791) + QStringLiteral("\n\n");
    const QString diskFull = texts::LoadLanguageString(3955).section(QStringLiteral("%1"), 1);
    const long kDocumentRoom = 1024 * 1024;

    // The figures the window shows after each gesture, then "|" and what went wrong, with `room` left on the disk;
    // "|told" at the end when the opening told that the figures could not be stored, then "|printed" when the
    // document was made.
    const auto use = [&](long room) -> std::string {
        database::DatabasesClose();
        database::DatabasesOpen();
        if (!fixtures::FillSmallDisk(folder_.Path(), room))
            return "|the disk could not be filled";
        std::string figures;
        std::string wrong;
        const errors::ErrorsCaught caught([&](std::int32_t number, const QString &description, const QString &proc) {
            wrong += "{error report " + std::to_string(number) + " in " + proc.toStdString() + ": " +
                     description.toStdString() + "} ";
        });
        desktop::ScopedOpenRecorder opener;
        ui::ScriptedDialogs boxes;
        std::size_t seen = 0;
        // The messages since the last look: none, or one that begins with `text` and tells a full disk.
        const auto told = [&](const char *gesture, const QString &text) {
            for (std::size_t i = seen; i < boxes.Shown().size(); ++i) {
                const ui::ShownBox &box = boxes.Shown()[i];
                if (box.kind == ui::BoxKind::Modal)
                    continue;
                if (text.isEmpty() || !box.text.startsWith(text) || !box.text.endsWith(diskFull) || i > seen)
                    wrong += std::string(gesture) + ": [" + box.text.toStdString() + "] ";
            }
            seen = boxes.Shown().size();
        };
        const auto shown = [&](const QWidget &window) {
            for (const char *label : {"lblBusWatts", "lblRegenWatts", "lblWattsPeak", "lblResRegen"})
                figures += Label(window, label).toStdString() + " ";
            figures += "/ ";
        };
        auto window = Open();
        const bool toldAtOpening = boxes.Shown().size() > seen;
        told("opening", figuresNotStored);
        figures += std::to_string(List(*window)->topLevelItemCount()) + " rows / ";
        SelectRows(*window, {0, 1});
        told("selecting", QString());
        shown(*window);
        Choose(*window, "optRegenerationBy(0)");
        told("choosing the method", QString());
        shown(*window);
        // A disk too full for the figures, then room made for the document, whose fonts take far more than the
        // figures: the print needs none of the figures stored.
        if (toldAtOpening && !fixtures::FillSmallDisk(folder_.Path(), room + kDocumentRoom))
            wrong += "the disk could not be emptied for the document ";
        boxes.QueueModal(QStringLiteral("frmReportSetup"),
                         [](QWidget *setup) { setup->findChild<QPushButton *>(QStringLiteral("cmdPrint"))->click(); });
        const std::pair<long long, long long> beforePrint = ChangeCounters();
        window->cmdPrint_Click();
        if (ChangeCounters() != beforePrint)
            wrong += "printing: a database was written ";
        // The document, or one plain message that the document could not be written.
        const bool printed = !opener.Requests().isEmpty();
        for (std::size_t i = seen, messages = 0; i < boxes.Shown().size(); ++i)
            if (boxes.Shown()[i].kind == ui::BoxKind::Message &&
                (++messages > 1 || printed || !boxes.Shown()[i].text.contains(QStringLiteral("PowerSupplySizing"))))
                wrong += "printing: [" + boxes.Shown()[i].text.toStdString() + "] ";
        seen = boxes.Shown().size();
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &escape);
        told("leaving", settingsNotSaved);
        return figures + "|" + wrong + (toldAtOpening ? "|told" : "") + (printed ? "|printed" : "");
    };
    // Takes a flag off the end of an outcome: whether it was there.
    const auto flag = [](std::string &outcome, const std::string &suffix) {
        const bool set = outcome.size() >= suffix.size() && outcome.substr(outcome.size() - suffix.size()) == suffix;
        if (set)
            outcome.resize(outcome.size() - suffix.size());
        return set;
    };
    const long plenty = 8 * 1024 * 1024;
    const auto withRoom = fixtures::OnSmallDiskWithContent(folder_.Path(), plenty, [&] { return use(plenty); });
    if (!withRoom) {
        GTEST_SKIP() << "no small file system can be made here";
    }
    std::string plentiful = *withRoom;
    EXPECT_TRUE(flag(plentiful, "|printed"));
    ASSERT_EQ(plentiful.substr(plentiful.find('|')), "|");
    const std::string figures = plentiful.substr(0, plentiful.find('|'));
    EXPECT_NE(figures.find("2 rows"), std::string::npos) << figures;
    int toldRooms = 0;
    int printedAfterTelling = 0;
    for (const long room : {0L, 4096L, 8192L, 12288L, 16384L, 20480L, 24576L, 32768L, 65536L}) {
        SCOPED_TRACE(room);
        auto outcome = fixtures::OnSmallDiskWithContent(folder_.Path(), room, [&] { return use(room); });
        ASSERT_TRUE(outcome);
        const bool printed = flag(*outcome, "|printed");
        const bool toldHere = flag(*outcome, "|told");
        toldRooms += toldHere ? 1 : 0;
        printedAfterTelling += toldHere && printed ? 1 : 0;
        EXPECT_EQ(*outcome, figures + "|");
    }
    EXPECT_GT(toldRooms, 0);                   // the disk was full where it had to be
    EXPECT_EQ(printedAfterTelling, toldRooms); // and the document was made once it had room
}

// The report speaks the user's language and prints every value the window and the setup dialog give it;
// the percent of rated power reads as the window shows it, not as the stored fraction.
TEST_F(PowerWindow, ReportPrintsEveryValueInTheUsersLanguage)
{
    for (const char *name : {"pdfstyles.rpt", "powersz.rpt"})
        ASSERT_TRUE(QFile::copy(fixtures::SourceDataFolder() + QStringLiteral("reports/") + QLatin1String(name),
                                folder_.File(QLatin1String(name))));
    auto writer = std::make_shared<reporttest::RecordingWriter>();
    pdf::ScopedWriterFactory writers([writer] { return writer; });
    desktop::ScopedOpenRecorder opener;
    Flags().LanguageOffset = 20000;
    AddAxis(QStringLiteral("A"), 2);
    auto window = Open();
    Choose(*window, "optBusPowerBy(3)");
    SelectRows(*window, {0});

    const QStringList prepared = {QStringLiteral("Ann Designer"),  QStringLiteral("Axis Works"),
                                  QStringLiteral("1 Mill Road"),   QStringLiteral("Springfield"),
                                  QStringLiteral("555-0100"),      QStringLiteral("Bob Buyer"),
                                  QStringLiteral("Line Builders"), QStringLiteral("2 Quay Street"),
                                  QStringLiteral("Shelbyville"),   QStringLiteral("555-0199")};
    dialogs_.QueueModal(QStringLiteral("frmReportSetup"), [&](QWidget *setup) {
        const char *boxes[] = {"txtPreparedByName",     "txtPreparedByCompany",  "txtPreparedByAddress",
                               "txtPreparedByAddress2", "txtPreparedByPhone",    "txtPreparedForName",
                               "txtPreparedForCompany", "txtPreparedForAddress", "txtPreparedForAddress2",
                               "txtPreparedForPhone"};
        for (int i = 0; i < 10; ++i)
            setup->findChild<QLineEdit *>(QLatin1String(boxes[i]))->setText(prepared[i]);
        setup->findChild<QPushButton *>(QStringLiteral("cmdPrint"))->click();
    });
    dialogs_.QueueAnswer(ui::Answer::OK); // the recording writer leaves no document for the viewer
    window->cmdPrint_Click();

    const QStringList drawn = writer->Texts();
    // A heading too wide for its column continues on the next line: its lines are drawn one after the other.
    const QString lines = drawn.join(QLatin1Char(' '));
    for (const int heading : {1549, 1579, 1953, 1952, 1558, 1553, 1572, 1569, 1568, 1571,
                              1567, 3053, 1566, 1570, 1565, 1577, 1575, 2990, 2991, 2992})
        EXPECT_TRUE(lines.contains(texts::LoadLanguageString(heading))) << heading;
    EXPECT_TRUE(drawn.contains(QStringLiteral("Netzteilauslegung")));
    for (const QString &value : prepared)
        EXPECT_TRUE(drawn.contains(value)) << value.toStdString();
    for (const char *value : {"Project", "400.0", "533.3", "1452.8", "70.5", "1", "A", "100.0"})
        EXPECT_TRUE(drawn.contains(QLatin1String(value))) << value;
    EXPECT_FALSE(drawn.contains(QStringLiteral("1.000")));
}

// A direct entry whose load drives its motor returns power: its row reads 0.0 % and 0.0 W, the bus power is that
// of the other axis alone, and a note under the results names it and says why, in the user's language, and so
// does the report it is printed in. Of 400 W rated: 0.9 N-m at 1000 rpm = 94.2 W, 23.6 %.
TEST_F(PowerWindow, AnAxisWhoseLoadReturnsPowerIsToldToCountNothing)
{
    auto window = OpenWithReturnedPower(QStringLiteral("DIRECT1"));
    QTreeWidget *list = List(*window);
    ASSERT_EQ(list->topLevelItemCount(), 2);
    auto *note = Control<QLabel>(*window, "lblReturnedPower");
    for (const int offset : {0, 20000}) {
        SCOPED_TRACE(offset);
        Flags().LanguageOffset = offset;
        SelectRows(*window, {0, 1});
        const QString told = texts::LoadLanguageString(3986).arg(QStringLiteral("DIRECT1"));
        EXPECT_EQ(list->topLevelItem(0)->text(2), QStringLiteral("0.0"));
        EXPECT_EQ(list->topLevelItem(0)->text(3), QStringLiteral("0.0"));
        EXPECT_EQ(list->topLevelItem(0)->toolTip(2), told);
        EXPECT_EQ(list->topLevelItem(1)->text(2), QStringLiteral("23.6"));
        EXPECT_EQ(Label(*window, "lblBusWatts"), QStringLiteral("94.2"));
        EXPECT_EQ(Label(*window, "lblKvaSys"), QStringLiteral("125.7"));
        EXPECT_TRUE(note->isVisible());
        EXPECT_EQ(note->text(), told);

        auto writer = std::make_shared<reporttest::RecordingWriter>();
        pdf::ScopedWriterFactory writers([writer] { return writer; });
        desktop::ScopedOpenRecorder opener;
        dialogs_.QueueModal(QStringLiteral("frmReportSetup"), [](QWidget *setup) {
            setup->findChild<QPushButton *>(QStringLiteral("cmdPrint"))->click();
        });
        dialogs_.QueueAnswer(ui::Answer::OK); // the recording writer leaves no document for the viewer
        window->cmdPrint_Click();
        const QStringList drawn = writer->Texts();
        EXPECT_TRUE(drawn.join(QLatin1Char(' ')).contains(told));
        for (const char *value : {"94.2", "125.7", "0.0", "23.6"})
            EXPECT_TRUE(drawn.contains(QLatin1String(value))) << value;
        EXPECT_FALSE(drawn.join(QLatin1Char(' ')).contains(QLatin1Char('-')));
    }
    Flags().LanguageOffset = 0;
    // Without the axis that returns power selected, the results have nothing to tell; its row tells it still.
    SelectRows(*window, {1});
    EXPECT_FALSE(note->isVisible());
    EXPECT_EQ(list->topLevelItem(0)->toolTip(3), texts::LoadLanguageString(3986).arg(QStringLiteral("DIRECT1")));
    EXPECT_EQ(Label(*window, "lblBusWatts"), QStringLiteral("94.2"));
}

// A project's name that begins from right to left stands where its caption puts it, at the left of its row like
// every name of the window, and reads in its own order; it stood at the right, against the NOTE frame.
TEST_F(PowerWindow, AProjectNameFromRightToLeftStandsBesideItsCaption)
{
    const QString project = QString::fromUtf8("\u05e6\u05d9\u05e8 12 Axis \u05e8\u05d0\u05e9\u05d9 B");
    Projects().Execute(QStringLiteral("UPDATE Projects SET PROJECTNAME = ? WHERE ProjectID = ?"),
                       {project, projectId_});
    const auto window = Open();
    const QString shown = Control<QLabel>(*window, "lblProjectName")->text();
    EXPECT_FALSE(shown.isRightToLeft());
    EXPECT_EQ(testsupport::ShownFromTheLeft(shown), testsupport::ShownFromTheLeft(project));
}

// An axis whose name begins from right to left, with digits and Latin, and whose load returns power: the note
// under the results, its row's tips and the report keep the program's sentence in its order (the colon after the
// name, the full stop at the end), and the name reads in one order in the list, the note and the box that names
// it, in English and German. Before, the note began at the right, its full stop at the left, and the list showed
// the name in another order than the boxes.
TEST_F(PowerWindow, ARightToLeftNameTurnsNoSentenceAndReadsInOneOrder)
{
    const QString name = QString::fromUtf8("\u05e6\u05d9\u05e8 12 Axis");
    auto window = OpenWithReturnedPower(name);
    QTreeWidget *list = List(*window);
    ASSERT_EQ(list->topLevelItemCount(), 2);
    auto *note = Control<QLabel>(*window, "lblReturnedPower");
    const QString own = testsupport::ShownFromTheLeft(name); // as a box shows it
    desktop::ScopedOpenRecorder opener;
    for (const int offset : {0, 20000}) {
        SCOPED_TRACE(offset);
        Flags().LanguageOffset = offset;
        SelectRows(*window, {0, 1});
        EXPECT_EQ(testsupport::ShownFromTheLeft(list->topLevelItem(0)->text(0), list->layoutDirection()), own);
        for (const QString &told : {note->text(), list->topLevelItem(0)->toolTip(2)}) {
            const QString shown = testsupport::ShownFromTheLeft(told);
            EXPECT_TRUE(shown.startsWith(own + QLatin1Char(':'))) << shown.toStdString();
            EXPECT_TRUE(shown.endsWith(QLatin1String(" 0 W."))) << shown.toStdString();
        }

        dialogs_.QueueModal(QStringLiteral("frmReportSetup"), [](QWidget *setup) {
            setup->findChild<QPushButton *>(QStringLiteral("cmdPrint"))->click();
        });
        window->cmdPrint_Click();
        // On paper the note's last line ends at the right with its full stop.
        QString complaint;
        const std::vector<reporttest::PdfWord> words = reporttest::PdfWords(
            folder_.File(QStringLiteral("PowerSupplySizing.pdf")), &complaint);
        const auto stop = std::find_if(words.begin(), words.end(), [](const reporttest::PdfWord &word) {
            return word.text == QLatin1String("W.");
        });
        ASSERT_NE(stop, words.end()) << complaint.toStdString();
        for (const reporttest::PdfWord &word : words)
            if (word.page == stop->page && std::abs(word.box.center().y() - stop->box.center().y()) < 1) {
                EXPECT_LE(word.box.right(), stop->box.right()) << word.text.toStdString();
            }
    }
    Flags().LanguageOffset = 0;
}

class PercentDialog : public PowerWindow {
protected:
    void SetUp() override
    {
        for (const char *name : {"A", "B", "C"})
            ids_.push_back(AddAxis(QLatin1String(name), 2));
        window_ = Open();
        Choose(*window_, "optBusPowerBy(3)");
    }

    static QStringList Entries(const power::frmEditPercents &dialog)
    {
        QStringList texts;
        auto *list = dialog.findChild<QListWidget *>(QStringLiteral("lstMechanisms"));
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
        return texts;
    }

    static void ChooseEntry(power::frmEditPercents &dialog, int row)
    {
        dialog.findChild<QListWidget *>(QStringLiteral("lstMechanisms"))->item(row)->setSelected(true);
    }

    // Selects the rows and chooses the maximum rated power again, which stores their percentages: the dialog
    // starts from the stored ones, as when the user chooses Custom.
    void SelectAndStore(std::initializer_list<int> rows)
    {
        SelectRows(*window_, rows);
        Choose(*window_, "optBusPowerBy(2)");
        Choose(*window_, "optBusPowerBy(3)");
    }

    std::vector<std::int32_t> ids_;
    std::unique_ptr<power::frmPowerSupplySize> window_;
};

TEST_F(PercentDialog, ListsTheSelectedAxesInListOrder)
{
    SelectAndStore({1, 2});
    power::frmEditPercents dialog(*window_);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Edit percent rated power"));
    EXPECT_EQ(Entries(dialog), QStringList({QStringLiteral("B\t100.0"), QStringLiteral("C\t100.0")}));

    SelectRows(*window_, {});
    power::frmEditPercents empty(*window_);
    EXPECT_TRUE(Entries(empty).isEmpty());
}

TEST_F(PercentDialog, LeavingThePercentBoxStoresTheValue)
{
    SelectAndStore({1});
    struct Case {
        const char *typed;
        float stored;
    };
    for (const Case &c : {Case{"45.678", 0.457f}, Case{"", 0.0f}, Case{"-20", -0.2f}, Case{"150", 1.5f}}) {
        power::frmEditPercents dialog(*window_);
        ChooseEntry(dialog, 0);
        auto *box = dialog.findChild<QLineEdit *>(QStringLiteral("txtMechPercent"));
        EXPECT_EQ(box->text(), QStringLiteral("100.0"));
        EXPECT_EQ(dialog.findChild<QLabel *>(QStringLiteral("lblMechanism"))->text(), QStringLiteral("B"));
        LeaveBox(box, QString::fromLatin1(c.typed));
        EXPECT_NEAR(Stored(ids_[1], "sngPercentPower").toFloat(), c.stored, 1e-6f) << c.typed;
        if (QByteArray(c.typed) == "45.678") {
            EXPECT_EQ(box->text(), QStringLiteral("45.7"));
            EXPECT_EQ(Entries(dialog), QStringList({QStringLiteral("B\t45.7")}));
            EXPECT_TRUE(dialog.findChild<QListWidget *>(QStringLiteral("lstMechanisms"))->selectedItems().isEmpty());
            EXPECT_EQ(dialog.findChild<QLabel *>(QStringLiteral("lblMechanism"))->text(), QStringLiteral("B"));
        }
        if (QByteArray(c.typed).isEmpty()) {
            EXPECT_EQ(box->text(), QStringLiteral("0.0"));
        }
        // The power supply window puts the maximum rated power back for the next case.
        Choose(*window_, "optBusPowerBy(2)");
        Choose(*window_, "optBusPowerBy(3)");
    }
}

// No supply gives less than 0 % of a rated power: a percentage typed below 0 is refused with the box's message,
// and the stored one stays.
TEST_F(PercentDialog, APercentageBelowZeroIsRefused)
{
    keyfilters::InstallNumberBoxGuard(); // as the program does at start-up
    SelectAndStore({1});
    power::frmEditPercents dialog(*window_);
    dialog.show();
    ChooseEntry(dialog, 0);
    auto *box = dialog.findChild<QLineEdit *>(QStringLiteral("txtMechPercent"));
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("-20"));
    dialogs_.QueueAnswer(ui::Answer::OK);
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(box, &out);
    ASSERT_FALSE(dialogs_.Shown().empty());
    EXPECT_TRUE(dialogs_.Shown().back().text.startsWith(keyfilters::BoxCaption(box)))
        << dialogs_.Shown().back().text.toStdString();
    EXPECT_FALSE(box->text().contains(QLatin1Char('-'))) << box->text().toStdString();
    EXPECT_FLOAT_EQ(Stored(ids_[1], "sngPercentPower").toFloat(), 1.0f);
}

// A percentage the disk refuses to store (full): the user hears so plainly, once, never through the error report.
TEST_F(PercentDialog, APercentageTheDiskRefusesIsToldPlainly)
{
    window_.reset();
    const auto outcome = fixtures::OnSmallDiskWithContent(folder_.Path(), 0, [&]() -> std::string {
        database::DatabasesClose();
        database::DatabasesOpen();
        std::string wrong;
        const errors::ErrorsCaught caught([&](std::int32_t number, const QString &, const QString &proc) {
            wrong += "{error report " + std::to_string(number) + " in " + proc.toStdString() + "} ";
        });
        ui::ScriptedDialogs boxes;
        auto window = Open();
        if (!fixtures::FillSmallDisk(folder_.Path(), 0))
            return "the disk could not be filled";
        Choose(*window, "optBusPowerBy(3)");
        SelectRows(*window, {1});
        const std::size_t before = boxes.Shown().size();
        power::frmEditPercents dialog(*window);
        ChooseEntry(dialog, 0);
        LeaveBox(dialog.findChild<QLineEdit *>(QStringLiteral("txtMechPercent")), QStringLiteral("45"));
        for (std::size_t i = before; i < boxes.Shown().size(); ++i)
            if (i > before ||
                !boxes.Shown()[i].text.startsWith(texts::LoadLanguageString(3791) + QStringLiteral("\n\n")))
                wrong += "[" + boxes.Shown()[i].text.toStdString() + "] ";
        if (boxes.Shown().size() == before)
            wrong += "nothing told";
        return wrong;
    });
    if (!outcome) {
        GTEST_SKIP() << "no small file system can be made here";
    }
    EXPECT_EQ(*outcome, "");
}

// A fraction that could not be worked is stored as Null: the dialog says it is not known, never 0.0, in the
// user's language, and leaving the box untouched stores nothing over it.
TEST_F(PercentDialog, AFractionNotKnownIsShownSoAndKept)
{
    SelectAndStore({0, 1});
    Projects().Execute(QStringLiteral("UPDATE LeadScrews SET sngPercentPower = NULL WHERE MechID = ?"), {ids_[0]});
    const auto english = qScopeGuard([] { Flags().LanguageOffset = 0; });
    for (const int offset : {0, 20000}) {
        Flags().LanguageOffset = offset;
        const QString notKnown = texts::LoadLanguageString(3240);
        power::frmEditPercents dialog(*window_);
        EXPECT_EQ(Entries(dialog), QStringList({QStringLiteral("A\t") + notKnown, QStringLiteral("B\t100.0")}));
        ChooseEntry(dialog, 0);
        auto *box = dialog.findChild<QLineEdit *>(QStringLiteral("txtMechPercent"));
        EXPECT_EQ(box->text(), notKnown);
        LeaveBox(box, box->text());
        EXPECT_EQ(box->text(), notKnown);
        EXPECT_TRUE(Stored(ids_[0], "sngPercentPower").isNull()) << offset;
    }
}

// A percentage only looked at, the box left as it shows the stored fraction (rounded to a tenth), writes nothing:
// the fraction stays as it was to its last digit and the projects file is not written.
TEST_F(PercentDialog, ABoxLeftAsItShowsTheStoredFractionWritesNothing)
{
    SelectAndStore({1});
    Projects().Execute(QStringLiteral("UPDATE LeadScrews SET sngPercentPower = 0.38125 WHERE MechID = ?"), {ids_[1]});
    power::frmEditPercents dialog(*window_);
    ChooseEntry(dialog, 0);
    auto *box = dialog.findChild<QLineEdit *>(QStringLiteral("txtMechPercent"));
    EXPECT_EQ(box->text(), QStringLiteral("38.1"));
    const std::pair<long long, long long> before = ChangeCounters();
    LeaveBox(box, box->text());
    EXPECT_FLOAT_EQ(Stored(ids_[1], "sngPercentPower").toFloat(), 0.38125f);
    EXPECT_EQ(ChangeCounters(), before);
}

// The percent box's messages name it by the heading over its column, whether a mechanism is chosen or not: the
// mechanism's name beside it ("B") is no name of the box, and without one the box was named by its internal name.
TEST_F(PercentDialog, ThePercentBoxIsNamedByItsHeading)
{
    SelectAndStore({1});
    const auto english = qScopeGuard([] { Flags().LanguageOffset = 0; });
    for (const auto &[offset, heading] :
         {std::pair{0, QStringLiteral("% Rated power")}, std::pair{20000, QStringLiteral("% Nennleistung")}}) {
        Flags().LanguageOffset = offset;
        power::frmEditPercents dialog(*window_);
        auto *box = dialog.findChild<QLineEdit *>(QStringLiteral("txtMechPercent"));
        EXPECT_EQ(keyfilters::BoxCaption(box).toStdString(), heading.toStdString()) << "no mechanism chosen";
        ChooseEntry(dialog, 0);
        EXPECT_EQ(keyfilters::BoxCaption(box).toStdString(), heading.toStdString()) << "a mechanism chosen";
    }
}

TEST_F(PercentDialog, NothingIsStoredWithoutAChosenMechanism)
{
    SelectAndStore({0});
    power::frmEditPercents dialog(*window_);
    auto *box = dialog.findChild<QLineEdit *>(QStringLiteral("txtMechPercent"));
    LeaveBox(box, QString());
    EXPECT_FLOAT_EQ(Stored(ids_[0], "sngPercentPower").toFloat(), 1.0f);

    // A lone separator is no number: the box shows the stored value again and nothing changes.
    ChooseEntry(dialog, 0);
    LeaveBox(box, QStringLiteral("."));
    EXPECT_EQ(box->text(), QStringLiteral("100.0"));
    EXPECT_FLOAT_EQ(Stored(ids_[0], "sngPercentPower").toFloat(), 1.0f);
}

} // namespace
