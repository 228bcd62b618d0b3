"""Linear motors: iron-core and ironless forcers with their magnet ways."""

import math

import physics
from drives import BUS
from model import yes, NEWTON, M_PER_S, MILLIHENRY, DAMPING
from reference import LINEAR_IRON, LINEAR_IRONLESS
from systems import add_system


class LinearMotor:
    """A three-phase linear forcer designed from its coil length and magnet width.

    Force grows with the active area times an air-gap shear stress; the back-EMF constant is chosen for
    the top speed at the design bus; resistance follows from the loss that reaches the winding limit at
    the continuous force; the motor constant and the thermal resistance are consistent with that loss.
    """

    def __init__(self, motor_id, name, coil_len_mm, width_mm, pole_pitch_mm, v_max, bus_v, iron_core):
        self.motor_id = motor_id
        self.name = name
        self.iron_core = iron_core
        self.pole_pitch_mm = pole_pitch_mm
        self.v_max = v_max
        area = coil_len_mm / 1000.0 * width_mm / 1000.0
        self.fc = (24000.0 if iron_core else 9000.0) * area
        self.design_rise = 100.0 if iron_core else 50.0
        self.kb = 0.70 * (bus_v / math.sqrt(2.0)) / (physics.SPEED_MARGIN * v_max)
        self.kf = physics.SQRT3 * self.kb                   # N/A rms from V rms line to line per m/s
        self.friction = 0.01 * self.fc if iron_core else 0.002 * self.fc
        self.ic = (self.fc + self.friction) / (self.kf * physics.TORQUE_FACTOR)
        loss = (0.55 if iron_core else 0.9) * self.fc + 10.0
        r_hot = loss / (1.5 * self.ic ** 2)
        self.rm = r_hot / physics.HOT_RESISTANCE
        self.l_mh = (7.0 if iron_core else 0.4) * self.rm
        self.km = self.kf / math.sqrt(1.5 * r_hot)
        self.thermal_r = self.design_rise / loss
        self.ip = (3.0 if iron_core else 3.5) * self.ic
        self.turns = 60.0
        self.amp_turns_limit = 2.0 * self.ic * self.turns if iron_core else 0.0
        self.kt_factor = 1.35 if iron_core else 1.0
        self.coil_mass = (160.0 if iron_core else 70.0) * area + 0.2
        self.coil_len = coil_len_mm / 1000.0
        self.magnet_way_mass = (95.0 if iron_core else 120.0) * width_mm / 1000.0
        self.attraction_kn = 6.0 * self.fc / 1000.0 if iron_core else 0.0
        self.winding = physics.Winding(self.kf, self.kb, self.rm, self.l_mh, 2, self.ip, self.kt_factor,
                                       self.amp_turns_limit, self.turns, self.friction, 0.0, v_max,
                                       pole_pitch_m=pole_pitch_mm / 1000.0)
        self.fp = self.winding.peak_torque(bus_v, self.ip, 0.0)
        self.f_at_top = self.winding.peak_torque(bus_v, self.ip, v_max)

    def row(self):
        return {
            "lngMotorID": self.motor_id, "strMName": self.name, "strMType": "Linear",
            "sngNMax": self.v_max, "sngNRated": self.v_max, "sngNRatedServo": self.v_max, "sngTc": self.fc, "sngTp": self.fp, "sngIc": self.ic, "sngIp": self.ip,
            "sngKt": self.kf, "sngKb": self.kb, "sngRm": self.rm, "sngHeatF": physics.HOT_RESISTANCE,
            "strMFrameType": None, "sngTf": self.friction, "sngTCT": 4.0 if self.iron_core else 2.0,
            "sngMWeight": self.coil_mass, "sngDamping": 0.0, "sngDampingUnits": DAMPING,
            "sngTempRise": self.thermal_r, "strIndStd": "CE", "sngRatedPower": self.f_at_top * self.v_max,
            "intPoleCount": 2, "logCustomMode": yes(False), "sngInductance": self.l_mh,
            "strInductanceUnits": MILLIHENRY, "sngAmbientTemp": 25.0, "sngCoilMass": self.coil_mass,
            "sngCoilLength": self.coil_len, "sngFAttract": self.attraction_kn, "sngMotorConstant": self.km,
            "sngMagnetWayMass": self.magnet_way_mass, "sngPolePitch": self.pole_pitch_mm,
            "sngHallSensorLength": 0.03,
            "strMagnetWay": ("MW-%d single-sided" if self.iron_core else "MU-%d U-channel") % self.pole_pitch_mm,
            "logMagnet64": yes(not self.iron_core), "logMagnet128": yes(True), "logMagnet256": yes(True),
            "logMagnet512": yes(True), "logMagnet1024": yes(self.iron_core),
            "sngKtFactor": self.kt_factor, "sngAmpTurnsLimit": self.amp_turns_limit, "sngTurnsPerCoil": self.turns,
            "sngPeakForceAtRatedSpeed": self.f_at_top, "sngGearRatio": 1.0, "sngBacklash": 0.0,
            "logBrake": yes(False), "logShaftSeal": yes(False), "logResolver": yes(False), "logIncEnc": yes(True),
            "logSinEnc": yes(False), "logTFX": yes(False), "logBiSS": yes(False), "strFBRank": "XDXXX",
            "sngBrakeDerate100C": 0.0, "sngEncodDerate100C": 0.0, "sngBrakeEncodDerate100C": 0.0,
            "logTaLimit": yes(False), "logActuatorMotors": yes(False), "logSlideMotors": yes(False),
        }

    def curves(self, bus_v, drive):
        peak = self.winding.peak_curve(bus_v, drive.dp)
        cont = physics.continuous_curve(peak, self.fc, self.v_max,
                                        drive.dc * self.kf * physics.TORQUE_FACTOR - self.friction)
        return peak, cont


def build(cat, drives, ids):
    sid = 900
    families = [
        # type, name, coil length mm, width mm, pole pitch mm, top speed m/s, mains, drive
        (LINEAR_IRON, "LC-050-1", 120, 50, 24, 5.0, 230, "FD-1"),
        (LINEAR_IRON, "LC-050-2", 240, 50, 24, 5.0, 230, "FD-1"),
        (LINEAR_IRON, "LC-080-2", 240, 80, 32, 4.0, 400, "FD-2"),
        (LINEAR_IRON, "LC-080-3", 360, 80, 32, 4.0, 400, "FD-2"),
        (LINEAR_IRON, "LC-080-3", 360, 80, 32, 4.0, 480, "FD-2"),
        (LINEAR_IRON, "LC-120-3", 360, 120, 32, 3.0, 480, "FD-2"),
        (LINEAR_IRONLESS, "LU-030-2", 90, 30, 30, 8.0, 230, "FD-1"),
        (LINEAR_IRONLESS, "LU-030-4", 180, 30, 30, 8.0, 230, "FD-1"),
        (LINEAR_IRONLESS, "LU-050-4", 180, 50, 30, 6.0, 230, "FD-1"),
        (LINEAR_IRONLESS, "LU-050-6", 270, 50, 30, 6.0, 230, "FD-2"),
    ]
    motors = {}
    for type_id, name, coil, width, pitch, v_max, mains, drive_name in families:
        m = motors.get(name)
        if m is None:
            design_bus = BUS[400] if mains != 230 else BUS[230]
            m = LinearMotor(ids.next_motor(), name, coil, width, pitch, v_max, design_bus,
                            type_id == LINEAR_IRON)
            motors[name] = m
            cat.add("Motors", m.row())
        drive = drives[drive_name]
        sid += 1
        add_system(cat, sid, "%s / %s %d V" % (name, drive.name, mains), type_id, m.motor_id, drive.amp_id,
                   mains, sid - 900, push=type_id == LINEAR_IRON)
        peak, cont = m.curves(BUS[mains], drive)
        cat.add_curve("PeakCurves", sid, peak, NEWTON, M_PER_S)
        cat.add_curve("ContinuousCurves", sid, cont, NEWTON, M_PER_S)
