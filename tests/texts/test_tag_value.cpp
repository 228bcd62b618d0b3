/*
 * Checks the tags that widgets, actions and list items carry: strings of key=value pairs separated
 * by ";". One function both reads and stores: given a bare key it returns the value, and given
 * "key=value" it replaces the pair and returns the old value. The first two tables cover reading
 * through a label and storing in a plain string; the single tests after them cover repeated
 * stores, other kinds of holder and a null object.
 */
#include "foundation/errors/AppError.h"
#include "common/windows/tags/Tag.h"
#include "common/windows/tags/TagValue.h"

#include <QAction>
#include <QLabel>
#include <QListWidgetItem>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

using tags::TagValue;
using tags::TagValueIn;

namespace {

// An empty expected value covers both a missing key and a key with nothing after its "=", because
// QString compares null and empty as equal.
struct ReadCase {
    const char *tag;
    const char *key;
    const char *expected;
};

class TagRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(TagRead, GivesTheValueAndLeavesTheTagAlone)
{
    const ReadCase c = GetParam();
    QLabel label;
    SetTag(&label, QString::fromUtf8(c.tag));
    EXPECT_EQ(TagValue(&label, QString::fromUtf8(c.key)), QString::fromUtf8(c.expected));
    // Catches a read that is mistaken for a store and rewrites the tag.
    EXPECT_EQ(TagOf(&label), QString::fromUtf8(c.tag));
}

// Keys are found whatever their case, the first of two equal keys answers, and a value runs to the
// next ";", so "a=b" keeps its own "=".
INSTANTIATE_TEST_SUITE_P(
    Keys, TagRead,
    ::testing::Values(
        // A key matches only at the start of the tag or after ";": Field is not found inside LCField.
        ReadCase{"LCField=sngJ;Format=0.0##E+00;", "Field", ""}, ReadCase{"LCField=sngJ;Field=sngK;", "Field", "sngK"},
        // The "=" must follow the key: UnitsControl never answers with UnitsControlIndex.
        ReadCase{"Field=sngWs;Default=0.0;Format=0.0;UnitsControl=cmbUnits;UnitsControlIndex=0;", "UnitsControl",
                 "cmbUnits"},
        ReadCase{"UnitsControlIndex=0;UnitsControl=cmbUnits;", "UnitsControl", "cmbUnits"},
        ReadCase{"Field=sngWs;UnitsControlIndex=3", "UnitsControlIndex", "3"},
        ReadCase{"Tooltip=a=b;", "Tooltip", "a=b"}, ReadCase{"Resize=T;", "ReSize", "T"},
        ReadCase{"RC=1141;RC=1142;", "RC", "1141"},
        // Values keep their case and blanks; an empty value is a value.
        ReadCase{"Default= Inline ;", "Default", " Inline "}, ReadCase{"Default=;RC=12;", "Default", ""},
        ReadCase{";;Field=sngLead", "Field", "sngLead"}, ReadCase{"", "Field", ""}, ReadCase{"Field", "Field", ""}));

struct StoreCase {
    const char *tag;
    const char *pair;
    const char *newTag;
    const char *oldValue;
};

class TagStore : public ::testing::TestWithParam<StoreCase> {};

TEST_P(TagStore, RewritesTheTagAndReturnsTheOldValue)
{
    const StoreCase c = GetParam();
    QString tag = QString::fromUtf8(c.tag);
    // The string is changed in place, so the call must come before the tag is compared.
    EXPECT_EQ(TagValueIn(tag, QString::fromUtf8(c.pair)), QString::fromUtf8(c.oldValue));
    EXPECT_EQ(tag, QString::fromUtf8(c.newTag));
}

// The old pair is taken out and the new one appended after a ";". Storing A=5 in "A=1;B=2;" leaves
// "B=2;" and gives "B=2;;A=5". The empty piece between the two signs does no harm, as reading
// ";;Field=sngLead" shows.
INSTANTIATE_TEST_SUITE_P(
    Pairs, TagStore,
    ::testing::Values(StoreCase{"A=1;B=2;", "A=5", "B=2;;A=5", "1"}, StoreCase{"A=1;B=2", "B=9", "A=1;B=9", "2"},
                      StoreCase{"", "K=V", ";K=V", ""},
                      StoreCase{"Field=sngX;", "State=Valid", "Field=sngX;;State=Valid", ""},
                      // The stored pair keeps the caller's letter case; the old pair is found blind to case.
                      StoreCase{"resize=T;W=10;", "ReSize=TL", "W=10;;ReSize=TL", "T"},
                      StoreCase{"Tooltip=a=b;", "Tooltip=c=d", ";Tooltip=c=d", "a=b"}));

TEST(TagStoreTwice, LeavesExactlyOnePairOfTheKeyTheLastStored)
{
    QLabel button;
    SetTag(&button, "Field=sngX;");
    TagValue(&button, "State=Invalid");
    EXPECT_EQ(TagValue(&button, "State=Valid"), "Invalid");
    // A key without "=" reads, so this stores nothing, and its lower case still finds State.
    EXPECT_EQ(TagValue(&button, "state"), "Valid");
    // Counted blind to case, so a second pair left under another spelling would be noticed too.
    EXPECT_EQ(TagOf(&button).count("State=", Qt::CaseInsensitive), 1);
    EXPECT_EQ(TagValue(&button, "Field"), "sngX");
}

TEST(TagHolders, ActionsAndListItemsCarryTagsToo)
{
    QAction action("Open");
    QTreeWidgetItem row;
    QListWidgetItem entry;
    TagValue(&action, "RC=1141");
    TagValue(&row, "BackColor=255");
    TagValue(&entry, "CurveType=Speed Torque");
    // An action keeps its tag in the dynamic property "Tag". It had none before, so the stored
    // pair follows a leading ";". The two list items are not QObjects and have no such property,
    // so they are read back through TagValue.
    EXPECT_EQ(action.property("Tag").toString(), ";RC=1141");
    EXPECT_EQ(TagValue(&row, "BackColor"), "255");
    EXPECT_EQ(TagValue(&entry, "CurveType"), "Speed Torque");
}

TEST(TagHolders, MissingObjectIsTheCallersError)
{
    try {
        // The cast chooses the QObject overload; a bare nullptr would fit several pointer types.
        TagValue(static_cast<QObject *>(nullptr), "Field");
        FAIL() << "no error raised";
    } catch (const errors::AppError &e) {
        EXPECT_EQ(e.Number(), ErrorNumbers::ObjectNotSet);
    }
}

} // namespace
