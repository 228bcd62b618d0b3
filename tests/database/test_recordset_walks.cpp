// What the delete-while-walking loops of the database layer's callers rely on, on the shared files.
#include "platform/dao/DaoError.h"
#include "database/Databases.h"
#include "fixtures/ProgramFolder.h"
#include "fixtures/Rows.h"

#include <gtest/gtest.h>

namespace {

// "Seek the key, then delete and move on while the key matches" must end at EOF whether the rows
// were the last of the table or the only ones it had.
TEST(RecordsetWalk, DeletingWhileTheKeyMatchesEndsAtTheEndOfTheTable)
{
    struct Case {
        const char *name;
        std::vector<int> systems; // SystemID of each curve point, in insertion order
        int deleted;
        int left;
    };
    const Case cases[] = {
        {"the only rows of the table", {2, 2}, 2, 0},
        {"the last rows of the table", {1, 2, 2}, 2, 1},
        {"rows in the middle", {1, 2, 2, 3}, 2, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        fixtures::ProgramFolder folder;
        for (int id : c.systems)
            fixtures::AddRow(*Databases().dbSystems, "PeakCurves", {{"SystemID", id}, {"sngTorque", 1.0}});
        dao::Recordset &curves = *Databases().tblPeakCurves;

        int deleted = 0;
        curves.Seek("=", {2});
        while (!curves.Eof() && dao::ToLong(curves.Get("SystemID")) == 2) {
            curves.Delete();
            ++deleted;
            ASSERT_NO_THROW(curves.MoveNext());
        }

        EXPECT_EQ(deleted, c.deleted);
        EXPECT_EQ(curves.RecordCount(), c.left);
    }
}

TEST(RecordsetWalk, ARecordsetNamesTheDatabaseItWasOpenedOn)
{
    fixtures::ProgramFolder folder;
    EXPECT_EQ(&Databases().tblMotors->Database(), Databases().dbSystems.get());
    EXPECT_EQ(&Databases().tblLeadScrews->Database(), Databases().dbMech.get());
    auto snapshot = Databases().dbMech->OpenRecordset("SELECT * FROM Projects", dao::RecordsetType::Snapshot);
    EXPECT_EQ(&snapshot->Database(), Databases().dbMech.get());
    snapshot->Close();
    try {
        snapshot->Database();
        ADD_FAILURE() << "a closed recordset has no database";
    } catch (const dao::DaoError &e) {
        EXPECT_EQ(e.Number(), dao::Err::ObjectClosed);
    }
}

} // namespace
