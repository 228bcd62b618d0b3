/*
 * Saves the current mechanism's stored profile again through an editor window that is not shown
 * here, or just flags the profile as new when none is stored. Both count as success; false means
 * an exception was reported.
 */
#include "profile/windows/ProfileUpdate.h"

#include "foundation/errors/ErrorReport.h"
#include "foundation/state/AppState.h"
#include "profile/ProfileStorage.h"
#include "profile/windows/frmTriangleProfile.h"

#include <QPointer>

namespace mdlCode {

bool ProfileUpdate()
{
    try {
        if (!ProfileStorage::SeekProfile(Current().CurrentMechID)) {
            Flags().NewProfile = true;
            return true;
        }
        Flags().NewProfile = false;
        QPointer<frmTriangleProfile> window = new frmTriangleProfile();
        window->ProfileSave();
        // The guarded pointer turns null if the save got the window deleted.
        if (window) {
            window->hide();
            window->close();
        }
        return true;
    } catch (...) {
        mdlErrorHandling::ReportCurrentException(QStringLiteral("ProfileUpdate"));
        return false;
    }
}

} // namespace mdlCode
