// The curve tools on the demo catalog: an electric cylinder's curves built from its matching system, saved,
// and shown by the actuator curve window; an exported bitmap read back and compared pixel by pixel with the
// chart's own picture at the export size.
#include "charts/windows/ChartObject.h"
#include "curves/state/ExportObjects.h"
#include "curves/windows/CurveChart.h"
#include "curves/windows/frmLargeActuatorNFCurve.h"
#include "curves/windows/frmNFActuatorCurveGenerate.h"
#include "curves/windows/frmPerfCurveExport.h"
#include "CurveWindowFixture.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cstdlib>

namespace {

using curvestest::ChartPoint;

class DemoCatalog : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterCurveWindows();
        curves::ResetExportObjects();
    }
    void TearDown() override { ResetAppState(); }

    QTemporaryDir settingsFolder;
    settings::ScopedSettingsFolder scopedSettings{settingsFolder.path()};
    fixtures::ProgramFolder folder{{.demoCatalog = true}};
    ui::TestDialogs dialogs;
};

TEST_F(DemoCatalog, ACylindersCurvesAreBuiltSavedAndShown)
{
    curvestest::FakeChartInstaller charts;
    const int cylinder = 1001; // EC-A-LS03 / VX-04-2-H / VD-G1, one matching servo system
    std::vector<ChartPoint> resultantPeak;
    {
        std::unique_ptr<curves::frmNFActuatorCurveGenerate> builder(
            qobject_cast<curves::frmNFActuatorCurveGenerate *>(ui::Windows().Create("frmNFActuatorCurveGenerate")));
        builder->setGeneratingType("ACTUATOR");
        builder->Load();
        builder->SystemTypesFill();
        auto *systems = builder->findChild<QComboBox *>("cmbSystem");
        systems->setCurrentIndex(systems->findData(cylinder));
        ASSERT_NE(builder->MatchingSystemID(), -1);
        builder->findChild<QRadioButton *>("optCurve(2)")->setChecked(true);
        builder->findChild<QPushButton *>("cmdSaveResultant")->click();
        for (const auto &p : builder->Curves().resultantPeak)
            resultantPeak.push_back({p->sngTorque(), p->sngSpeed()}); // force on X, as the window draws it
    }
    ASSERT_GE(resultantPeak.size(), 2u);

    auto &d = Databases();
    d.tblSystems->Seek("=", {cylinder});
    d.tblActuators->SetIndex("lngActuatorID");
    d.tblActuators->Seek("=", {d.tblSystems->Get("lngActuatorID")});
    std::unique_ptr<QWidget> window(ui::Windows().Create("frmLargeActuatorNFCurve"));
    window->setProperty("SystemID", cylinder);
    window->setProperty("ShowingSearchResult", false);
    QMetaObject::invokeMethod(window.get(), "Load");
    const auto &drawn = charts.Last()->last;
    ASSERT_GE(drawn.sets.size(), 2u);
    const std::vector<ChartPoint> shown(drawn.sets[1].begin(), drawn.sets[1].begin() + resultantPeak.size());
    EXPECT_EQ(shown, resultantPeak);
}

TEST_F(DemoCatalog, TheExportedBitmapHoldsTheChartAtTheExportSize)
{
    for (const char *library : {"libCurvolux.so"})
        ASSERT_TRUE(QFile::link(QStringLiteral(QV_PROGRAM_DIR "/") + QLatin1String(library),
                                folder.File(QLatin1String(library))));
    QDir(folder.Path()).mkdir("Curves");
    std::unique_ptr<curves::frmPerfCurveExport> window(
        qobject_cast<curves::frmPerfCurveExport *>(ui::Windows().Create("frmPerfCurveExport")));
    window->Load();
    window->findChild<QRadioButton *>("optSystemType(0)")->setChecked(true);
    auto *systems = window->findChild<QComboBox *>("cmbSystem");
    systems->setCurrentIndex(0);
    const QString file = window->findChild<QLineEdit *>("txtExportFilename")->text();

    // The chart's own picture at the export size, saved by the chart itself before the export.
    charts::ChartObject &chart = window->Frame().Chart();
    QWidget *control = chart.Widget();
    const QSize onScreen = control->size();
    const auto redraw = [&](QSize size) {
        control->setFixedSize(size);
        chart.Call("GraphClear");
        chart.Call("GraphDraw");
    };
    redraw(QSize(2600, 1800));
    curves::ChartPictureSave(chart, folder.File("expected.bmp"));
    redraw(onScreen);

    ASSERT_TRUE(window->CurveExport());
    EXPECT_EQ(control->size(), onScreen); // the window's chart is back to its size
    const QImage exported(file);
    const QImage expected(folder.File("expected.bmp"));
    ASSERT_FALSE(exported.isNull()) << file.toStdString();
    EXPECT_EQ(exported.size(), QSize(2600, 1800));
    ASSERT_EQ(expected.size(), exported.size());
    // Pixel by pixel; text edges may be smoothed a shade differently from one drawing to the next.
    const auto near = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) <= 8 && std::abs(qGreen(a) - qGreen(b)) <= 8 &&
               std::abs(qBlue(a) - qBlue(b)) <= 8;
    };
    int different = 0;
    for (int y = 0; y < exported.height(); ++y)
        for (int x = 0; x < exported.width(); ++x)
            different += !near(exported.pixel(x, y), expected.pixel(x, y));
    EXPECT_EQ(different, 0);
    // Not a blank picture: the curves and texts are in it.
    int dark = 0;
    for (int y = 0; y < exported.height(); y += 4)
        for (int x = 0; x < exported.width(); x += 4)
            dark += qGray(exported.pixel(x, y)) < 128;
    EXPECT_GT(dark, 1000);
}

} // namespace
