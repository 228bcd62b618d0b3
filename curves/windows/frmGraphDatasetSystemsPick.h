#pragma once
// "Dataset Systems Select": the systems drawn as data sets 3 to 6 of the export chart, each with a Find
// button (the secondary system picker) and a Clear button. Save hands the four back (CancelFlag false);
// Cancel, Esc and the close box leave the caller's choices as they were.
#include "curves/state/ExportObjects.h"
#include "curves/windows/ExportDialog.h"

#include <array>

class QLabel;

namespace curves {

class frmGraphDatasetSystemsPick : public curves::ExportDialog {
    Q_OBJECT
    Q_PROPERTY(int Dataset3SystemID READ Dataset3SystemID WRITE setDataset3SystemID)
    Q_PROPERTY(int Dataset4SystemID READ Dataset4SystemID WRITE setDataset4SystemID)
    Q_PROPERTY(int Dataset5SystemID READ Dataset5SystemID WRITE setDataset5SystemID)
    Q_PROPERTY(int Dataset6SystemID READ Dataset6SystemID WRITE setDataset6SystemID)
    Q_PROPERTY(bool CancelFlag READ CancelFlag WRITE setCancelFlag)

public:
    explicit frmGraphDatasetSystemsPick(QWidget *parent = nullptr);

    // The system of data set `set` (3 to 6); -1 for none. Setting it shows the system's name.
    int DatasetSystemID(int set) const { return object().DatasetSystemIDs[set - 3]; }
    void setDatasetSystemID(int set, int id);
    int Dataset3SystemID() const { return DatasetSystemID(3); }
    void setDataset3SystemID(int id) { setDatasetSystemID(3, id); }
    int Dataset4SystemID() const { return DatasetSystemID(4); }
    void setDataset4SystemID(int id) { setDatasetSystemID(4, id); }
    int Dataset5SystemID() const { return DatasetSystemID(5); }
    void setDataset5SystemID(int id) { setDatasetSystemID(5, id); }
    int Dataset6SystemID() const { return DatasetSystemID(6); }
    void setDataset6SystemID(int id) { setDatasetSystemID(6, id); }
    bool CancelFlag() const { return object().CancelFlag; }
    void setCancelFlag(bool value) override { object().CancelFlag = value; }

    // Find for one data set: the secondary picker for the export window's family.
    void SystemFind(int set);

private:
    static curves::DatasetPickObject &object() { return curves::DatasetPickWindowObject(); }

    std::array<QLabel *, 4> names_{};
};

} // namespace curves
