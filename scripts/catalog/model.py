"""The catalog being built: rows per table, identifiers, and the unit codes rows use."""

TRUE = -1   # yes/no columns hold the engine's True (-1) and False (0)
FALSE = 0


def yes(flag):
    return TRUE if flag else FALSE


def unit(code):
    """A stored unit code: the unit's name padded with blanks to 10 characters."""
    if len(code) > 10:
        raise ValueError("unit code longer than 10 characters: " + code)
    return code.ljust(10)


N_M = unit("N-m")
RPM = unit("RPM")
NEWTON = unit("N")
M_PER_S = unit("m/s")
MM_PER_S = unit("mm/s")
MILLIHENRY = unit("mH")
DAMPING = unit("N-m/kRPM")


class Catalog:
    def __init__(self):
        self.tables = {}
        self._next_point = {}

    def add(self, table, row):
        self.tables.setdefault(table, []).append(row)
        return row

    def rows(self, table):
        return self.tables.get(table, [])

    def add_curve(self, table, system_id, points, torque_units, speed_units, alt_temp=None):
        """Append curve rows of one system in speed order; PointID numbers rows per table."""
        for speed, torque in points:
            point_id = self._next_point.get(table, 1)
            self._next_point[table] = point_id + 1
            row = {"SystemID": system_id, "sngTorque": torque, "sngTorqueUnits": torque_units,
                   "sngSpeed": speed, "sngSpeedUnits": speed_units, "PointID": point_id}
            if alt_temp is not None:
                row["AltTemp"] = alt_temp
            self.add(table, row)
