// Names that look like markup, as a colleague's exchange file or a catalog may bring them, through the windows a
// user opens: every place that shows a project's, a mechanism's or a catalog system's name shows it as written.
// Qt reads a label's text, a message box's and a tool tip's as rich text when it merely looks like some: before,
// "<b>" made bold, "<br>" broke the line, "<img src=...>" loaded a picture from the disk and "&amp;" read "&",
// and a window title dropped "[*]".
#include "foundation/state/AppState.h"
#include "platform/ui/Dialogs.h"
#include "common/texts/LanguageStrings.h"
#include "database/Databases.h"
#include "mechanisms/windows/frame/MechanismWindow.h"
#include "shell/windows/main/frmProjectWindow.h"
#include "FirstStart.h"
#include "fixtures/Rows.h"
#include "support/OnScreen.h"

#include <QAction>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <QToolTip>
#include <QTreeWidget>

#include <functional>

namespace {

using testsupport::ControlNeeded;
using testsupport::OnScreen;
using testsupport::TitleOnScreen;

// Each as long as a project or mechanism name may be.
const QString kProject = QStringLiteral("P <b>x</b> <br> <img src=p.png> &amp;[*]");
// Same markup as the project's name behind another first letter, so a place that shows the
// project's name where the mechanism's belongs fails the comparison instead of passing by
// accident.
const QString kMechanism = QStringLiteral("M <b>x</b> <br> <img src=p.png> &amp;[*]");
const QString kSystem = QStringLiteral("S <b>x</b> <br> <img src=p.png> &amp;[*]");
// The demo catalog's system the lead screw below is sized with, given the name above.
const QString kCatalogSystem = QStringLiteral("VX-04-2-H / VD-G1 230 V");

// One text as the user reads it at a place, beside the text as written.
struct Reading {
    // Which control or text was read; it only labels the failure message.
    QString what;
    // The rendered text, or a bracketed remark such as "(hidden)" or "(none shown)" when there was
    // nothing to read. No written name equals such a remark, so the comparison fails and tells the
    // reason.
    QString onScreen;
    QString written;
};

// Declared ahead because Place's function takes the fixture by reference, while the fixture's own
// Places() returns a vector of Place.
class PlainNames;

// One stop of the road. An empty list from read means that the place did not open, and the test
// counts that as a failure.
struct Place {
    const char *where;
    // From the main window: what the place shows, read while it is open; the road is back at the main window
    // afterwards.
    std::function<QList<Reading>(PlainNames &)> read;
};

// Fixture that sizes one lead screw under the marked-up names and then walks the places with it.
// Places() is a static member so that its lambdas may call the protected helpers of this class and
// its base through the reference they are given. The places share one database, one project and
// one queue of dialog answers, so what a place leaves behind is met by the next one.
class PlainNames : public road::FirstStart {
protected:
    // The places in the order the road visits them.
    static const std::vector<Place> &Places();

    // Renames the catalog system before any window of the road is used. SizedLeadScrew() later
    // looks for the new name among the results, so a rename that matched no row shows up there.
    PlainNames()
    {
        // The values bind to the question marks in order: the new name first, then the name to
        // look for.
        Databases().dbSystems->Execute(QStringLiteral("UPDATE Systems SET SystemName = ? WHERE SystemName = ?"),
                                       {kSystem, kCatalogSystem});
    }

    // The lead screw of the first sizing, saved under its name with its profile, sized and its system chosen.
    void SizedLeadScrew()
    {
        NewProject(kProject);
        mechanisms::MechanismWindow *mechanism = NewMechanism("frmLeadScrewMain");
        // An ASSERT leaves only this method, not the test. mechanismId then stays 0, which the
        // test checks right after the call.
        ASSERT_NE(mechanism, nullptr);
        // The table holds one entry per box and also covers other kinds of mechanism, which are
        // skipped. The part window is opened, filled in one box and closed again for every entry
        // kept, so several values of one part mean several visits.
        for (const road::PartInput &input : road::PartInputs()) {
            if (QLatin1String(input.kind) != QLatin1String("frmLeadScrewMain"))
                continue;
            // Two part windows have their own button; whatever other part the table names for the
            // lead screw is reached through "cmdPart".
            const QString button = QLatin1String(input.member) == QLatin1String("frmLeadScrewScrew")   ? "cmdScrew"
                                   : QLatin1String(input.member) == QLatin1String("frmLeadScrewSlide") ? "cmdSlide"
                                                                                                       : "cmdPart";
            // The temporary byte array behind constData() lives until the end of this full
            // expression, long enough for the call.
            QWidget *part = PartOpen(*mechanism, button.toLatin1().constData(), input.member);
            ASSERT_NE(part, nullptr);
            Type(*part, input.box, input.index, QLatin1String(input.text));
            Click(*part, "cmdExit");
        }
        // Queued before the click, because the save asks for the name while the click is still
        // being handled.
        dialogs.QueueInput(kMechanism);
        Click(*mechanism, "cmdSave");
        // 100 mm in 0.6 s with 0.4 s of dwell. In thirds that is 0.2 s each of acceleration,
        // constant speed and braking, so the peak is 1.5 x 100 / 0.6 = 250 mm/s.
        ThirdTrapezoid(*mechanism, "100", "0.6", "0.4");
        QWidget *results = SearchResults(*mechanism);
        ASSERT_NE(results, nullptr);
        auto *list = ControlNeeded<QTreeWidget>(*results, "lvResults");
        // Compares the whole text of the first column. Exactly one row must match: none would mean
        // that the renamed system was not offered, several would leave the choice open.
        const QList<QTreeWidgetItem *> rows = list->findItems(kSystem, Qt::MatchExactly);
        ASSERT_EQ(rows.size(), 1) << "the renamed system is not among the results";
        // The click chooses the row that the save of the selection below stores with the
        // mechanism.
        RowClick(*list, *rows.first());
        Click(*results, "cmdSaveSelection");
        ResultsLeave(*results);
        Leave(*mechanism);
        // Set last, so a value other than 0 also tells that none of the assertions above ended the
        // method early.
        mechanismId = fixtures::NewestMechanism();
    }

    // The sizing window from the mechanism's tool bar, searched with its defaults: the results window.
    QWidget *SearchResults(QWidget &mechanism)
    {
        Click(mechanism, "cmdSearch");
        QWidget *search = ShownWindow("frmSearch");
        // EXPECT with an explicit return, since an ASSERT cannot be used in a function that
        // returns a value. Callers must be ready for a null window.
        EXPECT_NE(search, nullptr);
        if (!search)
            return nullptr;
        // The button has the same name as the one in the mechanism's window, but this one belongs
        // to the sizing window and starts the search.
        Click(*search, "cmdSearch");
        return ShownWindow("frmSearchResults");
    }

    // Closes the results and, if it is showing then, the sizing window. The mechanism's window
    // stays open and is left by the caller.
    void ResultsLeave(QWidget &results)
    {
        Click(results, "cmdExit");
        QApplication::processEvents();
        if (QWidget *search = ShownWindow("frmSearch"))
            Click(*search, "cmdExit");
        QApplication::processEvents();
    }

    // A real mouse click rather than a call that sets the current item, so the list reacts as it
    // does to a user. It goes to the viewport, which is the widget that receives an item view's
    // mouse events.
    static void RowClick(QTreeWidget &list, QTreeWidgetItem &row)
    {
        // visualItemRect() is in viewport coordinates, so the center of a row scrolled out of view
        // would lie outside the area that can be clicked.
        list.scrollToItem(&row);
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(&row).center());
    }

    // The mechanism chosen in the main window's tree by a click, then the command of the menu item.
    void OnTheMechanism(const char *command)
    {
        // The row is looked up anew for every command, so no item pointer is kept across commands
        // that may change the tree.
        auto *tree = ControlNeeded<QTreeWidget>(Main(), "tvProjects");
        QTreeWidgetItem *row = MechanismRow(*tree);
        ASSERT_NE(row, nullptr);
        RowClick(*tree, *row);
        // trigger() does nothing on a disabled action, so the row has to be chosen first. Answers
        // and modal handlers must be queued before this call, as a command may show its dialog
        // before trigger() returns.
        Main().findChild<QAction *>(QLatin1String(command))->trigger();
    }

    // Mechanism > Open on the mechanism: its window.
    mechanisms::MechanismWindow *MechanismOpen()
    {
        OnTheMechanism("mnuMechanismOpen");
        return Shown<mechanisms::MechanismWindow>();
    }

    // Looks through two levels, projects and the mechanisms below them. It compares only the start
    // of the text because the row goes on with " - " and the selected system. Returns null when
    // there is no such row.
    static QTreeWidgetItem *MechanismRow(QTreeWidget &tree)
    {
        for (int i = 0; i < tree.topLevelItemCount(); ++i)
            for (int j = 0; j < tree.topLevelItem(i)->childCount(); ++j)
                if (tree.topLevelItem(i)->child(j)->text(0).startsWith(kMechanism))
                    return tree.topLevelItem(i)->child(j);
        return nullptr;
    }

    // The labels of a window, each as its user reads it.
    static QList<Reading> Labels(const QWidget &window, std::initializer_list<std::pair<const char *, QString>> labels)
    {
        QList<Reading> readings;
        for (const auto &[name, written] : labels) {
            const QLabel *label = ControlNeeded<QLabel>(window, name);
            // The null test has to come first, as the other two branches use the label. A missing
            // or hidden label becomes a remark that fails the comparison, so the road goes on to
            // the other labels.
            const QString shown = !label                ? QStringLiteral("(no label)")
                                  : !label->isVisible() ? QStringLiteral("(hidden)")
                                                        : OnScreen(*label);
            readings.append({QLatin1String(name), shown, written});
        }
        return readings;
    }

    // The last box shown, as the program's own box shows it, which must name `name`.
    QList<Reading> LastBox(const QString &name)
    {
        if (dialogs.Shown().empty())
            return {{QStringLiteral("box"), QStringLiteral("(none shown)"), name}};
        const ui::ShownBox &box = dialogs.Shown().back();
        // Without this check a box that never mentions the name would pass, because the reading
        // below compares the box only with its own text.
        EXPECT_TRUE(box.text.contains(name)) << box.text.toStdString();
        return {{QStringLiteral("box text"), OnScreen(box).text, ui::DisplayText(box.text)},
                {QStringLiteral("box title"), OnScreen(box).title, box.title}};
    }

    // The tool tip Qt shows for a list row when the pointer rests on it.
    static QString RowToolTip(QTreeWidget &list, QTreeWidgetItem &row, int column)
    {
        // Removes a tip left from before, so the lookup below cannot pick up an old one.
        QToolTip::hideText();
        QRect cell = list.visualItemRect(&row);
        // Moves the left edge from the row's to the column's. The header gives the position in the
        // viewport, with horizontal scrolling taken into account.
        cell.setLeft(list.header()->sectionViewportPosition(column));
        QHelpEvent rest(QEvent::ToolTip, cell.topLeft() + QPoint(4, 4),
                        list.viewport()->mapToGlobal(cell.topLeft() + QPoint(4, 4)));
        // Sending the event directly spares the wait for the hover delay; it has been handled when
        // the call returns.
        QApplication::sendEvent(list.viewport(), &rest);
        const QLabel *tip = testsupport::ShownToolTip();
        return tip ? OnScreen(*tip) : QStringLiteral("(no tool tip)");
    }

    // Id of the saved lead screw, 0 until SizedLeadScrew() has run to its end.
    std::int32_t mechanismId = 0;
};

// The order matters. The first places leave project, mechanism and system in being, the delete
// questions among them, since they are answered No. Then the system is deleted from the catalog,
// after the last place that looks it up, and the final place deletes the project itself. A new
// place that needs the system or the project belongs before the one that removes it.
const std::vector<Place> &PlainNames::Places()
{
    // Built once, at the first call. The outer lambdas capture nothing and get the fixture as an
    // argument, so the list holds no reference to a particular test object.
    static const std::vector<Place> places = {
        {"main window's tree",
         [](PlainNames &t) -> QList<Reading> {
             auto *tree = ControlNeeded<QTreeWidget>(t.Main(), "tvProjects");
             QTreeWidgetItem *row = t.MechanismRow(*tree);
             if (!row)
                 return {{QStringLiteral("mechanism row"), QStringLiteral("(none)"), kMechanism}};
             return {{QStringLiteral("project row"), row->parent()->text(0), kProject},
                     {QStringLiteral("mechanism row"), row->text(0), kMechanism + QStringLiteral(" - ") + kSystem}};
         }},
        {"Delete Mechanism question",
         [](PlainNames &t) {
             // No keeps the mechanism for the places that follow. The answer must be waiting
             // before the command runs, because the box is shown during it.
             t.dialogs.QueueAnswer(ui::Answer::No);
             t.OnTheMechanism("mnuDeleteMechanism");
             return t.LastBox(kMechanism);
         }},
        {"Delete Project question",
         [](PlainNames &t) {
             t.dialogs.QueueAnswer(ui::Answer::No);
             t.OnTheMechanism("mnuDeleteProject");
             return t.LastBox(kProject);
         }},
        {"mechanism window's header",
         [](PlainNames &t) -> QList<Reading> {
             mechanisms::MechanismWindow *window = t.MechanismOpen();
             if (!window)
                 return {};
             // Read before the window is left; the readings hold copies of the texts.
             const QList<Reading> readings = t.Labels(
                 *window, {{"lblProjectName", kProject}, {"lblMechName", kMechanism}, {"lblSelectedSystem", kSystem}});
             t.Leave(*window);
             return readings;
         }},
        {"mechanism results window",
         [](PlainNames &t) -> QList<Reading> {
             mechanisms::MechanismWindow *window = t.MechanismOpen();
             if (!window)
                 return {};
             QList<Reading> readings;
             // Registered before the click that opens the window. If it never opens, the list
             // stays empty and the test reports the place as not opened.
             t.dialogs.QueueModal(QStringLiteral("frmLsOutputs"), [&](QWidget *outputs) {
                 readings = t.Labels(*outputs, {{"lblProjectName", kProject}, {"lblMechanismName", kMechanism}});
             });
             t.Click(*window, "cmdResults");
             t.Leave(*window);
             return readings;
         }},
        {"duviri profile window's header",
         [](PlainNames &t) -> QList<Reading> {
             t.OnTheMechanism("mnuDuviriProfile");
             QWidget *profile = t.ShownWindow("frmTriangleProfile");
             if (!profile)
                 return {};
             const QList<Reading> readings = t.Labels(*profile,
                                                      {{"lblProjectName", kProject}, {"lblMechName", kMechanism}});
             t.Click(*profile, "cmdExit");
             QApplication::processEvents();
             return readings;
         }},
        {"search results' header and list, details window",
         [](PlainNames &t) -> QList<Reading> {
             mechanisms::MechanismWindow *mechanism = t.MechanismOpen();
             QWidget *results = mechanism ? t.SearchResults(*mechanism) : nullptr;
             if (!results)
                 return {};
             QList<Reading> readings = t.Labels(
                 *results, {{"lblProjectName", kProject}, {"lblMechName", kMechanism}, {"lblSelectedSystem", kSystem}});
             auto *list = ControlNeeded<QTreeWidget>(*results, "lvResults");
             const QList<QTreeWidgetItem *> rows = list->findItems(kSystem, Qt::MatchExactly);
             // value(0) yields null for an empty list where rows[0] would be out of range. A
             // missing row then reads as empty text and fails against the name.
             readings.append({QStringLiteral("results row"), rows.value(0) ? rows[0]->text(0) : QString(), kSystem});
             if (!rows.isEmpty()) {
                 t.RowClick(*list, *rows[0]);
                 t.dialogs.QueueModal(QStringLiteral("frmSearchDetails"), [&](QWidget *details) {
                     // Appended, so the readings of the results window above are kept.
                     readings += t.Labels(
                         *details,
                         {{"lblProjectName", kProject}, {"lblMechName", kMechanism}, {"lblSystemName", kSystem}});
                 });
                 t.Click(*results, "cmdDetails");
             }
             t.ResultsLeave(*results);
             t.Leave(*mechanism);
             return readings;
         }},
        {"power supply window and its percent dialog",
         [](PlainNames &t) -> QList<Reading> {
             t.Click(t.Main(), "cmdPowerSupply");
             QWidget *window = t.ShownWindow("frmPowerSupplySize");
             if (!window)
                 return {};
             QList<Reading> readings = t.Labels(*window, {{"lblProjectName", kProject}});
             auto *list = ControlNeeded<QTreeWidget>(*window, "lvMechanisms");
             // The lead screw is the project's only mechanism, so it is the first row. An empty
             // list gives null, which reads as empty text below.
             QTreeWidgetItem *row = list->topLevelItem(0);
             readings.append({QStringLiteral("mechanism column"), row ? row->text(0) : QString(), kMechanism});
             readings.append({QStringLiteral("system column"), row ? row->text(1) : QString(), kSystem});
             if (row) {
                 t.RowClick(*list, *row);
                 t.dialogs.QueueModal(QStringLiteral("frmEditPercents"), [&](QWidget *dialog) {
                     auto *entries = ControlNeeded<QListWidget>(*dialog, "lstMechanisms");
                     if (entries->count() > 0)
                         QTest::mouseClick(entries->viewport(), Qt::LeftButton, {},
                                           entries->visualItemRect(entries->item(0)).center());
                     readings += t.Labels(*dialog, {{"lblMechanism", kMechanism}});
                     t.Click(*dialog, "cmdDone");
                 });
                 // click() also emits clicked(), as a user's click does, which setChecked() would
                 // not. The handler for the percent dialog is therefore queued above and the row
                 // chosen first.
                 ControlNeeded<QRadioButton>(*window, "optBusPowerBy(4)")->click();
             }
             t.Click(*window, "cmdExit");
             QApplication::processEvents();
             return readings;
         }},
        {"power supply row whose system left the catalog, its tool tip",
         [](PlainNames &t) -> QList<Reading> {
             // The mechanism still has this system as its choice, so the power supply window now
             // meets a system it cannot find. The places after this one do without it.
             Databases().dbSystems->Execute(QStringLiteral("DELETE FROM Systems WHERE SystemName = ?"), {kSystem});
             t.dialogs.QueueAnswer(ui::Answer::OK); // told once, as the window opens
             t.Click(t.Main(), "cmdPowerSupply");
             QWidget *window = t.ShownWindow("frmPowerSupplySize");
             if (!window)
                 return {};
             QList<Reading> readings = t.LastBox(kMechanism);
             auto *list = ControlNeeded<QTreeWidget>(*window, "lvMechanisms");
             QTreeWidgetItem *row = list->topLevelItem(0);
             if (row) {
                 // The tip as the row holds it is the written side, compared with what Qt draws
                 // from it. The check below makes sure that it names the mechanism at all.
                 const QString tip = row->toolTip(0);
                 EXPECT_TRUE(tip.contains(kMechanism)) << tip.toStdString();
                 readings.append({QStringLiteral("tool tip"), t.RowToolTip(*list, *row, 0), tip});
             }
             t.Click(*window, "cmdExit");
             QApplication::processEvents();
             return readings;
         }},
        {"project notes window's title",
         [](PlainNames &t) {
             QList<Reading> readings;
             t.dialogs.QueueModal(QStringLiteral("frmProjectNotes"), [&](QWidget *notes) {
                 // The expected title is the program's own language string with the project's name
                 // put in its placeholder.
                 readings = {
                     {QStringLiteral("title"), TitleOnScreen(*notes), texts::LoadLanguageString(3573).arg(kProject)}};
                 // Closed only after the title was read; the modal window has to end before the
                 // command that opened it can return.
                 notes->close();
             });
             t.OnTheMechanism("mnuProjectNotes");
             return readings;
         }},
        {"title of a direct entry window that made its project",
         [](PlainNames &t) -> QList<Reading> {
             // Yes this time: the project really goes, and the check below confirms that none is
             // current. Only then does saving the direct entry window have to make one.
             t.dialogs.QueueAnswer(ui::Answer::Yes);
             t.OnTheMechanism("mnuDeleteProject");
             EXPECT_EQ(Current().CurrentProjectID, 0);
             mechanisms::MechanismWindow *window = t.NewMechanism("frmDirectDataEntry");
             if (!window)
                 return {};
             t.dialogs.QueueAnswer(ui::Answer::Yes); // no project yet: make one
             // Queued in the order they are asked for, the new project's name before the
             // mechanism's. Swapped, the title read below would show the mechanism's name.
             t.dialogs.QueueInput(kProject);
             t.dialogs.QueueInput(kMechanism);
             t.Click(*window, "cmdSave");
             const QList<Reading> readings = {{QStringLiteral("title"), TitleOnScreen(*window), kProject}};
             t.Leave(*window);
             QApplication::processEvents();
             return readings;
         }},
    };
    return places;
}

TEST_F(PlainNames, EveryPlaceShowsTheNamesAsWritten)
{
    SizedLeadScrew();
    ASSERT_NE(mechanismId, 0);
    // The checks in the loop are EXPECTs, so one place that shows a name wrongly does not hide the
    // result of the others; the trace names the place in each message.
    for (const Place &place : Places()) {
        SCOPED_TRACE(place.where);
        const QList<Reading> readings = place.read(*this);
        EXPECT_FALSE(readings.isEmpty()) << "the place did not open";
        for (const Reading &reading : readings)
            EXPECT_EQ(reading.onScreen, reading.written) << reading.what.toStdString();
        // The next place starts from the main window, so a window left in its way is reported at
        // the place that caused it.
        EXPECT_TRUE(Main().isVisible()) << "the road is not back at the main window";
    }
}

} // namespace
