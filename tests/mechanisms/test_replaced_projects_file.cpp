// The projects file copied over in place while a mechanism window is open: the next Save says so in one plain
// box, and the window coming to the front again when the box closes does not open it again (a box opened anew
// at every activation kept the user from ever leaving the window). The next gesture tells it again; the new
// file is never written.
#include "common/texts/LanguageStrings.h"
#include "common/windows/texts/ShowNotice.h"
#include "database/Databases.h"
#include "MechanismFixture.h"
#include "support/FileWays.h"

#include <QApplication>
#include <QEvent>
#include <QPushButton>

namespace {

class ProjectsFileReplaced : public MechanismFixture {
protected:
    ProjectsFileReplaced() { database::Steps().Tell = texts::ShowNotice; }
    ~ProjectsFileReplaced() override { database::Steps().Tell = {}; }

    void Save(mechanisms::MechanismWindow &window)
    {
        dialogs.QueueAnswer(ui::Answer::OK);
        window.findChild<QPushButton *>(QStringLiteral("cmdSave"))->click();
        QApplication::processEvents();
    }
};

TEST_F(ProjectsFileReplaced, SaveTellsItOnceAndTheWindowComingBackTellsNothingMore)
{
    auto window = OpenSaved(AddMechanismRow({}));
    window->show();
    QApplication::processEvents();
    const QString path = Databases().dbMech->Name();
    file_ways::Replace(path, file_ways::Way::CopiedOver, "UPDATE LeadScrews SET MechName = 'Another program''s axis'");
    const QByteArray replacement = file_ways::Digest(path);

    const size_t before = dialogs.Shown().size();
    Save(*window);
    ASSERT_EQ(dialogs.Shown().size(), before + 1);
    EXPECT_EQ(dialogs.Shown().back().title, texts::LoadLanguageString(3577));

    for (int activation = 0; activation < 2; ++activation) { // the box closed: the window is in front again
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(window.get(), &activate);
        QApplication::processEvents();
    }
    EXPECT_EQ(dialogs.Shown().size(), before + 1);

    Save(*window);
    EXPECT_EQ(dialogs.Shown().size(), before + 2);
    EXPECT_EQ(file_ways::Digest(path), replacement);
}

} // namespace
