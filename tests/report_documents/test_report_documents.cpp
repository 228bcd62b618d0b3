// Whole reports through the program's own windows, in English and German.
#include "../report_builders/BuilderFixture.h"
#include "../report_builders/TeeWriter.h"
#include "app/ProgramWindows.h"
#include "common/state/AppState.h"
#include "shell/startup/SettingsSetup.h"
#include "common/texts/mdlInternational.h"
#include "reports/builders/windows/MechanismReportsPrint.h"

#include <QDir>
#include <QFile>
#include <QPushButton>

using namespace reportbuilderstest;

namespace {

QString En(int number)
{
    return mdlInternational::LoadLanguageString(number);
}

} // namespace

class ReportDocuments : public BuilderFixture {
protected:
    ReportDocuments()
    {
        RegisterProgramWindows();
        mdlCode::FirstTimeSetup();   // every default unit and margin, as a user's first start leaves them
        for (const char *library : {"libTracelumen.so", "libCurvolux.so"})
            QFile::link(QStringLiteral(QV_PROGRAM_DIR "/") + QString::fromLatin1(library), folder.File(QString::fromLatin1(library)));
    }

    // The mechanism report as the main window's Mechanism > Reports prints it; Print in the setup.
    void Print(const QString &keepAs, const reports::MechanismReportParts &parts = {})
    {
        dialogs.QueueModal(QStringLiteral("frmReportSetup"), [](QWidget *setup) {
            setup->findChild<QPushButton *>(QStringLiteral("cmdPrint"))->click();
        });
        mdlCode::MechanismReportsPrint(nullptr, parts);
        Keep(QStringLiteral("MechResults.PDF"), keepAs);
    }

    void Keep(const QString &file, const QString &keepAs)
    {
        const QString folderToKeep = qEnvironmentVariable("QV_REPORT_PDFS");
        if (folderToKeep.isEmpty())
            return;
        QDir().mkpath(folderToKeep);
        const QString target = folderToKeep + QLatin1Char('/') + keepAs + QStringLiteral(".pdf");
        QFile::remove(target);
        QFile::copy(folder.File(file), target);
    }

    std::shared_ptr<TeeWriter> writer;
    pdf::ScopedWriterFactory writers{[this] { return writer = std::make_shared<TeeWriter>(); }};
};

TEST_F(ReportDocuments, LeadScrewWithServoSystemInEnglishAndGerman)
{
    for (std::int32_t offset : {0, 20000}) {
        Flags().LanguageOffset = offset;
        Print(offset ? QStringLiteral("leadscrew-de") : QStringLiteral("leadscrew-en"));
        ASSERT_TRUE(writer);
        EXPECT_EQ(writer->Titles(), QStringList({En(1838), En(2305), En(1554), En(1948)}));
        EXPECT_TRUE(writer->images.contains(folder.File(QStringLiteral("NTCurve.bmp"))) ||
                    writer->images.join(' ').contains(QStringLiteral("NTCurve.bmp")));
        EXPECT_FALSE(Flags().ReportPrinting);
    }
}

// Every mechanism kind, with a selected system where the demo catalog has one of its kind: the sections
// in order, in English and German, no failure on the way.
TEST_F(ReportDocuments, EveryKindOfMechanismInEnglishAndGerman)
{
    struct Case {
        const char *name;
        const char *mechType;
        QVariant system;
        bool stepper;
        QList<int> titles;
    };
    const QVariant none;
    const Case cases[] = {
        {"rack", "Rack And Pinion", kServoSystem, false, {1625, 1893, 1554, 1948}},
        {"conveyor", "Conveyor", none, false, {1671, 1592, 1554}},
        {"niprolls", "Nip Rolls", none, false, {1806, 1699, 1554}},
        {"rotary", "Rotary", none, false, {1175, 1149, 1554}},
        {"directentry", "Direct Entry", none, false, {2024, 1411, 1554}},
        {"spindle", "Spindle", none, false, {2941, 2948, 1554}},
        {"step", "Leadscrew", 2001, true, {1838, 2305, 1554, 1948}},
        {"gearmotor", "Leadscrew", 701, false, {1838, 2305, 1554, 1948}},
        {"linear", "Linear", 901, false, {2043, 1554, 1948}},
        {"cylinder", "ACTUATOR", 1003, false, {2949, 1554, 1948}},
    };
    for (const Case &c : cases) {
        const QVariantMap columns{{"SelectedSystem", c.system}, {"SavedSystemIsStepper", c.stepper},
                                  {"sngTravel", 300.0f}, {"strTravelUnits", QStringLiteral("mm        ")},
                                  {"intCoilsCount", 1}, {"sngStroke", 100.0f},
                                  {"strStrokeUnits", QStringLiteral("mm        ")}, {"logLimitSW", true}};
        if (QByteArray(c.mechType) == "Linear" || QByteArray(c.mechType) == "ACTUATOR")
            ForceMechanism(QString::fromLatin1(c.mechType), columns);
        else {
            QVariantMap kind = columns;
            kind.insert(QStringLiteral("MechType"), QString::fromLatin1(c.mechType));
            MechanismSet(kind);
        }
        for (std::int32_t offset : {0, 20000}) {
            Flags().LanguageOffset = offset;
            writer.reset();
            Print(QString::fromLatin1(c.name) + (offset ? QStringLiteral("-de") : QStringLiteral("-en")));
            ASSERT_TRUE(writer) << c.name;
            QStringList expected;
            for (int title : c.titles)
                expected << En(title);
            EXPECT_EQ(writer->Titles(), expected) << c.name << " " << offset;
            EXPECT_TRUE(writer->IsEnded()) << c.name;
        }
        Flags().LanguageOffset = 0;
    }
}
