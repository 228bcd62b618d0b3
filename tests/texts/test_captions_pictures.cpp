/*
 * Checks that captions and pictures are put onto Qt widgets from numbers. The caption tests build
 * a window whose controls carry tags, run texts::FormCaptionsLoad over it and compare what each
 * control then shows. The language comes from the shared Flags().LanguageOffset, so it has to be
 * set before the load and is reset after each caption test. The picture tests compare what
 * texts::PictureLoad leaves on a control with what NumberedPicture returns for the same number.
 */
#include "foundation/state/AppState.h"
#include "common/texts/LanguageStrings.h"
#include "common/windows/tags/Tag.h"
#include "common/windows/texts/FormCaptions.h"
#include "common/windows/texts/Pictures.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

// A small window with one control of each captioned kind, tagged as the windows tag them.
struct TaggedWindow {
    // Declared first because members are initialised in order and the controls below take its
    // address as parent. As their parent it also deletes them, so the plain pointers need no
    // clean-up.
    QWidget window;
    QLabel *label = new QLabel("design label", &window);
    QLabel *untagged = new QLabel("keeps its caption", &window);
    QPushButton *button = new QPushButton("design button", &window);
    QCheckBox *check = new QCheckBox("design check", &window);
    QRadioButton *option = new QRadioButton("design option", &window);
    QGroupBox *frame = new QGroupBox("design frame", &window);
    QMenuBar *bar = new QMenuBar(&window);
    QMenu *menu = bar->addMenu("design menu");
    QAction *item = menu->addAction("design item");

    TaggedWindow()
    {
        // Window, frame and menu item share 2566, and label and menu share 2401, so one expected
        // text serves several controls.
        SetTag(&window, "RC=2566;");
        SetTag(label, "Field=sngX;RC=2401;");
        SetTag(untagged, "Field=sngY;");
        SetTag(button, "RC=1976;");
        // No semicolon after the last key: the caption must load all the same.
        SetTag(check, "Resize=T;RC=3024");
        SetTag(option, "DefaultRC=2400;RC=2400;");
        SetTag(frame, "RC=2566;");
        SetTag(menu, "RC=2401;");
        SetTag(item, "RC=2566;");
    }
};

class Captions : public ::testing::Test {
protected:
    // Keeps a language offset set by one test from reaching the next.
    void TearDown() override { ResetAppState(); }
};

TEST_F(Captions, LoadInTheCurrentLanguageAndLeaveUntaggedControlsAlone)
{
    const struct {
        int offset;
        const char *title, *label, *button, *check, *menu;
    } cases[] = {
        {0, "Error", "German", "Gearbox", "Rack travels with ", "German"},
        {20000, "Fehler", "Deutsch", "Getriebe", "Zahnstange fährt mit ", "Deutsch"},
    };
    for (const auto &c : cases) {
        Flags().LanguageOffset = c.offset;
        // A new window for each language starts from the design captions again, so the German pass
        // cannot succeed on texts left by the English one.
        TaggedWindow w;
        texts::FormCaptionsLoad(&w.window);
        EXPECT_EQ(w.window.windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(w.label->text(), QString::fromUtf8(c.label));
        EXPECT_EQ(w.button->text(), QString::fromUtf8(c.button));
        EXPECT_EQ(w.check->text(), QString::fromUtf8(c.check));
        EXPECT_EQ(w.frame->title(), QString::fromUtf8(c.title));
        EXPECT_EQ(w.menu->title(), QString::fromUtf8(c.menu));
        EXPECT_EQ(w.item->text(), QString::fromUtf8(c.title));
        EXPECT_EQ(w.untagged->text(), "keeps its caption");
    }
}

TEST_F(Captions, WindowWithoutCaptionKeysIsUnchanged)
{
    QWidget window;
    window.setWindowTitle("title");
    auto *label = new QLabel("label", &window);
    SetTag(label, "Field=sngX;Format=0.0;");
    texts::FormCaptionsLoad(&window);
    EXPECT_EQ(window.windowTitle(), "title");
    EXPECT_EQ(label->text(), "label");
}

TEST(Pictures, DrawnButtonsHaveTheirSizes)
{
    // Both ends count: 185 to 186 is two pictures, 232 to 240 is nine.
    const struct {
        int first, last;
        QSize size;
    } sets[] = {{185, 186, QSize(60, 36)}, {232, 240, QSize(25, 25)}};
    for (const auto &set : sets)
        for (int number = set.first; number <= set.last; ++number)
            EXPECT_EQ(NumberedPicture(number).size(), set.size) << "picture " << number;
    EXPECT_FALSE(NumberedPicture(184).isNull());
}

TEST(Pictures, LoadOntoLabelsAndButtonsAndIgnoreWhatCannotShowThem)
{
    QLabel stateButton;
    texts::PictureLoad(234, &stateButton);
    // Compared as images because QPixmap has no equality operator.
    EXPECT_EQ(stateButton.pixmap().toImage(), NumberedPicture(234).toImage());

    texts::PictureLoad(9999, &stateButton); // no such picture: the control keeps its own
    EXPECT_EQ(stateButton.pixmap().toImage(), NumberedPicture(234).toImage());

    QPushButton button;
    texts::PictureLoad(186, &button);
    EXPECT_FALSE(button.icon().isNull());

    // A line edit has no place for a picture, and a null control must be accepted too.
    QLineEdit box("text");
    texts::PictureLoad(186, &box);
    texts::PictureLoad(186, nullptr);
    EXPECT_EQ(box.text(), "text");
}

} // namespace
