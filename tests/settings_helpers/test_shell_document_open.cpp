/*
 * Checks that a document in a given folder is handed to the desktop as a file address, and that
 * each failure ends in one message box with the right text, title and icon. A recorder takes the
 * open requests and decides whether they succeed, while test dialogs collect the boxes and answer
 * them, so neither a viewer nor a user is needed.
 */
#include "foundation/state/AppState.h"
#include "platform/shell/Desktop.h"
#include "platform/windows/ui/TestDialogs.h"
#include "common/QStringPrint.h"
#include "common/files/ShellDocumentOpen.h"
#include "common/windows/texts/ShowNotice.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

class ShellDocumentOpen : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The document has to exist, or the tests would meet the missing file message instead of
        // reaching the desktop.
        QFile pdf(folder.filePath("SideLoading.pdf"));
        ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
        pdf.write("%PDF-1.4\n");
    }

    QTemporaryDir folder;
    desktop::ScopedOpenRecorder opened;
    ui::TestDialogs dialogs;
};

TEST_F(ShellDocumentOpen, DocumentOfTheFolderIsHandedToTheDesktop)
{
    EXPECT_TRUE(common_files::ShellDocumentOpen("SideLoading.pdf", folder.path(), texts::ShowNotice));

    ASSERT_EQ(opened.Requests().size(), 1);
    // The request is recorded as a file URL, not as the plain path that was passed in.
    EXPECT_EQ(opened.Requests()[0], QUrl::fromLocalFile(folder.filePath("SideLoading.pdf")).toString());
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(ShellDocumentOpen, FailureShowsOneMessageSayingWhy)
{
    struct Case {
        const char *name;
        QString file;
        QString folder;
        // The missing file and folder cases set this to true, so their failure can't come from the
        // desktop.
        bool desktopOpens;
        QString text;
        const char *title;
        ui::Icon icon;
        int language = 0;
    };
    const QString missingFolder = folder.filePath("no such folder");
    const Case cases[] = {
        {"no program for the document", "SideLoading.pdf", folder.path(), false,
         "No program to show PDF files was found on this computer. The document is here:\r\n" +
             QDir::toNativeSeparators(folder.filePath("SideLoading.pdf")),
         "No PDF viewer found", ui::Icon::Information},
        {"missing document", "Other.pdf", folder.path(), true, "File not found", "Error", ui::Icon::None},
        {"missing folder", "SideLoading.pdf", missingFolder, true, "Path not found", "Error", ui::Icon::None},
        {"no program, in German", "SideLoading.pdf", folder.path(), false,
         QString::fromUtf8("Auf diesem Computer wurde kein Programm gefunden, das PDF-Dateien anzeigt. Das Dokument "
                           "liegt hier:\r\n") +
             QDir::toNativeSeparators(folder.filePath("SideLoading.pdf")),
         "Kein PDF-Anzeigeprogramm gefunden", ui::Icon::Information, 20000},
        {"missing document, in German", "Other.pdf", folder.path(), true, "Datei nicht gefunden", "Fehler",
         ui::Icon::None, 20000},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        opened.SetResult(c.desktopOpens);
        // A fresh set for each case, so the count of boxes below starts at zero.
        ui::TestDialogs boxes;
        // Queued before the call, because the box asks for its answer while the call is running.
        boxes.QueueAnswer(ui::Answer::OK);
        Flags().LanguageOffset = c.language;

        EXPECT_FALSE(common_files::ShellDocumentOpen(c.file, c.folder, texts::ShowNotice));
        // Put back before the assertion below, which leaves the test when it fails and would let
        // German leak into later tests.
        Flags().LanguageOffset = 0;

        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].text, c.text);
        EXPECT_EQ(boxes.Shown()[0].title, c.title);
        EXPECT_EQ(boxes.Shown()[0].icon, c.icon);
        EXPECT_EQ(boxes.Shown()[0].buttons, ui::Buttons::OK);
    }
}

} // namespace
