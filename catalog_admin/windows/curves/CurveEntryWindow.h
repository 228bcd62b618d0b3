#pragma once
// What the three curve-entry windows (servo speed-torque, linear speed-force, step speed-torque) share:
// the system they edit, the small chart with its display units, the test speed with Solve, the hidden
// Graph button, the exit picture, and the handling of a failing handler.
//
// The window edits the system its opener gives before Load() (SystemID, and SystemName as shown;
// catalog_lookups::CurveEntryOpen): a window left open beside the catalog browser keeps working on its
// system when another one is picked there. Its point edits are stored as they are made: it holds no unsaved
// edit and asks nothing at Exit.
#include "curves/logic/CurveDataSets.h"
#include "curves/windows/CurveWindowOpen.h"

#include <QDialog>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

class QComboBox;
class QGridLayout;
class QLayout;
class QLabel;
class QLineEdit;
class QPushButton;
namespace charts {
class ChartObject;
}
namespace dao {
class Recordset;
}
namespace glintplot {
class GlintplotControl;
}

namespace curve_windows {

class CurveEntryWindow : public QDialog {
    Q_OBJECT
    Q_PROPERTY(qint32 SystemID MEMBER systemId_)
    Q_PROPERTY(QString SystemName MEMBER systemName_)
public:
    std::int32_t SystemId() const { return systemId_; }
    glintplot::GlintplotControl *SmallChart() const { return sgGraph_; }

    void reject() override; // Escape and the close box: Exit

protected:
    // One result of Solve: the label that shows it, by its tag's Format, and the curve's value at a speed.
    struct Result {
        QLabel *label = nullptr;
        std::function<float(std::int32_t systemId, float speed, const QString &speedUnits, const QString &valueUnits)>
            at;
    };

    // `valueType`: "Torque" or "Force"; `speedType`: "Rotary Speed" or "Linear Speed". The exit button is
    // the exit picture, or a button with the string-table text `exitText`.
    CurveEntryWindow(QWidget *parent, const char *name, std::int32_t title, const char *speedType,
                     const char *valueType, std::int32_t exitText = 0);
    ~CurveEntryWindow() override;

    // Each window calls WatchWindowKeys(this, cmdExit_) once its controls are made.

    // The window's rows, top to bottom: the drive's name after its caption (a string-table number), the
    // middle rows sharing the height, the exit button at the right.
    void LayOutRows(std::int32_t driveCaption, std::initializer_list<QLayout *> middle);

    // Runs a handler; a failure is reported as "<name> in <window>".
    bool Handle(const char *name, const std::function<void()> &body);

    // Loading: the system's name shown; captions in the
    // user's language; the chart reset (and cleared) with the sets' colours, set 1 current.
    void LoadBegin(const std::vector<std::pair<std::int16_t, std::int32_t>> &colours, bool clearChart);
    // One result row under the test speed: its caption (a string-table number), the names of the result
    // label and of its units label, and the curve it reads.
    struct ResultRow {
        std::int32_t caption;
        const char *result;
        const char *units;
        decltype(Result::at) at;
    };
    // The display unit lists, the test speed with Solve, and the result rows below them, in one grid; the
    // captions are string-table numbers ("Label2" 0 and 1, "Label3" 0, then "Label3" 1, 2, ... for the rows).
    QGridLayout *MakeSolveBlock(std::int32_t speedUnitsCaption, std::int32_t valueUnitsCaption,
                                std::int32_t testSpeedCaption, std::int32_t solveCaption,
                                const std::vector<ResultRow> &rows);
    // After the unit lists were filled: the test speed's and results' units labels follow the display units.
    void ShowDisplayUnits();
    // Redraws when not loading (the display unit lists call it).
    virtual void Graph() = 0;

    charts::ChartObject &Chart();
    // Sends loaded sets over one shared point count, then draws.
    void SendSets(std::vector<std::optional<curves::CurveDataSet>> sets);
    // Empties the test speed and the results.
    void ClearResults();
    void Solve();
    // Opens a large curve window modal over this one (curves::CurveWindowOpen) on this window's system
    // (`systems`, tblSystems or tblStepSystems, stands on its row meanwhile).
    void OpenLargeWindow(const QString &name, curves::CurveOpening opening, dao::Recordset &systems);

    QLabel *lblDriveName_ = nullptr;
    glintplot::GlintplotControl *sgGraph_ = nullptr;
    QComboBox *cmbSpeedDisplayUnits_ = nullptr;
    QComboBox *cmbValueDisplayUnits_ = nullptr;
    QLineEdit *txtTestSpeed_ = nullptr;
    QLabel *lblTestSpeedUnits_ = nullptr;
    QPushButton *cmdSolve_ = nullptr;
    QPushButton *cmdGraph_ = nullptr;
    QPushButton *cmdExit_ = nullptr;
    std::vector<Result> results_;
    std::vector<QLabel *> resultUnits_;
    bool loading_ = false;

private:
    std::int32_t systemId_ = 0;
    QString systemName_;
    std::unique_ptr<charts::ChartObject> chart_;
    bool closing_ = false;
};

} // namespace curve_windows
