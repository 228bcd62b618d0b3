#include "profile/ProfileUpdate.h"

#include "common/errors/ErrorReport.h"
#include "common/state/AppState.h"
#include "profile/ProfileStorage.h"
#include "profile/frmTriangleProfile.h"

#include <QPointer>

namespace profile {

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

} // namespace profile
