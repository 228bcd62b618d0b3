#include "platform/windows/ui/ScriptedDialogs.h"
#include "platform/windows/ui/TestDialogs.h"

#include <QDialog>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace ui;

TEST(ScriptedDialogs, AnswersComeInQueueOrderAndEveryBoxIsRecorded)
{
    TestDialogs dialogs;
    dialogs.QueueAnswer(Answer::Yes);
    dialogs.QueueInput(QStringLiteral("Axis 1"));
    dialogs.QueueSaveFile(QStringLiteral("/tmp/out.txt"));
    // An empty file name is an answer in its own right: it is taken from the queue and the box is
    // recorded, which is why four boxes are expected below.
    dialogs.QueueOpenFile(QString());

    EXPECT_EQ(MsgBox(QStringLiteral("Delete it?"), Buttons::YesNo, QStringLiteral("Confirm"), Icon::Question),
              Answer::Yes);
    EXPECT_EQ(InputBox(QStringLiteral("Name:"), QStringLiteral("New"), QStringLiteral("Untitled")),
              QStringLiteral("Axis 1"));
    EXPECT_EQ(SaveFileName(QStringLiteral("Export"), QStringLiteral("/tmp"), QStringLiteral("Text (*.txt)")),
              QStringLiteral("/tmp/out.txt"));
    EXPECT_TRUE(OpenFileName(QStringLiteral("Import"), QString(), QString()).isEmpty());

    ASSERT_EQ(dialogs.Shown().size(), 4u);
    const ShownBox &first = dialogs.Shown()[0];
    EXPECT_EQ(first.kind, BoxKind::Message);
    EXPECT_EQ(first.text, QStringLiteral("Delete it?"));
    EXPECT_EQ(first.title, QStringLiteral("Confirm"));
    EXPECT_EQ(first.buttons, Buttons::YesNo);
    EXPECT_EQ(first.icon, Icon::Question);
    EXPECT_EQ(dialogs.Shown()[1].defaultText, QStringLiteral("Untitled"));
    EXPECT_EQ(dialogs.Shown()[2].filter, QStringLiteral("Text (*.txt)"));
    EXPECT_EQ(dialogs.PendingAnswers(), 0);
}

TEST(ScriptedDialogs, UnexpectedBoxIsAFailureAndGetsTheClosingAnswer)
{
    struct Case {
        Buttons buttons;
        Answer closing;
    };
    // The closing answer is Cancel where the box offers it, otherwise No or Abort, and OK when
    // that is the sole button.
    const Case cases[] = {{Buttons::OK, Answer::OK},
                          {Buttons::OKCancel, Answer::Cancel},
                          {Buttons::YesNo, Answer::No},
                          {Buttons::YesNoCancel, Answer::Cancel},
                          {Buttons::RetryCancel, Answer::Cancel},
                          {Buttons::AbortRetryIgnore, Answer::Abort}};
    for (const Case &c : cases) {
        // A new double for each case starts with empty records, so the counts below concern one
        // box.
        ScriptedDialogs dialogs;
        EXPECT_EQ(MsgBox(QStringLiteral("Surprise"), c.buttons), c.closing);
        ASSERT_EQ(dialogs.Failures().size(), 1);
        EXPECT_TRUE(dialogs.Failures()[0].contains(QStringLiteral("Surprise")));
        EXPECT_EQ(dialogs.Shown().size(), 1u);
    }
}

TEST(ScriptedDialogs, AnswerQueuedForAnotherKindOfBoxIsNotConsumed)
{
    ScriptedDialogs dialogs;
    dialogs.QueueAnswer(Answer::Yes);
    EXPECT_TRUE(InputBox(QStringLiteral("Name:")).isEmpty());
    EXPECT_EQ(dialogs.Failures().size(), 1);
    // The Yes skipped by the input box is still queued and answers this box, so the failure count
    // stays at 1.
    EXPECT_EQ(MsgBox(QStringLiteral("Sure?"), Buttons::YesNo), Answer::Yes);
    EXPECT_EQ(dialogs.Failures().size(), 1);
}

TEST(ScriptedDialogs, ModalWindowIsDrivenByItsActionWithoutBlocking)
{
    TestDialogs dialogs;
    QDialog window;
    window.setObjectName(QStringLiteral("frmMargins"));
    auto *ok = new QPushButton(QStringLiteral("OK"), &window);
    ok->setObjectName(QStringLiteral("cmdOK"));
    QObject::connect(ok, &QPushButton::clicked, &window, [&window] {
        // A box asked from inside the modal window takes the next queued answer.
        if (MsgBox(QStringLiteral("Keep the margins?"), Buttons::YesNo) == Answer::Yes)
            window.accept();
    });
    // Queued before ShowModal, which returns only once the window is closed. The action's click
    // opens the nested message box, whose Yes leads to accept(); the modal is therefore recorded
    // first and the message second.
    dialogs.QueueModal(QStringLiteral("frmMargins"), [](QWidget *shown) {
        EXPECT_TRUE(shown->isVisible());
        shown->findChild<QPushButton *>(QStringLiteral("cmdOK"))->click();
    });
    dialogs.QueueAnswer(Answer::Yes);

    EXPECT_EQ(ShowModal(&window), QDialog::Accepted);
    EXPECT_FALSE(window.isVisible());
    ASSERT_EQ(dialogs.Shown().size(), 2u);
    EXPECT_EQ(dialogs.Shown()[0].kind, BoxKind::Modal);
    EXPECT_EQ(dialogs.Shown()[0].text, QStringLiteral("frmMargins"));
    EXPECT_EQ(dialogs.Shown()[1].text, QStringLiteral("Keep the margins?"));
}

TEST(ScriptedDialogs, ModalWindowLeftOpenByItsActionIsClosedLikeTheUserWould)
{
    TestDialogs dialogs;
    QDialog window;
    window.setObjectName(QStringLiteral("frmNotes"));
    // With no action given, nothing closes the window, so the double must do it; the result is
    // then Rejected.
    dialogs.QueueModal(QStringLiteral("frmNotes"));
    EXPECT_EQ(ShowModal(&window), QDialog::Rejected);
    EXPECT_FALSE(window.isVisible());
}

TEST(ScriptedDialogs, ModalOfAnotherWindowThanQueuedIsAFailure)
{
    ScriptedDialogs dialogs;
    QDialog window;
    window.setObjectName(QStringLiteral("frmOther"));
    // The queued name is compared with the window's object name. On a mismatch ShowModal still
    // returns, leaving one failure.
    dialogs.QueueModal(QStringLiteral("frmExpected"));
    ShowModal(&window);
    EXPECT_EQ(dialogs.Failures().size(), 1);
}

TEST(ScriptedDialogs, DestroyingTheDoubleRestoresThePreviousBackend)
{
    ScriptedDialogs outer;
    {
        // Doubles nest: the inner one takes over while its block lasts, then hands back to the
        // outer.
        ScriptedDialogs inner;
        EXPECT_EQ(&Backend(), &inner);
    }
    EXPECT_EQ(&Backend(), &outer);
}

TEST(Dialogs, DisplayTextTurnsProgramLineEndsIntoLineBreaks)
{
    // "\r\n" has to count as one break; turning "\r" and "\n" separately would give "a\n\nb".
    EXPECT_EQ(DisplayText(QStringLiteral("a\r\nb\rc\nd")), QStringLiteral("a\nb\nc\nd"));
}
