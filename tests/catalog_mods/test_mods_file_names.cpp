// File names of the mods tool's roles: a name that reaches another role's file, or one of the program's
// own databases, is refused before any file is touched.
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/windows/ui/TestDialogs.h"
#include "common/windows/errors/ErrorReportCapture.h"
#include "catalog_mods/ModsTool.h"
#include "ModsCatalogs.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// The name of the transformed database stays unset here, and the check must still pass without it:
// three different files for the original, new and mods roles are enough.
TEST(ModsFileNames, DifferentFilesAreValid)
{
    ModsCatalogs cat;
    catalog_mods::ModsTool mods;
    EXPECT_FALSE(mods.DatabaseFilenamesValid()); // nothing set yet
    mods.setOriginalDatabaseFilename(cat.Orig());
    mods.setNewDatabaseFilename(cat.New());
    mods.setModsDatabaseFilename(cat.Mods());
    EXPECT_TRUE(mods.DatabaseFilenamesValid());
}

// Each row spoils one name in an otherwise complete set, runs the build or the apply step, and
// then checks the report, the status text and the files on disk.
TEST(ModsFileNames, ANameReachingAnotherRolesFileOrAProgramDatabaseIsRefused)
{
    enum Role { Original, New, Mods, Transformed };
    struct Clash {
        const char *name;
        // Chooses the step under test: true runs ModsApply, false runs ModsBuild. The rows that
        // spoil the transformed name use apply.
        bool apply;
        Role role;
        // A function rather than a string, because the path depends on the ModsCatalogs object
        // that each pass of the loop creates anew.
        std::function<QString(const ModsCatalogs &)> path;
        // Compared as a prefix only, so the description may go on after these words.
        const char *reason;
    };
    const Clash clashes[] = {
        {"mods is the original through a dot folder", false, Mods,
         [](const ModsCatalogs &c) { return QFileInfo(c.Orig()).absolutePath() + "/./orig.mdb"; },
         "The original catalog and the mods database are the same file"},
        {"new is the original through a parent folder", false, New,
         [](const ModsCatalogs &c) {
             // For a catalog at /t/abc/orig.mdb this gives /t/abc/../abc/orig.mdb: the same file
             // under a different spelling, which a plain comparison of the strings would miss.
             const QFileInfo f(c.Orig());
             return f.absolutePath() + "/../" + f.dir().dirName() + "/orig.mdb";
         },
         "The original catalog and the new catalog are the same file"},
        {"mods is the program's catalog", false, Mods, [](const ModsCatalogs &c) { return c.File("systems.mdb"); },
         "The mods database is the program's own catalog"},
        {"new is empty", false, New, [](const ModsCatalogs &) { return QString(); },
         "No file name is given for the new catalog."},
        {"transformed is the original", true, Transformed, [](const ModsCatalogs &c) { return c.Orig(); },
         "The original catalog and the transformed database are the same file"},
        {"transformed is the mods file", true, Transformed, [](const ModsCatalogs &c) { return c.Mods(); },
         "The mods database and the transformed database are the same file"},
        {"transformed is the projects database", true, Transformed,
         [](const ModsCatalogs &c) { return c.File("mech.mdb"); },
         "The transformed database is the program's own projects database"},
    };
    for (const Clash &clash : clashes) {
        SCOPED_TRACE(clash.name);
        ModsCatalogs cat;
        catalog_mods::ModsTool mods;
        // The fixture's names go in first and the row's path then replaces one of them, so the
        // report can be traced to that single name.
        cat.SetNames(mods);
        const QString path = clash.path(cat);
        switch (clash.role) {
        case Original: mods.setOriginalDatabaseFilename(path); break;
        case New: mods.setNewDatabaseFilename(path); break;
        case Mods: mods.setModsDatabaseFilename(path); break;
        case Transformed: mods.setTransformedDatabaseFilename(path); break;
        }
        const qint64 origSize = QFileInfo(cat.Orig()).size();
        ui::TestDialogs dialogs;
        std::vector<error_dialog::ReportedError> reports;
        // Has to be set up before the step runs, since the step is expected to report its error
        // while it is running.
        error_dialog::ExpectErrorReport(dialogs, reports);

        EXPECT_FALSE(clash.apply ? mods.ModsApply() : mods.ModsBuild());
        // Checked for the build rows only; the apply rows rely on the result and the report of
        // ModsApply.
        if (!clash.apply) {
            EXPECT_FALSE(mods.DatabaseFilenamesValid());
        }
        // The lines below index reports[0], so a wrong count has to end the test here. This also
        // skips the remaining rows.
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].proc, clash.apply ? "ModsApply" : "ModsBuild");
        EXPECT_TRUE(reports[0].description.startsWith(QString::fromLatin1(clash.reason)))
            << reports[0].description.toStdString();
        EXPECT_EQ(mods.Status(), "FAILED: " + reports[0].description + "\r\n");
        // Nothing was deleted or rewritten.
        EXPECT_EQ(QFileInfo(cat.Orig()).size(), origSize);
        // An equal size alone could hide a rewritten file, so the rows of a table are counted as
        // well.
        EXPECT_EQ(ModsCatalogs::Count(cat.Orig(), "Motors"), 3);
        EXPECT_TRUE(QFileInfo::exists(cat.File("systems.mdb")));
        EXPECT_TRUE(QFileInfo::exists(cat.File("mech.mdb")));
    }
}

} // namespace
