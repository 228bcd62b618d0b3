"""Writes catalog rows as readable SQL INSERT statements, checked against the catalog schema."""

import re


class Schema:
    """Table columns with their declared types, read from the schema's CREATE TABLE statements."""

    def __init__(self, text):
        self.tables = {}
        for m in re.finditer(r'CREATE TABLE "(\w+)"\s*\((.*?)\);', text, re.S):
            columns = {}
            for line in m.group(2).splitlines():
                line = line.split("--")[0].strip()
                c = re.match(r'"(\w+)"\s+(\w+)(?:\((\d+)\))?', line)
                if c:
                    columns[c.group(1)] = (c.group(2).upper(), int(c.group(3)) if c.group(3) else None)
            self.tables[m.group(1)] = columns

    def check(self, table, row):
        """Raises when a row names a column the table lacks or holds text wider than the column."""
        columns = self.tables.get(table)
        if columns is None:
            raise KeyError("table %s is not in the schema" % table)
        lower = {name.lower(): name for name in columns}
        for name, value in row.items():
            if name.lower() not in lower:
                raise KeyError("column %s.%s is not in the schema" % (table, name))
            kind, width = columns[lower[name.lower()]]
            if kind == "TEXT" and isinstance(value, str) and width and len(value) > width:
                raise ValueError("%s.%s: %r is wider than %d" % (table, name, value, width))
            if kind in ("SHORT", "LONG", "COUNTER", "BIT") and value is not None and not isinstance(value, int):
                raise ValueError("%s.%s: %r is not a whole number" % (table, name, value))

    def order(self, table, names):
        """The row's columns in the order of the table's declaration."""
        position = {name.lower(): k for k, name in enumerate(self.tables[table])}
        return sorted(names, key=lambda n: position[n.lower()])


def literal(value):
    if value is None:
        return "NULL"
    if isinstance(value, bool):
        raise TypeError("write yes/no values through model.yes()")
    if isinstance(value, int):
        return str(value)
    if isinstance(value, float):
        if value != value or value in (float("inf"), float("-inf")):
            raise ValueError("not a finite number")
        if value == int(value) and abs(value) < 1e9:
            return str(int(value))
        return "%.6g" % value
    return "'" + str(value).replace("'", "''") + "'"


def row_statement(table, row, columns):
    names = ", ".join('"%s"' % c for c in columns)
    values = ", ".join(literal(row.get(c)) for c in columns)
    return 'INSERT INTO "%s" (%s)\n  VALUES (%s);\n' % (table, names, values)


def table_block(table, rows, schema, title=None):
    out = ["\n-- %s\n" % (title or table)]
    for row in rows:
        if schema:
            schema.check(table, row)
            columns = schema.order(table, [c for c in row if row[c] is not None])
        else:
            columns = [c for c in row if row[c] is not None]
        out.append(row_statement(table, row, columns))
    return "".join(out)


def curve_block(table, rows, schema, names):
    """Curve points, one statement per system so that each curve reads as a small table."""
    out = ["\n-- %s\n" % table]
    by_system = {}
    for row in rows:
        if schema:
            schema.check(table, row)
        by_system.setdefault(row["SystemID"], []).append(row)
    for system_id, points in by_system.items():
        columns = [c for c in ("SystemID", "sngSpeed", "sngSpeedUnits", "sngTorque", "sngTorqueUnits",
                               "AltTemp", "PointID") if c in points[0]]
        out.append("-- %s\n" % names.get(system_id, system_id))
        out.append('INSERT INTO "%s" (%s) VALUES\n' % (table, ", ".join('"%s"' % c for c in columns)))
        out.append(",\n".join("  (" + ", ".join(literal(p[c]) for c in columns) + ")" for p in points))
        out.append(";\n")
    return "".join(out)
