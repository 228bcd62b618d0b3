#!/usr/bin/env python3
"""Writes the report templates of the mechanism reports and the system data sheets into data/reports.

The templates are text files in the report engine's template language (database, margins, page header,
details, page footer; items Text, Variable, Field, Equation, Special, Image, Graphic Line). Most of them
share the same frame: a title, the application and mechanism, the prepared-by and prepared-for block and a
footer, then rows of a caption, a value and its unit. Writing them from the tables below keeps that frame
one and the same everywhere.

Captions are string-table numbers (Text=1838), so a report reads in the user's language; units print from
their unit fields in display form.

    scripts/reports/make_report_templates.py            # rewrites the files in data/reports
    scripts/reports/make_report_templates.py --out DIR  # writes them into DIR instead

The test report_templates_generated_as_kept fails when the committed templates are not what this writes: change
this script and run it, never the generated files.
"""
import argparse
import pathlib

OUT = pathlib.Path(__file__).resolve().parents[2] / "data" / "reports"

MAX_SLOT = 66
VALUE_X = "4.3"     # right edge of the value column, inches after the left margin
UNITS_X = "4.45"    # start of the units column
CAPTION_X = "0.3"


class Template:
    def __init__(self, name):
        self.name = name
        self.database = None
        self.margins = {"Left": "0.75", "Right": "0.75", "Top": "0.6", "Bottom": "0.8"}
        self.sections = {"Page Header": [], "Details": [], "Page Footer": []}
        self.current = None
        self.slot = -1

    # --- sections ---------------------------------------------------------------------------------------
    def source(self, select, database="mech.mdb", sort=None):
        self.database = [f"DATABASEFILENAME={database}", f"SELECTSTRING={select}"]
        if sort:
            self.database.append(f"RECORDSORTORDER={sort}")

    def section(self, name):
        self.current = self.sections[name]
        return self

    # --- items ------------------------------------------------------------------------------------------
    def _line_attr(self, line):
        if line is None:
            return None
        text = str(line)
        if text.startswith("+"):
            self.slot += int(text[1:])
        else:
            self.slot = int(text)
        assert 0 <= self.slot <= MAX_SLOT, f"{self.name}: line slot {self.slot}"
        return text

    def item(self, kind, value, end="EndText", line=None, **attrs):
        self.current.append(f"{kind}={value}")
        if "Style" in attrs:
            self.current.append(f"Style={attrs.pop('Style')}")
        line_text = self._line_attr(line)
        if line_text is not None:
            self.current.append(f"Line={line_text}")
        for key, val in attrs.items():
            self.current.append(f"{key}={val}")
        self.current.append(end)

    def text(self, value, **attrs):
        self.item("Text", value, **attrs)

    def variable(self, name, **attrs):
        self.item("Variable", name, **attrs)

    def field(self, name, **attrs):
        self.item("Field", name, **attrs)

    def special(self, name, **attrs):
        self.item("Special", name, **attrs)

    def image(self, name, **attrs):
        self.item("Image", name, end="EndImage", **attrs)

    def rule(self, length="7.0", line=None):
        attrs = [f"Line={line}"] if line is not None else []
        self.current.extend(["Graphic Line=", *attrs, "X=0", f"Length={length}", "EndGraphic"])

    # --- output -------------------------------------------------------------------------------------------
    def write(self):
        out = []
        if self.database:
            out += ["[~Database]", *self.database]
        out.append("[~Margins]")
        out += [f"{k}={v}" for k, v in self.margins.items()]
        for name, lines in self.sections.items():
            if lines:
                out.append(f"[~{name}]")
                out += lines
        (OUT / self.name).write_text("\n".join(out) + "\n", encoding="cp1252")


# --- the shared frame -------------------------------------------------------------------------------------

MECH_SELECT = ("SELECT LeadScrews.*, Projects.PROJECTNAME AS ProjectName FROM LeadScrews "
               "LEFT JOIN Projects ON LeadScrews.ProjectID = Projects.ProjectID")


def bold(**attrs):
    return dict(Style="Label", FontBold="True", **attrs)


def plain(**attrs):
    return dict(Style="Label", **attrs)


def header(t, title, application=1844, mechanism=1843):
    """Title, application and mechanism, prepared by and for, a rule under them."""
    t.section("Page Header")
    t.text(title, Style="Title", line=0)
    t.text(application, **bold(line="+2"))
    t.field("ProjectName", **plain(X="1.3"))
    t.text(mechanism, **bold(X="3.75"))
    t.field("MechName", **plain(X="5.0"))
    prepared(t)
    t.rule()


def prepared(t):
    t.text(1953, **bold(line="+2"))
    t.text(1952, **bold(X="3.75"))
    for who in ("Name", "Company", "Address", "City", "Phone"):
        t.variable(f"PreparedBy{who}", **plain(line="+1"))
        t.variable(f"PreparedFor{who}", **plain(X="3.75"))


def footer(t, caption=2704):
    t.section("Page Footer")
    t.special("DateTime", Style="Footer", Y="10.45", Alignment="Left", X="0")
    t.text(caption, Style="Footer", Y="10.45", Alignment="Right", X="7.0")


# --- rows of the details ----------------------------------------------------------------------------------

class Rows:
    """The rows of one record: headings, then caption / value / unit rows."""

    def __init__(self, t):
        self.t = t
        t.section("Details")
        self.first = True

    def _line(self, step):
        if self.first:
            self.first = False
            return 1
        return f"+{step}"

    def heading(self, caption, step=2):
        self.t.text(caption, **bold(line=self._line(step)))

    def note(self, caption, x="0.3"):
        self.t.text(caption, **plain(line=self._line(1), X=x, FontSize="8"))

    def row(self, caption, value=None, units=None, digits=None, fmt=None, unit_text=None, count=None,
            condition=None, value_kind="Field", step=1):
        """caption: a text number or text; value: a field; units: a unit field; unit_text: a text after it."""
        t = self.t
        t.text(caption, **plain(line=self._line(step), X=CAPTION_X))
        if count:   # "3 X" before the value
            t.field(count, **plain(X="2.2", Alignment="Right"))
            t.text("X", **plain(X="2.3"))
        if value:
            # Right-aligned: a decimal alignment would add a separator to whole numbers and empty values.
            attrs = plain(X=VALUE_X, Alignment="Right")
            if digits or fmt:
                attrs["Digits" if digits else "Format"] = digits or fmt
            if condition:
                attrs["Condition"] = condition
            t.item(value_kind, value, **attrs)
        if units:
            t.field(units, **plain(X=UNITS_X))
        if unit_text is not None:
            t.text(unit_text, **plain(X=UNITS_X))


def part_rows(rows, prefix, fmt="0.0###", inertia_fmt="0.0##E+00", captions=None):
    """The six rows of a part row joined under `prefix` (load coupling, pinion, rollers, disc)."""
    captions = captions or {}
    specs = [("J", inertia_fmt), ("W", fmt), ("ID", fmt), ("OD", fmt), ("L", fmt), ("P", fmt)]
    for key, f in specs:
        if key in captions:
            rows.row(captions[key], f"{prefix}{key}", f"{prefix}{key}Units", fmt=f,
                     condition=f"NOTNULL {prefix}{key}")


def part_select(alias, table, id_field):
    cols = ", ".join(f"{alias}.sng{k} AS {alias}{k}, {alias}.str{k}Units AS {alias}{k}Units"
                     for k in ("J", "W", "ID", "OD", "L", "P")) + f", {alias}.intCount AS {alias}Count"
    join = f" LEFT JOIN {table} AS {alias} ON LeadScrews.{id_field} = {alias}.lngCylinderID"
    return cols, join


def mech_select(*parts):
    cols = ["LeadScrews.*", "Projects.PROJECTNAME AS ProjectName"]
    joins = ""
    for alias, table, id_field in parts:
        c, j = part_select(alias, table, id_field)
        cols.append(c)
        joins += j
    return (f"SELECT {', '.join(cols)} FROM LeadScrews LEFT JOIN Projects "
            f"ON LeadScrews.ProjectID = Projects.ProjectID{joins}")


def couplings_and_reducers(t, rows):
    """Reducer 1 and 2, coupling 1 and 2 side by side, from the mechanism's part rows."""
    v1, u1, v2, u2 = "3.9", "4.05", "5.9", "6.05"

    def pair(caption, field, units=None, fmt="0.0###", unit_text=None, first=False):
        t.text(caption, **plain(line=rows._line(2 if first else 1), X=CAPTION_X))
        for table, vx, ux in ((pair.tables[0], v1, u1), (pair.tables[1], v2, u2)):
            attrs = plain(X=vx, Alignment="Right", Format=fmt)
            t.field(f"{table}.{field}", **attrs)
            if units:
                t.field(f"{table}.{units}", **plain(X=ux))
            if unit_text is not None:
                t.text(unit_text, **plain(X=ux))

    def titles(caption, first, second, step=2):
        t.text(caption, **bold(line=rows._line(step)))
        t.text(first, **bold(X=v1, Alignment="Right"))
        t.text(second, **bold(X=v2, Alignment="Right"))

    titles(1888, 1892, 1869)
    pair.tables = ("Reducer1", "Reducer2")
    pair(1878, "sngJ", "strJUnits", fmt="0.0##E+00", first=False)
    pair(1877, "sngGr")
    pair(1876, "sngEffGr", unit_text=1890)
    pair(1875, "sngPip", "strPipUnits")
    pair(1874, "sngDip", "strDipUnits")
    pair(1873, "sngTip", "strTipUnits")
    pair(1879, "sngPop", "strPopUnits")
    pair(1880, "sngDop", "strDopUnits")
    pair(1881, "sngTop", "strTopUnits")
    pair(1882, "sngWb", "strWbUnits")
    titles(1889, 1868, 1867)
    pair.tables = ("Coupling1", "Coupling2")
    pair(1883, "sngJ", "strJUnits", fmt="0.0##E+00")
    pair(1884, "sngP", "strPUnits")
    pair(1885, "sngW", "strWUnits")
    pair(1886, "sngID", "strIDUnits")
    pair(1872, "sngOD", "strODUnits")
    pair(1887, "sngL", "strLUnits")


# --- mechanism results ------------------------------------------------------------------------------------

def outputs(name, rc, torque_rows, inertia_rows, speed_rows, notes):
    """An output page: reflected torques, inertias at each component, reflected speeds."""
    t = Template(name)
    t.source(MECH_SELECT)
    header(t, rc["title"], rc["app"], rc["mech"])
    rows = Rows(t)
    rows.heading(rc["torque"], step=1)
    for r in torque_rows:
        if r[0] == "note":
            rows.note(r[1])
        else:
            rows.row(r[0], r[1], r[2], digits=4)
    rows.heading(rc["inertia"])
    for r in inertia_rows:
        if r[0] == "note":
            rows.note(r[1])
        elif len(r) == 4:   # a count of equal parts
            rows.row(r[0], r[1], r[2], digits=4, count=r[3])
        else:
            rows.row(r[0], r[1], r[2], digits=4)
    rows.heading(rc["speed"])
    for r in speed_rows:
        rows.row(r[0], r[1], r[2], digits=3)
    footer(t)
    t.write()


def rotary_outputs():
    outputs("lsoutputpdf.rpt",
            dict(title=1838, app=1844, mech=1843, torque=1856, inertia=1847, speed=1855),
            [(1857, "sngTqT", "sngTqTUnits"), ("note", 1842), (1858, "sngTqAdd", "sngTqAddUnits"),
             (1859, "sngTqGravWith", "sngTqGravWithUnits"), (1860, "sngTqCbWith", "sngTqCbWithUnits"),
             (1861, "sngTqFrict", "sngTqFrictUnits"), (1862, "sngTqOWith", "sngTqOWithUnits"), ("note", 1845)],
            [(1848, "sngJsl", "sngJslUnits"), (1849, "sngJSc", "sngJScUnits"), (1850, "sngJLc", "strJLcUnits"),
             (1851, "sngJGr1", "sngJgr1Units"), (1852, "sngJC1", "sngJc1Units"), (1853, "sngJGr2", "sngJgr2Units"),
             (1854, "sngJC2", "sngJc2Units"), (1846, "sngJTr", "sngJTrUnits"), ("note", 1841)],
            [(1863, "sngNmT", "sngNmtUnits"), (1864, "sngNmm", "sngNmmUnits")], None)
    outputs("rpoutput.rpt",
            dict(title=1625, app=1631, mech=1630, torque=1643, inertia=1634, speed=1642),
            [(1644, "sngTqT", "sngTqTUnits"), ("note", 1629), (1645, "sngTqAdd", "sngTqAddUnits"),
             (1646, "sngTqGravWith", "sngTqGravWithUnits"), (1647, "sngTqCbWith", "sngTqCbWithUnits"),
             (1648, "sngTqFrict", "sngTqFrictUnits"), (1649, "sngTqOWith", "sngTqOWithUnits"), ("note", 1632)],
            [(3025, "sngJsl", "sngJslUnits"), (1636, "sngJPinion", "sngJPinionUnits"), (1637, "sngJLc", "strJLcUnits"),
             (1638, "sngJGr1", "sngJgr1Units"), (1639, "sngJC1", "sngJc1Units"), (1640, "sngJGr2", "sngJgr2Units"),
             (1641, "sngJC2", "sngJc2Units"), (1633, "sngJTr", "sngJTrUnits"), ("note", 1628)],
            [(1650, "sngNmT", "sngNmtUnits"), (1651, "sngNmm", "sngNmmUnits")], None)
    outputs("cooutput.rpt",
            dict(title=1671, app=1679, mech=1678, torque=1691, inertia=1682, speed=1690),
            [(1692, "sngTqT", "sngTqTUnits"), ("note", 1677), (1693, "sngTqAdd", "sngTqAddUnits"),
             (1694, "sngTqGravWith", "sngTqGravWithUnits"), (1695, "sngTqFrict", "sngTqFrictUnits"),
             (1696, "sngTqOWith", "sngTqOWithUnits"), ("note", 1680)],
            [(1683, "sngJsl", "sngJslUnits"), (1684, "sngJSc", "sngJScUnits"),
             (1675, "sngJConveyorRoll", "strJConveyorRollUnits", "intConveyorRollCount"),
             (1685, "sngJLc", "strJLcUnits"), (1686, "sngJGr1", "sngJgr1Units"), (1687, "sngJC1", "sngJc1Units"),
             (1688, "sngJGr2", "sngJgr2Units"), (1689, "sngJC2", "sngJc2Units"), (1681, "sngJTr", "sngJTrUnits"),
             ("note", 1676)],
            [(1697, "sngNmT", "sngNmtUnits"), (1698, "sngNmm", "sngNmmUnits")], None)
    outputs("nroutput.rpt",
            dict(title=1806, app=1819, mech=1818, torque=1830, inertia=1821, speed=1829),
            [(1831, "sngTqWeb", "sngTqWebUnits"), (1832, "sngTqDriveRollTot", "strTqDriveRollTotUnits"),
             (1833, "sngTqDrivenRollTot", "strTqDrivenRollTotUnits"),
             (1834, "sngTqType1RollTot", "strTqType1RollTotUnits"),
             (1835, "sngTqType2RollTot", "strTqType2RollTotUnits"),
             (1836, "sngTqRollsTotRef", "strTqRollsTotRefUnits")],
            [(1822, "sngJDriveRoll", "sngJDriveRollUnits", "intDriveRollCount"),
             (1823, "sngJDrivenRoll", "sngJDrivenRollUnits", "intDrivenRollCount"),
             (1815, "sngJType1Roll", "sngJType1RollUnits", "intType1RollCount"),
             (1814, "sngJType2Roll", "sngJType2RollUnits", "intType2RollCount"),
             (1809, "sngJWeb", "strJWebUnits"), (1824, "sngJLc", "strJLcUnits"), (1825, "sngJGr1", "sngJgr1Units"),
             (1826, "sngJC1", "sngJc1Units"), (1827, "sngJGr2", "sngJgr2Units"), (1828, "sngJC2", "sngJc2Units"),
             (1820, "sngJTr", "sngJTrUnits"), ("note", 1816)],
            [(1837, "sngNmm", "sngNmmUnits")], None)
    outputs("rooutput.rpt",
            dict(title=1175, app=1181, mech=1180, torque=1191, inertia=1184, speed=1190),
            [(1192, "sngTqT", "sngTqTUnits"), ("note", 1179), (1193, "sngTqAdd", "sngTqAddUnits"),
             (1194, "sngTqFrict", "sngTqFrictUnits"), (1195, "sngTqO", "sngTqOUnits"), ("note", 1182)],
            [(1198, "sngJDisc", "strJDiscUnits"), (2940, "sngTqDriveRollTot", "strTqDriveRollTotUnits"),
             (1185, "sngJLc", "strJLcUnits"), (1186, "sngJGr1", "sngJgr1Units"), (1187, "sngJC1", "sngJc1Units"),
             (1188, "sngJGr2", "sngJgr2Units"), (1189, "sngJC2", "sngJc2Units"), (1183, "sngJTr", "sngJTrUnits"),
             ("note", 1178)],
            [(1196, "sngNmT", "sngNmtUnits"), (1197, "sngNmm", "sngNmmUnits")], None)
    # Direct entry and spindle: the load as entered, reflected to the motor.
    for name, title in (("deoutput.rpt", 2024), ("spoutput.rpt", 2941)):
        t = Template(name)
        t.source(MECH_SELECT)
        header(t, title, 2029, 2028)
        rows = Rows(t)
        rows.heading(2037, step=1)
        rows.row(2038, "sngTqAdd", "sngTqAddUnits", digits=4)
        rows.row(2039, "sngTqT", "sngTqTUnits", digits=4)
        rows.heading(2036)
        rows.row(2040, "sngNmT", "sngNmtUnits", digits=3)
        rows.row(2041, "sngNmm", "sngNmmUnits", digits=3)
        rows.heading(2031)
        rows.row(2042, "sngJTrRot", "sngJTrRotUnits", digits=4)
        for caption, value, units in ((2032, "sngJGr1", "sngJgr1Units"), (2033, "sngJC1", "sngJc1Units"),
                                      (2034, "sngJGr2", "sngJgr2Units"), (2035, "sngJC2", "sngJc2Units"),
                                      (2030, "sngJTr", "sngJTrUnits")):
            rows.row(caption, value, units, digits=4)
        rows.note(2027)
        footer(t)
        t.write()


# --- mechanism inputs ---------------------------------------------------------------------------------------

LC = ("LC", "Cylinders", "LoadCouplingID")


def rotary_inputs():
    # Lead screw.
    t = Template("lsinput.rpt")
    t.source(mech_select(LC))
    header(t, 2305, 2314, 2313)
    rows = Rows(t)
    rows.heading(2312, step=1)
    rows.row(2334, "sngFt", "strFtUnits", fmt="0.0###")
    rows.row(2333, "sngFadd", "strFaddUnits", fmt="0.0###")
    rows.heading(2311)
    rows.row(2332, "sngWp", "strWpUnits", fmt="0.0###")
    rows.heading(2310)
    rows.row(2331, "sngWs", "strWsUnits", fmt="0.0###")
    rows.row(2330, "sngEdg", unit_text=2339)
    rows.row(2329, "sngPcb", unit_text=2337)
    rows.row(2328, "sngFGib", "strFgibUnits", fmt="0.0###")
    rows.row(1915, "sngNft", "strNftUnits", fmt="0.0###")
    rows.row(2326, "sngNMaxL", "strNMaxLUnits", fmt="0.0###")
    rows.row(2325, "sngWca", "strWcaUnits", fmt="0.0###")
    rows.row(2324, "sngCof", fmt="0.0###")
    rows.heading(2309)
    rows.row(2323, "sngDs", "strDsUnits", fmt="0.0###")
    rows.row(2322, "sngLs", "strLsUnits", fmt="0.0###")
    rows.row(2321, "sngLead", "strLeadUnits", fmt="0.0###")
    rows.row(2320, "sngPload", "strPloadUnits", fmt="0.0###")
    rows.row(2319, "sngEffS", unit_text=2338)
    rows.heading(2308)
    part_rows(rows, "LC", captions=dict(J=2335, W=2336, ID=2318, OD=2317, L=2316, P=2315))
    couplings_and_reducers(t, rows)
    footer(t)
    t.write()

    # Rack and pinion.
    t = Template("rpinput.rpt")
    t.source(mech_select(LC, ("PN", "Pinions", "PinionID")))
    header(t, 1893, 1907, 1906)
    rows = Rows(t)
    rows.heading(1900, step=1)
    rows.row(1922, "sngFt", "strFtUnits")
    rows.row(1921, "sngFadd", "strFaddUnits")
    rows.heading(1899)
    rows.row(1920, "sngWp", "strWpUnits")
    rows.heading(1898)
    rows.row(1919, "sngWs", "strWsUnits")
    rows.row(1930, "sngWRack", "sngWRackUnits")
    rows.row(1918, "sngEdg", unit_text=1924)
    rows.row(1917, "sngPcb", unit_text=1925)
    rows.row(1916, "sngFGib", "strFgibUnits")
    rows.row(1915, "sngNft", "strNftUnits")
    rows.row(1914, "sngNMaxL", "strNMaxLUnits")
    rows.row(1913, "sngWca", "strWcaUnits")
    rows.row(1912, "sngCof")
    rows.heading(1896)
    part_rows(rows, "PN", fmt="0.0###", captions=dict(J=1926, W=1911, ID=1910, OD=1909, L=1927, P=1929))
    rows.heading(1897)
    part_rows(rows, "LC", captions=dict(J=1928, W=1901, ID=1902, OD=1903, L=1904, P=1905))
    couplings_and_reducers(t, rows)
    footer(t)
    t.write()

    # Conveyor.
    t = Template("coinput.rpt")
    t.source(mech_select(LC, ("RL", "ConveyorRolls", "ConveyorRollsID")))
    header(t, 1592, 1605, 1604)
    rows = Rows(t)
    rows.heading(1598, step=1)
    rows.row(1618, "sngFt", "strFtUnits")
    rows.row(1617, "sngFadd", "strFaddUnits")
    rows.heading(1597)
    rows.row(1616, "sngWp", "strWpUnits")
    rows.row(1615, "sngWs", "strWsUnits")
    rows.row(1612, "sngFGib", "strFgibUnits")
    rows.row(1613, "sngEffS", unit_text=1620)
    rows.row(1614, "sngEdg", unit_text=1619)
    rows.row(1611, "sngNft", "strNftUnits")
    rows.row(1610, "sngNMaxL", "strNMaxLUnits")
    rows.heading(1595)
    part_rows(rows, "RL", fmt="0.0###", captions=dict(J=1621, W=1609, ID=1608, OD=1607, L=1622, P=1624))
    rows.row(1606, "RLCount")
    rows.heading(1596)
    part_rows(rows, "LC", captions=dict(J=1623, W=1599, ID=1600, OD=1601, L=1602, P=1603))
    couplings_and_reducers(t, rows)
    footer(t)
    t.write()

    # Nip rolls: the web, the load coupling and the four roll groups.
    t = Template("nrinput.rpt")
    rolls = (("DR", "DriveRolls", "DriveRollsID", 1706), ("DN", "DrivenRolls", "DrivenRollsID", 1705),
             ("T1", "Type1Rolls", "Type1RollsID", 1703), ("T2", "Type2Rolls", "Type2RollsID", 1702))
    t.source(mech_select(LC, *[(a, tb, i) for a, tb, i, _ in rolls]))
    header(t, 1699, 1712, 1711)
    rows = Rows(t)
    rows.heading(1707, step=1)
    rows.row(1719, "sngWWeb", "strWWebUnits", fmt="0.0###")
    rows.row(1718, "sngTensionWeb", "strTensionForceUnits", fmt="0.0###")
    t.text(1730, **plain(X="4.6"))
    t.field("strTensionDistanceUnits", **plain(X="4.9"))
    rows.row(1722, "sngWidthWeb", "strWidthWebUnits", fmt="0.0###")
    rows.row(1717, "sngNMaxL", "strNMaxLUnits", fmt="0.0###")
    rows.heading(1704)
    part_rows(rows, "LC", captions=dict(P=1713, L=1714, OD=1715, ID=1716, W=1721, J=1720))
    # The roll groups side by side: inertia, weight, diameters, length, density and count of each.
    xs = ("2.9", "4.2", "5.5", "6.8")
    t.text(1817, **bold(line=rows._line(2)))
    for (alias, _, _, caption), x in zip(rolls, xs):
        t.text(caption, **bold(X=x, Alignment="Right"))
    for key, caption, fmt in (("J", 1724, "0.0##E+00"), ("W", 1723, "0.0##"), ("ID", 1725, "0.0##"),
                              ("OD", 1726, "0.0##"), ("L", 1727, "0.0##"), ("P", 1728, "0.0##")):
        t.text(caption, **plain(line=rows._line(1), X=CAPTION_X))
        for (alias, _, _, _), x in zip(rolls, xs):
            t.field(f"{alias}{key}", **plain(X=x, Alignment="Right", Format=fmt))
    for i, ((alias, _, _, _), x) in enumerate(zip(rolls, xs)):
        attrs = plain(X=x, Alignment="Right", FontSize="8")
        if i == 0:
            attrs["line"] = rows._line(1)
        t.field(f"{alias}JUnits", **attrs)
    t.text(1708, **plain(line=rows._line(1), X=CAPTION_X))
    for (alias, _, _, _), x in zip(rolls, xs):
        t.field(f"{alias}Count", **plain(X=x, Alignment="Right"))
    couplings_and_reducers(t, rows)
    footer(t)
    t.write()

    # Rotary table.
    t = Template("roinput.rpt")
    t.source(mech_select(LC, ("DS", "Discs", "DiscID")))
    header(t, 1149, 1157, 1156)
    rows = Rows(t)
    rows.heading(1154, step=1)
    rows.row(1168, "sngFadd", "strFaddUnits", fmt="0.0###")
    rows.row(1169, "sngFt", "strFtUnits", fmt="0.0###")
    rows.row(1172, "sngRadFor", "sngRadForUnits", fmt="0.0###")
    rows.row(1155, "sngTqFrictEntered", "strTqFrictEnteredUnits", fmt="0.0###")
    rows.row(1173, "sngNft", "strNftUnits", fmt="0.0###")
    rows.row(1174, "sngNMaxL", "strNMaxLUnits", fmt="0.0###")
    rows.heading(2940)
    rows.row(2944, "sngWs", "strWsUnits", fmt="0.0###")
    rows.row(2945, "intDriveRollCount")
    rows.row(2946, "sngJDrivenRoll", "sngJDrivenRollUnits", fmt="0.0###")
    rows.row(2947, "sngJType1Roll", "sngJType1RollUnits", fmt="0.0###")
    rows.heading(1153)
    part_rows(rows, "DS", captions=dict(J=1167, W=1166, ID=1165, OD=1164, L=1163, P=1162))
    rows.heading(1152)
    part_rows(rows, "LC", captions=dict(J=1170, W=1171, ID=1161, OD=1160, L=1159, P=1158))
    couplings_and_reducers(t, rows)
    footer(t)
    t.write()

    # Direct entry and spindle: the entered load and the drive train.
    for name, title in (("deinput.rpt", 1411), ("spinput.rpt", 2948)):
        t = Template(name)
        t.source(MECH_SELECT)
        header(t, title, 2029, 2028)
        rows = Rows(t)
        rows.heading(1420, step=1)
        rows.row(1422, "sngFadd", "strFaddUnits", fmt="0.0###")
        rows.row(1421, "sngNft", "strNftUnits", fmt="0.0###")
        rows.heading(1417)
        rows.row(1418, "sngFt", "strFtUnits", fmt="0.0###")
        rows.row(1419, "sngNMaxL", "strNMaxLUnits", fmt="0.0###")
        rows.heading(1415)
        rows.row(1416, "sngJTrRot", "sngJTrRotUnits", fmt="0.0##E+00")
        couplings_and_reducers(t, rows)
        footer(t)
        t.write()


def linear_inputs():
    """Linear motors and electric cylinders: their one input page."""
    t = Template("liinput.rpt")
    t.source(MECH_SELECT)
    header(t, 2043, 2052, 2051)
    rows = Rows(t)
    rows.heading(2046, step=1)
    rows.row(2062, "sngTravel", "strTravelUnits", fmt="0.0###")
    rows.row(2056, "sngWs", "strWsUnits", fmt="0.0###")
    rows.row(2061, "intCoilsCount")
    rows.row(2055, "sngEdg", unit_text=2060)
    rows.row(2054, "sngPcb", unit_text=2059)
    t.text(2049, **plain(X="5.0", Condition="logWeightCounter"))
    rows.row(2053, "sngCof", fmt="0.0###")
    rows.heading(2047)
    rows.row(2057, "sngWp", "strWpUnits", fmt="0.0###")
    rows.heading(2048)
    rows.row(2058, "sngFt", "strFtUnits", fmt="0.0###")
    rows.row(2045, "sngFadd", "strFaddUnits", fmt="0.0###")
    rows.note(2050, x="0.3")
    footer(t)
    t.write()

    t = Template("actinput.rpt")
    t.source(MECH_SELECT)
    header(t, 2949, 2052, 2051)
    rows = Rows(t)
    rows.heading(2048, step=1)
    rows.row(2950, "sngFt", "strFtUnits", fmt="0.0###")
    rows.row(2951, "LoadBearing", value_kind="Variable")
    rows.row(2053, "Cof", value_kind="Variable")
    rows.heading(2952)
    rows.row(2055, "sngEdg", unit_text=2060)
    rows.row(2953, "sngStroke", "strStrokeUnits", fmt="0.0###")
    rows.heading(2047)
    rows.row(2057, "sngWp", "strWpUnits", fmt="0.0###")
    rows.heading(2954)
    for caption, flag in ((2955, "logTrunion"), (2956, "logLimitSW")):
        rows.row(caption)
        t.text(2966, **plain(X=VALUE_X, Alignment="Right", Condition=f"{flag}=True"))
        t.text(2967, **plain(X=VALUE_X, Alignment="Right", Condition=f"{flag}=False"))
    footer(t)
    t.write()


# --- duviri profile ------------------------------------------------------------------------------------------

PROFILE_SELECT = ("SELECT ProfilePoints.*, LeadScrews.MechName, Projects.PROJECTNAME AS ProjectName, "
                  "CASE WHEN LeadScrews.SelectedSystem IS NULL OR LeadScrews.SelectedSystem = -1 THEN 0 ELSE 1 END "
                  "AS SystemChosen FROM ProfilePoints LEFT JOIN LeadScrews ON ProfilePoints.ProfileID = LeadScrews.MechID "
                  "LEFT JOIN Projects ON LeadScrews.ProjectID = Projects.ProjectID")
DUTY_SELECT = ("SELECT Profiles.*, LeadScrews.MechName, Projects.PROJECTNAME AS ProjectName "
               "FROM Profiles LEFT JOIN LeadScrews ON Profiles.MechID = LeadScrews.MechID "
               "LEFT JOIN Projects ON LeadScrews.ProjectID = Projects.ProjectID")


def profile_header(t):
    header(t, 1554, 1844, 1843)
    t.text(1576, **bold(line="+2"))
    t.variable("SystemName", **plain(X="1.3"))


PROFILE_IMAGE = dict(Y="2.95", X="1.0", Height="3.1", Width="6.5")


def no_details(t):
    """A record source of one row needs a details section; one of a single line prints nothing."""
    t.section("Details")
    t.current.append("Text=")


def profile_reports():
    t = Template("DuviriPDF.rpt")
    t.source(PROFILE_SELECT)
    profile_header(t)
    t.image("Profile", **PROFILE_IMAGE)
    # Column headings below the picture; each profile point is one line under them (the details start
    # where the header's last text stands: the blank at the end).
    t.text(1074, **bold(Y="6.6", X="1.3", Alignment="Right"))
    t.text(1213, **bold(Y="6.6", X="3.2", Alignment="Right"))
    t.text(1453, **bold(Y="6.6", X="5.0", Alignment="Right"))
    t.variable("TorqueCaption", **bold(Y="6.6", X="6.7", Alignment="Right"))
    t.text(" ", **plain(Y="6.85"))
    t.section("Details")
    t.field("sngTime", **plain(line=0, X="1.2", Alignment="Right", Digits="4"))
    t.field("sngTimeUnits", **plain(X="1.3", FontSize="8"))
    t.field("sngSpeed", **plain(X="3.1", Alignment="Right", Digits="4"))
    t.field("sngSpeedUnits", **plain(X="3.2", FontSize="8"))
    t.field("sngDispL", **plain(X="4.9", Alignment="Right", Digits="4"))
    t.field("sngDispLUnits", **plain(X="5.0", FontSize="8"))
    # The torque the motor gives: only against a chosen system.
    t.item("ProfileTorqueValue", "", **plain(Condition="SystemChosen", X="6.6", Alignment="Right", Digits="4"))
    t.item("ProfileTorqueUnits", "", **plain(Condition="SystemChosen", X="6.7", FontSize="8"))
    t.text("*", **plain(X="6.62", Condition="LoadTorqueRequired"))
    t.section("Page Footer")
    t.variable("ThrustLoadNote", Style="Small", Y="10.2", X="0")
    t.special("DateTime", Style="Footer", Y="10.45", Alignment="Left", X="0")
    t.text(2704, Style="Footer", Y="10.45", Alignment="Right", X="7.0")
    t.write()

    t = Template("DuviriDuty.rpt")
    t.source(DUTY_SELECT)
    profile_header(t)
    t.image("Profile", **PROFILE_IMAGE)
    t.text(1556, **bold(Y="6.7", X=CAPTION_X))
    t.field("sngDutyCycle", **plain(Y="6.7", X=VALUE_X, Alignment="Right", Format="0.0#"))
    t.text(1890, **plain(Y="6.7", X=UNITS_X))
    no_details(t)
    footer(t)
    t.write()


def system_gone_page():
    """Names a selected system the catalog no longer holds where the mechanism report's system sheets would stand."""
    t = Template("systemgone.rpt")
    t.source(MECH_SELECT)
    header(t, 1576)
    t.section("Details")
    t.variable("SystemGone", **plain(line=1))
    footer(t, 1576)
    t.write()


# --- system data sheets --------------------------------------------------------------------------------------

def sheet_header(t, title):
    header(t, title, 1844, 1843)
    t.variable("SystemName", **dict(Style="Heading", line="+2", Alignment="Center"))


def sheet_table(t, rows, y0, heads=(2174, 2175, 2173)):
    """Required, available and margin of each quantity, with its unit."""
    xs = ("3.3", "4.6", "5.7")
    for caption, x in zip(heads, xs):
        t.text(caption, **bold(Y=f"{y0:.2f}", X=x, Alignment="Right"))
    y = y0 + 0.25
    for caption, required, available, margin, units in rows:
        t.text(caption, **plain(Y=f"{y:.2f}", X=CAPTION_X))
        for name, x in zip((required, available, margin), xs):
            if name:
                t.variable(name, **plain(Y=f"{y:.2f}", X=x, Alignment="Right"))
        if units:
            t.variable(units, **plain(Y=f"{y:.2f}", X="5.85"))
        y += 0.22
    return y


def pairs(t, items, y):
    """Caption and value lines: caption variables or texts, then a value variable."""
    for caption, value in items:
        if isinstance(caption, int):
            t.text(caption, **plain(Y=f"{y:.2f}", X=CAPTION_X))
        else:
            t.variable(caption, **plain(Y=f"{y:.2f}", X=CAPTION_X))
        t.variable(value, **plain(Y=f"{y:.2f}", X="3.3"))
        y += 0.22
    return y


IMAGE = dict(Y="2.45", X="1.25", Height="3.3", Width="6.0")   # the picture stands from 2.8 to 6.1 in


def data_sheets():
    t = Template("ntcurvepdf.rpt")
    t.source(MECH_SELECT)
    sheet_header(t, 1948)
    t.image("NTCurve", **IMAGE)
    y = sheet_table(t, [(2176, "ContinuousTorqueRequired", "ContinuousTorqueAvailable", "MarginTc", "TorqueDisplayUnits"),
                        (2172, "PeakTorqueRequired", "PeakTorqueAvailable", "MarginTp", "TorqueDisplayUnits"),
                        (2168, "MaxSpeedRequired", "MaxSpeedAvailable", "MarginN", "SpeedDisplayUnits")], 6.4)
    y = pairs(t, [(2157, "JRatio"), ("lblMinVoltageReqd", "MinVoltageReqd"), ("lblContAmpReqd", "ContAmpReqd"),
                  ("lblPeakAmpReqd", "PeakAmpReqd")], y + 0.1)
    t.variable("DeratingMessage", **plain(Y=f"{y + 0.1:.2f}", X=CAPTION_X))
    t.variable("SizingMessage", **plain(Y=f"{y + 0.32:.2f}", X=CAPTION_X))
    no_details(t)
    footer(t)
    t.write()

    t = Template("stepntcurvepdf.rpt")
    t.source(MECH_SELECT)
    sheet_header(t, 1948)
    t.image("NTCurve", **IMAGE)
    y = sheet_table(t, [(2172, "TorqueRequired", "TorqueAvailable", "MarginT", "TorqueDisplayUnits"),
                        (2168, "MaxSpeedRequired", "MaxSpeedAvailable", "MarginN", "SpeedDisplayUnits")], 6.4)
    pairs(t, [(2157, "JRatio"), ("lblMinVoltageReqd", "MinVoltageReqd"), ("lblContAmpReqd", "ContAmpReqd"),
              ("lblPeakAmpReqd", "PeakAmpReqd")], y + 0.1)
    no_details(t)
    footer(t)
    t.write()

    t = Template("actuatorcurvepdf.rpt")
    t.source(MECH_SELECT)
    sheet_header(t, 1948)
    t.image("NTCurve", **IMAGE)
    y = sheet_table(t, [(1548, "ContinuousTorqueRequired", "ContinuousTorqueAvailable", "MarginTc", "TorqueDisplayUnits"),
                        (1540, "PeakTorqueRequired", "PeakTorqueAvailable", "MarginTp", "TorqueDisplayUnits"),
                        (1544, "MaxSpeedRequired", "MaxSpeedAvailable", "MarginN", "SpeedDisplayUnits")], 6.4)
    pairs(t, [(2959, "CriticalSpeed"), (2960, "ColumnLoadLimit"), (2961, "RequiredStrokeLength"),
              (2962, "SuggestedStrokeLength"), (2963, "LengthIncludes"), (2964, "ProfileDefinedBy"),
              (2965, "PercentDuty")], y + 0.1)
    t.variable("ResultsBasedOn", **plain(Y="10.15", X=CAPTION_X))
    no_details(t)
    footer(t)
    t.write()

    t = Template("nfcurvepdf.rpt")
    t.source(MECH_SELECT)
    sheet_header(t, 1948)
    t.image("NTCurve", **IMAGE)
    y = sheet_table(t, [(1548, "ContinuousTorqueRequired", "ContinuousTorqueAvailable", "MarginTc", "TorqueDisplayUnits"),
                        (1540, "PeakTorqueRequired", "PeakTorqueAvailable", "MarginTp", "TorqueDisplayUnits"),
                        (1544, "MaxSpeedRequired", "MaxSpeedAvailable", "MarginN", "SpeedDisplayUnits")], 6.4)
    y += 0.1
    for caption, value, unit in ((1535, "ContAmpsRMS", 1528), (1534, "PeakAmpsRMS", 1529),
                                 (1536, "MinBusVoltage", 1520), (1533, "PeakPower", 1525),
                                 (1531, "PowerLosses", 1527), (1532, "CoilRise", 1526)):
        t.text(caption, **plain(Y=f"{y:.2f}", X=CAPTION_X))
        t.variable(value, **plain(Y=f"{y:.2f}", X="4.6", Alignment="Right"))
        t.text(unit, **plain(Y=f"{y:.2f}", X="4.75"))
        y += 0.22
    no_details(t)
    footer(t)
    t.write()


# --- catalog specification sheets ------------------------------------------------------------------------------
# Filled from the product's window as it shows it: values and units come as named values (Variable items),
# captions are string-table texts where the window takes its caption from the table, else the window's own.

def catalog_header(t, heading, image, image_attrs):
    t.section("Page Header")
    t.variable(heading, Style="Title", line=0)
    t.rule()
    t.image(image, **image_attrs)


def catalog_rows(t, rows, y, value_x="4.3", units_x="4.45", step=0.22, caption_condition=None):
    """caption (text number, text, or ('var', name)), value name, units name (or None)."""
    for caption, value, units in rows:
        if isinstance(caption, tuple):
            t.variable(caption[1], **plain(Y=f"{y:.2f}", X=CAPTION_X))
        elif caption_condition:
            t.text(caption, **plain(Y=f"{y:.2f}", X=CAPTION_X, Condition=caption_condition))
        else:
            t.text(caption, **plain(Y=f"{y:.2f}", X=CAPTION_X))
        t.variable(value, **plain(Y=f"{y:.2f}", X=value_x, Alignment="Right"))
        if units:
            t.variable(units, **plain(Y=f"{y:.2f}", X=units_x))
        y += step
    return y


def catalog_block(t, title, y):
    if isinstance(title, tuple):
        t.variable(title[1], **bold(Y=f"{y:.2f}", X="0"))
    else:
        t.text(title, **bold(Y=f"{y:.2f}", X="0"))
    return y + 0.27


def catalog_footer(t, caption):
    """caption: a text number, or ('var', name) for a named value."""
    t.section("Page Footer")
    t.special("DateTime", Style="Footer", Y="10.45", Alignment="Left", X="0")
    if isinstance(caption, tuple):
        t.variable(caption[1], Style="Footer", Y="10.45", Alignment="Right", X="7.0")
    else:
        t.text(caption, Style="Footer", Y="10.45", Alignment="Right", X="7.0")


DRIVE_ROWS = [(1435, "sngDh", "strDhUnits"), (1436, "sngDw", "strDwUnits"), (1437, "sngDd", "strDdUnits"),
              (1433, "sngWAm", "strWAmUnits")]
DRIVE_IMAGE = dict(Y="1.0", X="1.5", Height="3.6", Width="4.0")


def drive_sheets():
    for name, table in (("ampspecs.rpt", "Amps"), ("stepampspecs.rpt", "StepAmps")):
        t = Template(name)
        t.source(f"SELECT * FROM {table}", database="systems.mdb")
        catalog_header(t, "AmpHeading", "amp", DRIVE_IMAGE)
        y = catalog_block(t, 2207, 5.0)
        y = catalog_rows(t, DRIVE_ROWS, y)
        if table == "Amps":
            y = catalog_block(t, 2968, y + 0.15)
            t.variable("IContCaption", **plain(Y=f"{y:.2f}", X=CAPTION_X))
            t.variable("IContValue", **plain(Y=f"{y:.2f}", X="4.3", Alignment="Right"))
            t.text(1334, **plain(Y=f"{y:.2f}", X="4.45"))
        no_details(t)
        catalog_footer(t, 1289)
        t.write()


CURVE_IMAGE = dict(Y="1.2", X="0.25", Height="4.2", Width="6.5")


def curve_sheets():
    for name, table in (("ntspecs.rpt", "Systems"), ("stepntspecs.rpt", "StepSystems")):
        t = Template(name)
        t.source(f"SELECT * FROM {table}", database="systems.mdb")
        t.section("Page Header")
        t.text(2702, Style="Title", line=0)
        t.field("SystemName", **dict(Style="Heading", line="+2", Alignment="Center"))
        t.rule()
        t.image("NTCurve", **CURVE_IMAGE)
        no_details(t)
        catalog_footer(t, 2702)
        t.write()


# The engine keeps a picture's proportions from its height: outlines are about twice as wide as high.
MOTOR_IMAGE = dict(Y="0.95", X="5.0", Height="1.15", Width="2.7")   # X from the page's edge
# Beside the picture: values end at 3.4 in, their units before the picture begins.
NARROW = dict(value_x="3.4", units_x="3.5", step=0.2)


def motor_dimensions(t, y):
    y = catalog_block(t, 1391, y)
    return catalog_rows(t, [(("var", "DImCaption"), "sngDIm", "DImUnits"),
                            (("var", "LemCaption"), "sngLem", "LemUnits"),
                            (("var", "DIsCaption"), "sngDIs", "DIsUnits"),
                            (("var", "LesCaption"), "sngLes", "LesUnits"),
                            (("var", "MWeightCaption"), "sngMWeight", "MWeightUnits")], y, **NARROW)


def motor_sheet(name, gearhead):
    t = Template(name)
    t.source("SELECT * FROM Motors", database="systems.mdb")
    catalog_header(t, "MotorHeading", "motor", MOTOR_IMAGE)
    y = catalog_block(t, ("var", "PerfHeading"), 0.9)
    y = catalog_rows(t, [(2263, "sngNMax", "strNMaxUnits"), (2245, "sngRatedPower", "strRatedPowerUnits"),
                         (2217, "sngTc", "strTcUnits"), (2220, "sngTp", "strTpUnits"),
                         (2223, "sngKt", "strKtUnits"), (2224, "sngKb", "strKbUnits"),
                         (2252, "sngInductance", "strInductanceUnits"), (2260, "sngJm", "strJmUnits"),
                         (2257, "sngTf", "strTfUnits"), (2251, "sngDamping", "strDampingUnits")], y, **NARROW)
    t.variable("SinusoidalHeading", **plain(Y=f"{y:.2f}", X=CAPTION_X, FontSize="8"))
    y += 0.25
    y = motor_dimensions(t, y + 0.1)
    if gearhead:
        y = catalog_block(t, 2969, y + 0.1)
        y = catalog_rows(t, [(3266, "GearheadType", None), (3267, "GearRatio", None)], y, **NARROW)
        # The backlash's unit as the gearmotor window labels it.
        catalog_rows(t, [(3268, "GearheadBacklash", None)], y, **NARROW)
        t.text("arc-min", **plain(Y=f"{y:.2f}", X=NARROW["units_x"]))
        y += NARROW["step"]
    y = catalog_block(t, 2954, y + 0.1)
    t.variable("OptionsCaption", **plain(Y=f"{y:.2f}", X=CAPTION_X))
    y += 0.2
    for option in ("BrakeSelected", "ShaftSealSelected", "FeedbackSelected"):
        t.variable(option, **plain(Y=f"{y:.2f}", X="0.5"))
        y += 0.2
    y = catalog_rows(t, [(("var", "ShaftSealFrictionCaption"), "ShaftSealFrictionValue", "ShaftSealFrictionUnits"),
                         (("var", "BrakeTorqueCaption"), "BrakeTorqueValue", "BrakeTorqueUnits"),
                         (("var", "BrakeDeratingCaption"), "BrakeDerating", "BrakeDeratingUnits"),
                         (("var", "EncoderDeratingCaption"), "EncoderDerating", "EncoderDeratingUnits"),
                         (("var", "BrakeEncoderDeratingCaption"), "BrakeEncoderDerating", "BrakeEncoderDeratingUnits"),
                         (("var", "sngTcAltTempCaption"), "sngTcAltTemp", "strTcAltTempUnits")], y + 0.05,
                        step=0.2)
    y = catalog_block(t, ("var", "6StepHeading"), y + 0.1)
    # A motor without six-step figures leaves their values blank; their captions go with them.
    y = catalog_rows(t, [(2217, "sngTc6Step", "strTc6StepUnits"), (2220, "sngTp6Step", "strTp6StepUnits"),
                         (2223, "sngKt6Step", "strKt6StepUnits"), (2224, "sngKb6Step", "strKb6StepUnits"),
                         (2221, "sngIc6Step", "6StepAmps"), (2216, "sngIp6Step", "6StepAmps")], y,
                     caption_condition="sngKt6Step", **NARROW)
    assert y < 10.2, f"{name}: {y}"
    no_details(t)
    catalog_footer(t, 2205)
    t.write()


def linear_motor_sheet():
    t = Template("linspecs.rpt")
    t.source("SELECT * FROM Motors", database="systems.mdb")
    # No picture and no motor dimensions: the rotary frame outlines do not draw a linear motor.
    t.section("Page Header")
    t.variable("MotorHeading", Style="Title", line=0)
    t.rule()
    y = catalog_block(t, ("var", "PerfHeading"), 0.9)
    y = catalog_rows(t, [(2107, "sngNMax", "strNMaxUnits"), (2942, "sngTc", "strTcUnits"),
                         (2943, "sngTp", "strTpUnits"), (2957, "sngKt", "strKtUnits"),
                         (2081, "sngKb", "strKbUnits"), (2101, "sngInductance", "strInductanceUnits"),
                         (2104, "sngCoilMass", "strCoilMassUnits"), (2093, "sngCoilLength", "strCoilLengthUnits"),
                         (2099, "sngMagnetMass", "strMagnetMassUnits"), (2089, "sngMagAttract", "strMagAttractUnits"),
                         (2088, "sngMotorConstant", "strMotorConstantUnits")], y, **NARROW)
    y = catalog_rows(t, [(2958, "MagnetWayType", None)], y + 0.05, **NARROW)
    t.variable("MagnetWayLengths", **plain(Y=f"{y:.2f}", X=CAPTION_X))
    no_details(t)
    catalog_footer(t, 2205)
    t.write()


def step_motor_sheet():
    t = Template("stepmtrspecs.rpt")
    t.source("SELECT * FROM StepMotors", database="systems.mdb")
    catalog_header(t, "MotorHeading", "motor", MOTOR_IMAGE)
    y = catalog_rows(t, [(2263, "sngNMax", "strNMaxUnits"), (3260, "sngHoldingTorque", "strHoldingTorqueUnits"),
                         (3261, "sngDetentTorque", "strDetentTorqueUnits"),
                         (3262, "sngStepAngle", "strStepAngleUnits"), (3263, "sngPhases", None),
                         (3264, "strWindingType", None)], 1.05, **NARROW)
    # Values the window shows with a fixed unit label: the same label here.
    for caption, value, unit in ((3265, "sngStallCurrent", 2222), (2243, "sngAmbientTemp", 2242),
                                 (2259, "sngRm", 2255)):
        catalog_rows(t, [(caption, value, None)], y, **NARROW)
        t.text(unit, **plain(Y=f"{y:.2f}", X=NARROW["units_x"]))
        y += NARROW["step"]
    y = catalog_rows(t, [(2252, "sngInductance", "strInductanceUnits")], y, **NARROW)
    catalog_rows(t, [(2250, "sngTempRise", None)], y, **NARROW)
    t.text(2246, **plain(Y=f"{y:.2f}", X=NARROW["units_x"]))
    y += NARROW["step"]
    y = catalog_rows(t, [(2260, "sngJm", "strJmUnits"), (2249, "sngMWeight", "strMWeightUnits"),
                         (2247, "strIndStd", None), (2256, "strIpStd", None)], y, **NARROW)
    t.variable("strNotes", **plain(Y=f"{y + 0.1:.2f}", X=CAPTION_X))
    y = catalog_block(t, 1391, y + 0.45)
    y = catalog_rows(t, [(("var", "DImCaption"), "sngDIm", "DImUnits"), (("var", "LemCaption"), "sngLem", "LemUnits"),
                         (("var", "DIsCaption"), "sngDIs", "DIsUnits"), (("var", "LesCaption"), "sngLes", "LesUnits")],
                     y, **NARROW)
    no_details(t)
    catalog_footer(t, 2205)
    t.write()


ACTUATOR_IMAGE = dict(Y="0.95", X="4.9", Height="1.4", Width="2.8")   # X from the page's edge


VOLTAGES = ("120V", "240V", "400V", "480V")


def positioner_sheet(name, table):
    t = Template(name)
    # A voltage the product has no top speed for prints "-" in its row.
    column = "sngActuatorMaxSpeed_" if table == "Actuators" else "sngSlideMaxSpeed_"
    has = ", ".join(f"CASE WHEN COALESCE({column}{volts}, 0) > 0 THEN 1 ELSE 0 END AS Has{volts}" for volts in VOLTAGES)
    t.source(f"SELECT *, {has} FROM {table}", database="systems.mdb")
    catalog_header(t, "ActuatorHeading", "actuator", ACTUATOR_IMAGE)
    y = catalog_rows(t, [(3270, "sngPeakForce", "strPeakForceUnits"),
                         (3271, "sngStallForce", "strStallForceUnits")], 1.05, **NARROW)
    for caption, volts in zip(range(3272, 3276), VOLTAGES):
        at = f"{y:.2f}"
        t.text(caption, **plain(Y=at, X=CAPTION_X))
        t.variable(f"sngMaxSpeed_{volts}", **plain(Condition=f"Has{volts}", Y=at, X=NARROW["value_x"], Alignment="Right"))
        t.variable(f"strMaxSpeed_{volts}Units", **plain(Condition=f"Has{volts}", Y=at, X=NARROW["units_x"]))
        t.text("-", **plain(Condition=f"Has{volts}=0", Y=at, X=NARROW["value_x"], Alignment="Right"))
        y += NARROW["step"]
    y = catalog_rows(t, [(3276, "strScrewType", None)], y, **NARROW)
    catalog_rows(t, [(3277, "sngMaxDuty", None)], y, **NARROW)
    t.text("%", **plain(Y=f"{y:.2f}", X=NARROW["units_x"]))
    y = catalog_rows(t, [(3278, "sngLead", "strLeadUnits"), (3279, "sngRatio", None),
                         (3280, "sngActMinLength", "strActMinLengthUnits"),
                         (3281, "sngActMaxLength", "strActMaxLengthUnits"),
                         (3282, "sngActIncrLength", "strActIncrLengthUnits"),
                         (3283, "sngLimitSWAdder", "strLimitSWAdderUnits"),
                         (3284, "sngStrokeLimit", "strStrokeLimitUnits"),
                         (3285, "sngStrokeDBAdder", "strStrokeDBAdderUnits"),
                         (3286, "sngBaseModelJ", "strBaseModelJUnits"),
                         (3287, "sngStrokeJAdder", "strStrokeJAdderUnits"),
                         (3288, "sngLoadJAdder", "strLoadJAdderUnits"),
                         (3289, "sng25kmLoad", "str25kmLoadUnits"),
                         (3290, "strMotorMount", None),
                         (2256, "strActSealingStandard", None),
                         (3291, "strActSealingOption", None)], y + NARROW["step"], **NARROW)
    y = catalog_block(t, 2207, y + 0.15)
    catalog_rows(t, [(3292, "sngBaseLength", "strBaseLengthUnits"),
                     (3293, "sngActuatorWidth", "strActuatorWidthUnits"),
                     (3294, "sngActuatorHeight", "strActuatorHeightUnits"),
                     (3295, "sngBaseWeight", "strBaseWeightUnits"),
                     (3296, "sngIncrementalWeight", "strIncrementalWeightUnits")], y, **NARROW)
    no_details(t)
    catalog_footer(t, ("var", "ActuatorHeading"))
    t.write()


def catalog_sheets():
    drive_sheets()
    curve_sheets()
    motor_sheet("mtrspecs.rpt", False)
    motor_sheet("spnspecs.rpt", False)
    motor_sheet("gearmotr.rpt", True)
    linear_motor_sheet()
    step_motor_sheet()
    positioner_sheet("actuatorspecs.rpt", "Actuators")
    positioner_sheet("precisiontablespecs.rpt", "Slides")
    positioner_sheet("rodlessactuatorspecs.rpt", "Slides")


if __name__ == "__main__":
    arguments = argparse.ArgumentParser(description="Writes the report templates.")
    arguments.add_argument("--out", type=pathlib.Path, default=OUT, help="the folder to write them into")
    OUT = arguments.parse_args().out
    OUT.mkdir(parents=True, exist_ok=True)
    rotary_outputs()
    rotary_inputs()
    linear_inputs()
    profile_reports()
    system_gone_page()
    data_sheets()
    catalog_sheets()
