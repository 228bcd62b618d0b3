// The cases that the docs of this tree name; never compiled.
TEST(Tiny, Starts) {}

TEST_F(TinyWindow, AWindowOpenedTwiceIsShownOnce) {}

TEST_P(TinyTable, EveryRowIsReadBackAsItWasWritten) {}
