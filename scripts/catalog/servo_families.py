"""The rotary families: servo systems in several voltage classes, direct drives, gearmotors, A&D motors."""

from drives import BUS
from model import N_M, RPM
from reference import (VX_230, VX_115, BH_400, TW_48, VX_CLASSIC, DIRECT_DRIVE, GEARMOTORS, AD_SERVO)
from rotary import RotaryMotor, Gearmotor, ALT_RISE
from systems import add_system

AD_BUS = 270.0
GEARHEAD_SIZES = [6, 12, 20, 40, 75, 150, 300, 600]


class Ids:
    """Running identifiers of motors and systems, in blocks per family so that ids tell the family."""

    def __init__(self):
        self.motor = 0

    def next_motor(self):
        self.motor += 1
        return self.motor


def pick_drive(drives, names, motor):
    """The smallest of the named drives that carries the motor's continuous current and most of its peak."""
    for name in names:
        d = drives[name]
        if d.dc >= motor.ic and d.dp >= 0.8 * motor.ip:
            return d
    return drives[names[-1]]


def add_rotary_system(cat, system_id, type_id, motor, drive, mains, sort_order, bus=None, **flags):
    """A motor on a drive; mains None stands for a DC bus (the name then shows the bus voltage)."""
    bus = bus or BUS[mains]
    supply = "%d V" % mains if mains is not None else "%d Vdc" % bus
    name = "%s / %s %s" % (motor.name, drive.name, supply)
    add_system(cat, system_id, name, type_id, motor.motor_id, drive.amp_id, mains, sort_order, **flags)
    peak, cont = motor.curves(bus, drive)
    cat.add_curve("PeakCurves", system_id, peak, N_M, RPM)
    cat.add_curve("ContinuousCurves", system_id, cont, N_M, RPM)
    return peak, cont


def build(cat, drives, ids):
    """Adds the motors and systems; returns the motors by name for the actuator families."""
    motors = {}

    def motor(*args, **kwargs):
        m = RotaryMotor(ids.next_motor(), *args, **kwargs)
        motors[m.name] = m
        cat.add("Motors", m.row())
        return m

    vx_drives = ["VD-G1", "VD-G2", "VD-G3", "VD-W4", "VD-W5"]
    bh_drives = ["BD-L1", "BD-M2", "BD-Y3", "BD-Z4", "BD-Z5"]

    # VX, 230 V: five flange sizes, up to three stack lengths.
    sid = 100
    vx = [(40, 1, 8000), (40, 2, 8000), (60, 1, 6000), (60, 2, 6000), (60, 3, 6000), (80, 1, 5000),
          (80, 2, 5000), (80, 3, 5000), (100, 1, 4000), (100, 2, 4000), (130, 1, 3000), (130, 2, 3000),
          (130, 3, 3000)]
    frame = {40: "A", 60: "B", 80: "C", 100: "D", 130: "E"}
    for flange, stack, n_max in vx:
        m = motor("VX-%02d-%d-H" % (flange // 10, stack), flange, stack, BUS[230], n_max, frame[flange],
                  feedback="DOOOX")
        sid += 1
        add_rotary_system(cat, sid, VX_230, m, pick_drive(drives, vx_drives, m), 230, sid - 100, push=True)
    # The largest 80 mm motor on the next smaller drive: the drive's peak current cuts its peak curve.
    largest_80 = motors["VX-08-3-H"]
    its_drive = pick_drive(drives, vx_drives, largest_80).name
    smaller_drive = drives[vx_drives[vx_drives.index(its_drive) - 1]]
    sid += 1
    add_rotary_system(cat, sid, VX_230, largest_80, smaller_drive, 230, sid - 100)

    # VX, 115 V: low-voltage windings of the small frames.
    sid = 200
    for flange, stack, n_max in [(40, 1, 6000), (40, 2, 6000), (60, 1, 4500), (60, 2, 4500)]:
        m = motor("VX-%02d-%d-L" % (flange // 10, stack), flange, stack, BUS[115], n_max, frame[flange],
                  seal=False, feedback="DOXXX")
        sid += 1
        add_rotary_system(cat, sid, VX_115, m, pick_drive(drives, vx_drives[:3], m), 115, sid - 200)

    # BH, 400 V and 480 V: the same windings run faster on the higher bus.
    sid = 300
    bh_frame = {80: "F", 100: "G", 130: "H", 180: "J"}
    bh = [(80, 2, 6000), (80, 3, 6000), (100, 2, 4500), (100, 3, 4500), (130, 2, 3500), (130, 3, 3500),
          (180, 2, 2500), (180, 3, 2500)]
    for flange, stack, n_max in bh:
        m = motor("BH-%02d-%d" % (flange // 10, stack), flange, stack, BUS[400], n_max, bh_frame[flange],
                  feedback="ODOOO")
        sid += 1
        _, cont = add_rotary_system(cat, sid, BH_400, m, pick_drive(drives, bh_drives, m), 400, sid - 300,
                                    push=True)
        cat.add_curve("AltTempCurves", sid, m.alt_temp_curve(cont), N_M, RPM, alt_temp=int(ALT_RISE))
    for name in ["BH-08-3", "BH-10-3", "BH-13-2", "BH-13-3", "BH-18-2", "BH-18-3"]:
        m = motors[name]
        sid += 1
        add_rotary_system(cat, sid, BH_400, m, pick_drive(drives, bh_drives, m), 480, sid - 300)

    # TW, 48 Vdc.
    sid = 400
    tw_frame = {40: "R", 60: "S", 80: "T"}
    for flange, stack, n_max in [(40, 1, 4000), (40, 2, 4000), (60, 1, 3500), (60, 2, 3500), (60, 3, 3500),
                                 (80, 1, 3000)]:
        m = motor("TW-%02d-%d" % (flange // 10, stack), flange, stack, 48.0, n_max, tw_frame[flange],
                  seal=False, feedback="XDXXX")
        sid += 1
        add_rotary_system(cat, sid, TW_48, m, pick_drive(drives, ["TD-H1", "TD-H2"], m), None, sid - 400, bus=48.0)

    # VX classic, 230 V: earlier windings with resolver feedback.
    sid = 500
    for flange, stack, n_max, code in [(60, 2, 5000, "C4"), (80, 2, 4000, "C5"), (100, 1, 3500, "C6"),
                                       (130, 2, 2500, "C6")]:
        m = motor("VXC-%02d-%d" % (flange // 10, stack), flange, stack, BUS[230], n_max, code,
                  shear=4600.0, feedback="DOXXX")
        sid += 1
        add_rotary_system(cat, sid, VX_CLASSIC, m, pick_drive(drives, vx_drives, m), 230, sid - 500,
                          active=False, legacy=True)

    # DR direct drives: short, wide, many poles.
    sid = 600
    dd_frame = {150: "EA", 200: "EB", 250: "EC", 300: "ED"}
    for flange, n_max in [(150, 800), (200, 600), (250, 450), (300, 350)]:
        for stack in (1, 2):
            m = motor("DR-%d-%d" % (flange, stack), flange, stack, BUS[400], n_max, dd_frame[flange],
                      poles=32, rotor_share=0.36, active_base=0.10, active_per_stack=0.10, shear=7000.0,
                      brake=False, seal=False, feedback="XXDXO", electrical_tau_ms=1.2)
            sid += 1
            mains = 400 if stack == 1 else 480
            add_rotary_system(cat, sid, DIRECT_DRIVE, m, pick_drive(drives, ["XD-2", "XD-4"], m), mains, sid - 600)

    # VG gearmotors: VX motors with planetary gearheads.
    sid = 700
    base = {}
    for flange, stack, n_max in [(60, 1, 6000), (60, 2, 6000), (80, 2, 5000), (100, 2, 4000)]:
        base[(flange, stack)] = RotaryMotor(0, "VX-%02d-%d-H" % (flange // 10, stack), flange, stack, BUS[230],
                                            n_max, frame[flange], seal=False, feedback="DOXXX")
    gear_list = [((60, 1), 5, "PG", 4.0), ((60, 2), 10, "PG", 4.0), ((80, 2), 5, "PG", 4.0), ((80, 2), 10, "PG", 4.0),
                 ((100, 2), 5, "PG", 4.0), ((60, 1), 3, "SG", 14.0), ((60, 2), 16, "SG", 15.0),
                 ((80, 2), 20, "SG", 15.0), ((100, 2), 10, "SG", 13.0), ((100, 2), 3, "SG", 13.0)]
    for k, (key, ratio, family, backlash) in enumerate(gear_list, start=1):
        m = base[key]
        efficiency = 0.97 if ratio <= 10 else 0.94
        need = 1.1 * m.tc * ratio * efficiency
        rated = next(size for size in GEARHEAD_SIZES if size >= need)
        g = Gearmotor(ids.next_motor(), "VG-%02d-%d-%s%02d" % (key[0] // 10, key[1], family, ratio), m, ratio,
                      family + " planetary", backlash, efficiency, rated, "K%d" % min(6, (k + 1) // 2),
                      family == "PG")
        cat.add("Motors", g.row())
        sid += 1
        drive = pick_drive(drives, vx_drives, m)
        name = "%s / %s 230 V" % (g.name, drive.name)
        add_system(cat, sid, name, GEARMOTORS, g.motor_id, drive.amp_id, 230, sid - 700, push=family == "PG")
        peak, cont = g.curves(BUS[230], drive)
        cat.add_curve("PeakCurves", sid, peak, N_M, RPM)
        cat.add_curve("ContinuousCurves", sid, cont, N_M, RPM)

    # WTX aerospace and defence servomotors on a 270 Vdc bus.
    sid = 800
    for flange, n_max, code in [(60, 6000, "M2"), (80, 5000, "M3"), (100, 4000, "M4"), (130, 3000, "M5")]:
        m = motor("WTX-%02d-2" % (flange // 10), flange, 2, AD_BUS, n_max, code, seal=False, feedback="DXXXX")
        sid += 1
        add_rotary_system(cat, sid, AD_SERVO, m, pick_drive(drives, ["KD-1", "KD-2"], m), None, sid - 800,
                          bus=AD_BUS)
    return motors
