/*
 * Holds the export window's and its dialogs' state in one static object, built on first use, and
 * hands out references to its members.
 */
#include "curves/state/ExportObjects.h"

namespace curves {
namespace {

struct Objects {
    ExportObject exportWindow;
    LastExportChoice last;
    DatasetPickObject datasetPick;
    SecondaryPickObject secondaryPick;
    DialogObject fonts;
    DialogObject datasetSettings;
};

Objects &All()
{
    static Objects objects;
    return objects;
}

} // namespace

ExportObject &ExportWindowObject() { return All().exportWindow; }
LastExportChoice &LastExport() { return All().last; }
DatasetPickObject &DatasetPickWindowObject() { return All().datasetPick; }
SecondaryPickObject &SecondaryPickWindowObject() { return All().secondaryPick; }
DialogObject &FontDialogObject() { return All().fonts; }
DialogObject &DatasetSettingsObject() { return All().datasetSettings; }

// Assigns over the members instead of replacing the object, so references already handed out stay
// valid and see the defaults.
void ResetExportObjects() { All() = Objects(); }

} // namespace curves
