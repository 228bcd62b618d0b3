/*
 * Puts a real chart inside an 800 by 600 window that stays hidden, then replaces the chartless
 * editor of the base fixture with one built on that chart, so the inherited helpers drive the
 * chart as well.
 */
#include "ProfileEditorFixture.h"

#include "charts/windows/ChartLibraries.h"
#include "profile/windows/ProfileEditorDialogs.h"

#include <QFile>

ProfileEditorFixture::ProfileEditorFixture()
{
    window = std::make_unique<QWidget>();
    window->resize(800, 600);
    // The chart library of the build, seen from the fixture's program folder.
    QFile::link(QStringLiteral(QV_PROGRAM_DIR "/libTracelumen.so"),
                ProgramFolderPath() + QStringLiteral("libTracelumen.so"));
    chart = charts::CreateChartObject(QString::fromLatin1(charts::kTracelumenv3Class), window.get());
    chart.Widget()->resize(500, 300);
    editor = std::make_unique<profile::ProfileEditor>(chartView);
    profile::InstallEditorDialogs(*editor, nullptr);
}

ProfileEditorFixture::~ProfileEditorFixture()
{
    // The editor member belongs to the base class, which is destroyed after chartView and chart,
    // so it must go here while the chart view it was built on still exists.
    editor.reset();
    window.reset();
}
