"""Rotary servo motors (brushless, direct drive, aerospace) and gearmotors, designed from frame size."""

import math

import physics
from model import yes, DAMPING, MILLIHENRY

STEEL = 7800.0
DESIGN_RISE = 100.0          # continuous ratings are for a 100 °C winding rise
ALT_RISE = 80.0              # the alternate rating is for an 80 °C rise
VOLTAGE_SHARE = 0.70         # back EMF at top speed, as a share of the bus's line-to-line rms voltage
SHAFTS = {40: 8, 60: 14, 80: 19, 100: 22, 130: 24, 150: 28, 180: 35, 200: 32, 250: 40, 300: 50}


class RotaryMotor:
    """A brushless servo motor designed from its flange size and stack length.

    Torque grows with rotor volume times an air-gap shear stress that rises gently with size (larger
    motors cool better); inertia with rotor mass times radius squared; resistance follows from the copper
    loss the frame can shed at the design rise; the back-EMF constant is chosen so that the top speed
    leaves voltage for the resistive and inductive drops at the design bus voltage.
    """

    def __init__(self, motor_id, name, flange, stack, bus_v, n_max, frame_code, *, poles=None,
                 rotor_share=0.27, shear=5200.0, stall_share=1.0, active_base=0.45, active_per_stack=0.40,
                 mtype="Brushless Servo", brake=True, seal=True, feedback="DOOXX", thermal_tau=None,
                 electrical_tau_ms=None):
        self.motor_id = motor_id
        self.name = name
        self.flange = flange
        self.stack = stack
        self.design_bus = bus_v
        self.n_max = float(n_max)
        self.frame_code = frame_code
        self.mtype = mtype
        self.brake = brake
        self.seal = seal
        self.feedback = feedback
        self.poles = poles or (8 if flange <= 100 else 10)

        active_len = flange * (active_base + active_per_stack * stack) / 1000.0     # m
        rotor_r = rotor_share * flange / 1000.0                                   # m
        rotor_volume = math.pi * rotor_r ** 2 * active_len
        self.active_len_mm = active_len * 1000.0
        self.tc = stall_share * 2.0 * shear * (flange / 60.0) ** 0.35 * rotor_volume
        self.jm = 0.5 * (STEEL * 0.55 * rotor_volume) * rotor_r ** 2 * 1.15      # rotor with shaft
        self.tf = 0.008 * self.tc + 0.005

        self.kb = VOLTAGE_SHARE * (bus_v / math.sqrt(2.0)) * 1000.0 / (physics.SPEED_MARGIN * self.n_max)
        self.kt = physics.kt_from_kb(self.kb)
        self.ic = (self.tc + self.tf) / (self.kt * physics.TORQUE_FACTOR)
        copper_loss = 55.0 * self.tc ** 0.7 + 6.0                                 # W at the design rise
        self.rm = copper_loss / (1.5 * self.ic ** 2) / physics.HOT_RESISTANCE
        self.l_mh = (electrical_tau_ms or 1.5 + flange / 40.0) * self.rm         # electrical time constant in ms
        self.ip = 3.2 * self.ic
        self.turns = 40.0
        self.amp_turns_limit = 2.0 * self.ic * self.turns
        self.kt_factor = 1.3
        self.damping = 0.004 * self.tc
        self.thermal_r = DESIGN_RISE / copper_loss
        self.thermal_tau = thermal_tau or (8.0 + flange / 10.0)

        self.length = self.active_len_mm + 0.9 * flange + 25.0
        self.weight = STEEL * math.pi * (flange / 2000.0) ** 2 * (self.length / 1000.0) * 0.42
        self.winding = physics.Winding(self.kt, self.kb, self.rm, self.l_mh, self.poles, self.ip, self.kt_factor,
                                       self.amp_turns_limit, self.turns, self.tf, self.damping, self.n_max)
        self.tp = self.winding.peak_torque(bus_v, self.ip, 0.0)
        self.n_rated = round(0.6 * self.n_max, -1)
        self.rated_power = physics.continuous_torque(self.tc, self.n_rated, self.n_max) * self.n_rated / 9.5493

    def options(self):
        fb = self.feedback
        return {
            "logBrake": yes(self.brake), "logShaftSeal": yes(self.seal),
            "logResolver": yes(fb[0] in "DO"), "logIncEnc": yes(fb[1] in "DO"), "logSinEnc": yes(fb[2] in "DO"),
            "logTFX": yes(fb[3] in "DO"), "logBiSS": yes(fb[4] in "DO"), "strFBRank": fb,
        }

    def row(self):
        encoder = self.feedback[1] in "DO" or self.feedback[2] in "DO"
        row = {
            "lngMotorID": self.motor_id, "strMName": self.name, "strMType": self.mtype,
            "sngNMax": self.n_max, "sngTc": self.tc, "sngTp": self.tp,
            "sngPHp": self.rated_power / 745.7, "sngPKw": self.rated_power / 1000.0,
            "sngIc": self.ic, "sngIp": self.ip, "sngKt": self.kt, "sngKb": self.kb,
            "sngNRated": self.n_rated, "sngNRatedServo": self.n_rated, "sngJm": self.jm, "sngRm": self.rm,
            "sngHeatF": physics.HOT_RESISTANCE, "sngMFrameType": str(self.flange), "strMFrameType": self.frame_code,
            "sngDIm": self.flange, "sngLeM": round(self.length, 1), "sngDiS": SHAFTS.get(self.flange, 12),
            "sngLeS": round(0.4 * self.flange), "strIPSTD": "IP65, IP67 with shaft seal" if self.seal else "IP65",
            "sngTempA": 40.0, "sngTf": self.tf, "sngTCT": self.thermal_tau, "sngMWeight": self.weight,
            "sngDamping": self.damping, "sngDampingUnits": DAMPING, "sngTempRise": self.thermal_r,
            "strIndStd": "CE", "sngRatedPower": self.rated_power, "intPoleCount": self.poles,
            "logCustomMode": yes(False), "sngInductance": self.l_mh, "strInductanceUnits": MILLIHENRY,
            "sngAmbientTemp": 40.0, "sngRadialLoad": round(8.0 * self.flange), "sngAxialLoad": round(2.5 * self.flange),
            "strBearingLub": "Grease, sealed for life", "strCoolingSys": "Natural convection",
            "sngResJ": 0.05 * self.jm, "sngBrakeJ": 0.18 * self.jm if self.brake else None,
            "sngBrakeWtAdd": 0.22 * self.weight if self.brake else None,
            "sngBrakeLenAdd": round(0.5 * self.flange) if self.brake else None,
            "sngSinEncLenAdd": 12.0 if self.feedback[2] in "DO" else None,
            "sngSinEncBoreAdd": None,
            "sngStSlFric": 0.015 * self.tc + 0.01 if self.seal else None,
            "sngBrakeTorque": 1.2 * self.tc if self.brake else None,
            "sngBrakeDerate100C": 0.05 * self.tc if self.brake else 0.0,
            "sngEncodDerate100C": 0.03 * self.tc if encoder else 0.0,
            "sngBrakeEncodDerate100C": 0.08 * self.tc if self.brake and encoder else 0.0,
            "sngTcAltTemp": self.tc * math.sqrt(ALT_RISE / DESIGN_RISE), "sngAltTemp": ALT_RISE,
            "sngKtFactor": self.kt_factor, "sngAmpTurnsLimit": self.amp_turns_limit, "sngTurnsPerCoil": self.turns,
            "sngMagnetConstant": None, "sngGearRatio": 1.0, "sngBacklash": 0.0,
            "logTaLimit": yes(False), "logActuatorMotors": yes(False), "logSlideMotors": yes(False),
        }
        row.update(self.options())
        return row

    def curves(self, bus_v, drive):
        """Peak and continuous rows of this motor on the given drive and bus."""
        peak = self.winding.peak_curve(bus_v, drive.dp)
        cont = physics.continuous_curve(peak, self.tc, self.n_max,
                                        drive.dc * self.kt * physics.TORQUE_FACTOR - self.tf)
        return peak, cont

    def alt_temp_curve(self, cont):
        scale = math.sqrt(ALT_RISE / DESIGN_RISE)
        return [(n, t * scale) for n, t in cont]


class Gearmotor:
    """A motor with a planetary gearhead; torques, speeds, inertias and constants at the output shaft.

    Kt and Kb are scaled by the ratio alike (the output turns r times slower for the same voltage and
    current), so they keep their agreement; the gearhead's efficiency lowers the torque curves only.
    The inertia at the output is r^2 times the motor and gearhead input inertia; sngJMo keeps the motor's
    own rotor inertia.
    """

    def __init__(self, motor_id, name, motor, ratio, family, backlash, efficiency, rated_output_torque,
                 frame_code, accel_limit):
        self.motor_id = motor_id
        self.name = name
        self.motor = motor
        self.ratio = ratio
        self.family = family
        self.backlash = backlash
        self.efficiency = efficiency
        self.rated_output_torque = rated_output_torque   # gearhead nominal output torque
        self.frame_code = frame_code
        self.accel_limit = accel_limit
        self.gear_j_in = 0.25 * motor.jm / ratio ** 0.5

    def _out(self, torque):
        return min(torque * self.ratio * self.efficiency, 2.0 * self.rated_output_torque)

    def row(self):
        m = self.motor
        r = self.ratio
        row = m.row()
        row.update({
            "lngMotorID": self.motor_id, "strMName": self.name, "strMType": "Gearmotor",
            "sngNMax": m.n_max / r, "sngTc": min(m.tc * r * self.efficiency, self.rated_output_torque),
            "sngTp": self._out(m.tp), "sngKt": m.kt * r, "sngKb": m.kb * r,
            "sngNRated": m.n_rated / r, "sngNRatedServo": m.n_rated / r,
            "sngJm": r * r * (m.jm + self.gear_j_in), "sngJMo": m.jm, "sngTf": m.tf * r,
            "sngDamping": m.damping * r * r, "sngRatedPower": m.rated_power * self.efficiency,
            "strMFrameType": self.frame_code, "sngLeM": round(m.length + 40 + 8 * r ** 0.5, 1),
            "sngMWeight": m.weight * 1.6, "sngGearRatio": r, "sngBacklash": self.backlash,
            "strGearheadFamily": self.family, "logTaLimit": yes(self.accel_limit),
            "sngResJ": r * r * m.jm * 0.05, "sngBrakeJ": r * r * m.jm * 0.18 if m.brake else None,
            "sngTcAltTemp": None, "sngAltTemp": None,
            "sngBrakeTorque": m.tc * 1.2 * r if m.brake else None,
            "sngBrakeDerate100C": 0.05 * m.tc * r * self.efficiency if m.brake else 0.0,
            "sngEncodDerate100C": 0.03 * m.tc * r * self.efficiency,
            "sngBrakeEncodDerate100C": 0.08 * m.tc * r * self.efficiency if m.brake else 0.0,
            "logShaftSeal": yes(False), "sngStSlFric": None,
        })
        return row

    def curves(self, bus_v, drive):
        peak, cont = self.motor.curves(bus_v, drive)
        r = self.ratio
        out_peak = [(n / r, self._out(t)) for n, t in peak[:-1]] + [(peak[-1][0] / r, 0.0)]
        out_cont = [(n / r, min(t * r * self.efficiency, self.rated_output_torque)) for n, t in cont]
        return out_peak, out_cont
