#pragma once
// What makes one kind of mechanism window (lead screw, rack and pinion, conveyor ...): its part windows,
// the Next ring through them, the part buttons on its picture with their states, the word stored in
// MechType, its pictures, its results window and its load model. The window itself (MechanismWindow)
// is the same for every kind: it opens a new or a saved mechanism, loads the part windows, saves,
// runs the tool bar, adds and removes reducers and exits by one protocol. A kind is registered once:
//
//     RegisterMechanismWindow(LeadScrewKind());   // window "frmLeadScrewMain"
#include <QPoint>
#include <QString>

#include <array>
#include <functional>
#include <utility>
#include <vector>


namespace mechanisms {
class MechanismWindow;
}
namespace mechanisms::results {
class Writer;
}
namespace dao {
class Recordset;
}

namespace mechanisms {

// One part window of the kind, in the order the window loads, fills and saves them.
struct PartWindowSpec {
    QString member;     // its name in the mechanism window: "frmLeadScrewForces", "frmLoadCoupling"
    QString windowName; // the registered window it is made of: "frmLeadScrewForces", "frmCoreRoll"
    QString partType;   // a part editor's CylinderType or ReducerType ("Load Coupling", "Reducer 1")
    QString idField;    // the LeadScrews field that keeps a part editor's row id ("LoadCouplingID")
};

// One part button on the picture. Its label (lblButton(labelIndex)) stands to its right, or to its left.
struct PartButtonSpec {
    QString button;        // "cmdScrew"
    QString stateProperty; // "ScrewState": set by the part window's Exit, by name
    QString stateField;    // "strScrewState": the stored letter
    QString partWindow;    // the member the button shows
    int labelIndex = 0;
    int labelRc = 0;
    QPoint place;             // top left on the picture, in pixels
    bool mustBeValid = false; // the load is computed only while this part is "Valid"
    bool labelLeft = false;
};

struct MechanismWindowSpec {
    QString windowName; // registered name and objectName: "frmLeadScrewMain"
    int captionRc = 0;
    int mechTypeText = 0;        // text number of the MechType word; 0 stores "ACTUATOR"
    int picture = 0;             // the mechanism picture without reducers
    int pictureWithReducers = 0; // 0: the kind has no reducers
    bool storesNoReducers =
        false;              // reducersflag is stored False (the linear motor and the electric cylinder have none)
    QString reducersButton; // the part button shown only with reducers ("cmdReducersCouplings")
    int addReducersRc = 0;  // the first caption of the Add/Remove Reducers button
    int saveRc = 0;
    std::array<int, 3> headerRc{}; // the captions of lblProjectName, lblMechName, lblSelectedSystem

    std::vector<PartWindowSpec> partWindows;
    std::vector<std::pair<QString, QString>> nextChain; // member -> the member its Next shows
    std::vector<PartButtonSpec> buttons;                // in the order their letters are stored
    QString pageMember;                  // a part window shown inside the window beside the picture (the load typed in
                                         // directly); empty: every part window is a window of its own
    bool captionShowsNewProject = false; // a project the save creates gives the window its caption
    QString chooser;                     // the member that is the reducers chooser ("frmLeadScrewReducers")
    bool chooserModal = false;           // the reducers chooser opens modal
    bool pressedLook = true;             // part buttons show the sunken face while pressed
    bool toolBarTakesEnter = false;      // Enter clicks the tool-bar buttons (the details button always)

    QString resultsWindow; // shown modal by Results; empty: the kind has no Results button
    QString searchWindow = QStringLiteral("frmSearch");
    bool linearMode = false;         // LinearMode of the sizing window
    bool searchNeedsProfile = false; // without a stored profile, Size system leads to the profile editor
    QString detailsWindow;           // the details of the selected system, given SelectedSystem; empty: the servo
                                     // and step details


    // The load model: computes the reflected load from the current mechanism row (and the part and
    // reducer rows it names) and writes the results. It runs inside the window's ResultsCalculate and
    // in the recalculation of stored mechanisms. Without it the kind stores no results.
    std::function<void(mechanisms::results::Writer &)> loadModel;

    // Fields the save writes into the mechanism row together with the part ids (rack: the pinion's
    // efficiency; conveyor: the number of rolls). Runs while the row is being edited.
    std::function<void(dao::Recordset &row, MechanismWindow &window)> lateFields;
};

} // namespace mechanisms
