/*
 * Describes the rotary table's outputs and its input summary as plain data: text numbers, field
 * names, unit fields and formats. No window is made here; the shared output and summary windows
 * take these designs. The two are linked by name, since the outputs design ends with the name that
 * the summary design starts with. Both are built on first request and then handed out by
 * reference.
 */
#include "mechanisms/windows/shaftkinds/RotaryResultWindows.h"

#include "database/Databases.h"

namespace mechanisms {

namespace {

using U = mechanisms::Units;

// The members are set by position, and many are plain integers, so two swapped text numbers would
// still compile and show the wrong captions. The torque and inertia rows end in 4 and the two
// speed rows in 3.
mechanisms::OutputsDesign RotaryOutputsMake()
{
    return {"frmRotaryOutputs",
            1175,
            1181,
            1180,
            1191,
            1184,
            1190,
            1179,
            1182,
            1178,
            1176,
            1177,
            {{1192, "sngTqT", "sngTqTUnits", 4},
             {1193, "sngTqAdd", "sngTqAddUnits", 4},
             {1194, "sngTqFrict", "sngTqFrictUnits", 4},
             {1195, "sngTqO", "sngTqOUnits", 4}},
            {{1198, "sngJDisc", "strJDiscUnits", 4},
             {2800, "sngTqDriveRollTot", "strTqDriveRollTotUnits", 4},
             {1185, "sngJLc", "strJLcUnits", 4},
             {1186, "sngJGr1", "sngJgr1Units", 4},
             {1187, "sngJC1", "sngJc1Units", 4},
             {1188, "sngJGr2", "sngJgr2Units", 4},
             {1189, "sngJC2", "sngJc2Units", 4},
             {1183, "sngJTr", "sngJTrUnits", 4}},
            {{1196, "sngNmT", "sngNmtUnits", 3}, {1197, "sngNmm", "sngNmmUnits", 3}},
            "frmRotarySummary"};
}

// The first string of a row is the tag key that tells which record the field belongs to. This
// matters because the coupling and disc groups use the same field names, such as sngJ and sngW,
// and differ only in that key.
mechanisms::SummaryDesign RotarySummaryMake()
{
    // Static storage keeps these texts valid after the function returns, whether a row copies them
    // or holds a pointer.
    static constexpr char kF[] = "Field";
    static constexpr char kLc[] = "LCField";
    static constexpr char kDisc[] = "DiscField";
    static constexpr char f[] = "Format=0.0###;";
    // Exponent form, used for sngJ of the coupling and the disc; the two radius rows of the parts
    // group use the plain format.
    static constexpr char inertia[] = "Format=0.0##E+00;";
    mechanisms::SummaryDesign design{"frmRotarySummary", 1149, 1157, 1156, 1150, 1151, {}, {}};
    design.groups = {
        {1152,
         "cmdLoadCoupling",
         "cmdScrewCoupling",
         {{1170, kLc, "sngJ", inertia, U{"strJUnits"}},
          {1171, kLc, "sngW", "", U{"strWUnits"}},
          {1161, kLc, "sngID", "", U{"strIDUnits"}},
          {1160, kLc, "sngOD", "", U{"strODUnits"}},
          {1159, kLc, "sngL", "", U{"strLUnits"}},
          {1158, kLc, "sngP", "", U{"strPUnits"}}}},
        {1153,
         "cmdDisc",
         "cmdDiscTable",
         {{1167, kDisc, "sngJ", inertia, U{"strJUnits"}},
          {1166, kDisc, "sngW", "Format=0.0####;", U{"strWUnits"}},
          {1165, kDisc, "sngID", f, U{"strIDUnits"}},
          {1164, kDisc, "sngOD", f, U{"strODUnits"}},
          {1163, kDisc, "sngL", f, U{"strLUnits"}},
          {1162, kDisc, "sngP", f, U{"strPUnits"}}}},
        {2800,
         "cmdParts",
         "cmdParts",
         {{1616, kF, "sngWs", f, U{"strWsUnits"}},
          {2806, kF, "intDriveRollCount", "Format=#0;", U{}},
          {2803, kF, "sngJDrivenRoll", f, U{"sngJDrivenRollUnits"}},
          {2804, kF, "sngJType1Roll", f, U{"sngJType1RollUnits"}}}},
        {1154,
         "cmdForces",
         "cmdForce",
         {{1168, kF, "sngFadd", f, U{"strFaddUnits"}},
          {1169, kF, "sngFt", f, U{"strFtUnits"}},
          {1172, kF, "sngRadFor", f, U{"sngRadForUnits"}},
          {1155, kF, "sngTqFrictEntered", f, U{"strTqFrictEnteredUnits"}},
          {1173, kF, "sngNft", f, U{"strNftUnits"}},
          {1174, kF, "sngNmaxl", f, U{"strNmaxlUnits"}}}},
    };
    // Pairs the two part keys with the id field and the table of their record; rows keyed "Field"
    // have no entry. A group with a new key needs one too. The tables are given as pointers to
    // members, so building the design does not touch an open database.
    design.partRows = {{kLc, "LoadCouplingID", &database::SharedDatabases::tblCylinders},
                       {kDisc, "DiscID", &database::SharedDatabases::tblDiscs}};
    return design;
}

} // namespace

// The local static is built once, on the first call, and lives to the end of the program, so
// callers may keep the reference.
const mechanisms::OutputsDesign &RotaryOutputs()
{
    static const mechanisms::OutputsDesign design = RotaryOutputsMake();
    return design;
}

// Built once like RotaryOutputs, so the nested lists are not made again for another window.
const mechanisms::SummaryDesign &RotarySummary()
{
    static const mechanisms::SummaryDesign design = RotarySummaryMake();
    return design;
}

} // namespace mechanisms
